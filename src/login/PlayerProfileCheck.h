#pragma once
// The checks of the first-time profile form, in order; the first failing one gives the message.

#include <optional>
#include <string>

namespace com::tarnwickgames::login {

// The form's entries as typed and chosen.
struct PlayerProfileEntries {
    std::string name;
    std::string mobile;
    std::string style;
    std::string battingStyle;
    std::string bowlingStyle;
    std::string age;
};

// The message of the first failing check, or none when the entries may be sent.
std::optional<std::string> checkPlayerProfile(const PlayerProfileEntries& entries);
// The age to send: 0 for an empty field, else its whole number (call after the checks passed).
int profileAge(const std::string& age);

}  // namespace com::tarnwickgames::login
