#pragma once
// The text preference "playTutorial": written "True"/"False" after each login, "false" on the
// first. Every reader goes through parse, which ignores letter case.

#include <string_view>

namespace com::tarnwickgames::login {

struct TutorialPreference {
    static constexpr std::string_view key = "playTutorial";

    // True only for "true" in any letter case.
    static bool parse(std::string_view text);
    // The preference of the current runtime, parsed.
    static bool isPending();
};

}  // namespace com::tarnwickgames::login
