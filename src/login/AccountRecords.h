#pragma once
// Request records of the smaller account events of the authentication service.

#include <string>

namespace com::tarnwickgames::common {

// A one-time password to validate ("ValidateQuorvOTP").
struct Otp {
    std::string otp;
};

// Profile data of the older profile form ("SetPlayerInfo").
struct PlayerProfileInfo {
    std::string playerName;
    std::string playerPhoneNumber;
    int playerAge = 0;
    std::string playerStyle;
    std::string battingStyle;
    std::string playerBowlingStyle;
};

// Profile fields of "UpdatePlayerInfo".
struct UpdatePlayerProfile {
    std::string type;
    std::string battingStyle;
    std::string bowlingStyle;
    std::string phoneNumber;
    std::string emailId;
    std::string profileIcon;
};

// A password change: old and new password; never logged.
struct ChangePasswordData {
    std::string oldP;
    std::string newP;
};

}  // namespace com::tarnwickgames::common
