#pragma once
// The text preference "playTutorial", true once the first match (or the tutorial's skip) is over. It is
// "false" from the first login on a device, rewritten "True"/"False" after every login and set "true" by
// the match screen, its scorecard and the main menu's skip. Every reader and writer goes through here:
// readers parse it ignoring letter case, writers keep each one's stored spelling.

#include <string_view>

namespace engine {
class Preferences;
}

namespace com::tarnwickgames::login {

struct TutorialPreference {
    static constexpr std::string_view key = "playTutorial";

    // True only for "true" in any letter case; also used for the other tutorial texts.
    static bool parse(std::string_view text);
    // The stored value, parsed; false when absent.
    static bool read(const engine::Preferences& prefs);
    // The preference of the current runtime, parsed; false without a runtime.
    static bool isPending();
    // Nothing stored yet (absent or empty): the first login on this device.
    static bool isUnset(const engine::Preferences& prefs);
    // The first login's value, "false".
    static void seed(engine::Preferences& prefs);
    // Written back after every login: "True" or "False".
    static void storeAfterLogin(engine::Preferences& prefs, bool value);
    // The first match is over, or the player skipped the tutorial: "true".
    static void markDone(engine::Preferences& prefs);
};

}  // namespace com::tarnwickgames::login
