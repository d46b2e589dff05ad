#include "login/TutorialPreference.h"

#include <cctype>

#include "engine/Preferences.h"
#include "engine/Runtime.h"

namespace com::tarnwickgames::login {

bool TutorialPreference::parse(std::string_view text) {
    constexpr std::string_view yes = "true";
    if (text.size() != yes.size()) return false;
    for (std::size_t i = 0; i < yes.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != yes[i]) return false;
    }
    return true;
}

bool TutorialPreference::isPending() {
    auto* runtime = engine::Runtime::currentOrNull();
    return runtime != nullptr && parse(runtime->preferences().getString(key));
}

}  // namespace com::tarnwickgames::login
