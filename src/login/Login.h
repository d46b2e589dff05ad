#pragma once
// The one login request record: every sign-in of the client is a LoginRequestSignal carrying one.

#include <string>

namespace com::tarnwickgames::common {

// Guest: credentials handed out by the bootstrap account, never saved. Player: a registered
// account, saved after a successful login.
enum class LoginType { Guest = 0, Player = 1 };

struct Login {
    std::string email;     // the account's login name
    std::string password;  // never logged
    std::string platForm;  // device OS name, sent as "deviceOS"
    std::string token;     // push registration token; never logged
    LoginType type = LoginType::Player;
    // Typed into the login panel (not sent): a failed login then leaves the panel as it is, while a
    // failed automatic login brings the panel back.
    bool byHand = false;

    bool operator==(const Login&) const = default;
};

}  // namespace com::tarnwickgames::common
