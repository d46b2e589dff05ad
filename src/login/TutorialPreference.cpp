/*
 * Reads and writes one text preference that acts as a three-state flag: empty, true or anything
 * else. Reads go through one parser that ignores letter case, so the writers' different spellings
 * mean the same.
 */
#include "login/TutorialPreference.h"

#include <cctype>

#include "engine/Preferences.h"
#include "engine/Runtime.h"

namespace com::tarnwickgames::login {

bool TutorialPreference::parse(std::string_view text) {
    constexpr std::string_view yes = "true";
    // Equal length is needed for the shared index below, and it rejects longer text such as "true
    // ".
    if (text.size() != yes.size()) return false;
    for (std::size_t i = 0; i < yes.size(); ++i) {
        // The cast matters because tolower is undefined for negative char values other than EOF.
        if (std::tolower(static_cast<unsigned char>(text[i])) != yes[i]) return false;
    }
    return true;
}

bool TutorialPreference::read(const engine::Preferences& prefs) { return parse(prefs.getString(key)); }

bool TutorialPreference::isPending() {
    auto* runtime = engine::Runtime::currentOrNull();
    return runtime != nullptr && read(runtime->preferences());
}

// A seeded "false" is not empty, so this turns false after the first write.
bool TutorialPreference::isUnset(const engine::Preferences& prefs) { return prefs.getString(key).empty(); }

void TutorialPreference::seed(engine::Preferences& prefs) { prefs.setString(key, "false"); }

void TutorialPreference::storeAfterLogin(engine::Preferences& prefs, bool value) {
    prefs.setString(key, value ? "True" : "False");
}

void TutorialPreference::markDone(engine::Preferences& prefs) { prefs.setString(key, "true"); }

}  // namespace com::tarnwickgames::login
