#pragma once
// Answer records of the bootstrap login and the guest-credential event, read from script data.

#include <optional>
#include <string>

#include "backend/Document.h"

namespace com::tarnwickgames::login {

// The bootstrap login's script data; only the user name and the password are used.
struct AdminLoginResponseData {
    std::string username;             // "userName"
    std::string password;             // "password"
    bool dailyBonusAvailable = false; // "isDailyBonusAvailable"
    bool guestUser = false;           // "isGuestUser"
    bool playTutorial = false;        // "playTutorial"
    std::string userId;               // "userId"

    // None (logged) when the user name or the password is missing or empty.
    static std::optional<AdminLoginResponseData> from(const backend::Document& scriptData);
};

// The guest-credential event's script data.
struct GuestResponseData {
    std::string username;  // "userName"
    std::string password;  // "password"

    // None (logged) when the user name or the password is missing or empty.
    static std::optional<GuestResponseData> from(const backend::Document& scriptData);
};

}  // namespace com::tarnwickgames::login
