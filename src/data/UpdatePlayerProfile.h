#pragma once
// One profile update made by the profile form; the live player model applies it to its metadata.

#include <string>

namespace com::tarnwickgames::settings::v2 {

struct UpdatePlayerProfile {
    std::string type;
    std::string battingStyle;
    std::string bowlingStyle;
    std::string phoneNumber;
    std::string emailId;
    std::string profileIcon;
};

}  // namespace com::tarnwickgames::settings::v2
