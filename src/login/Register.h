#pragma once
// The registration request record.

#include <optional>
#include <string>

namespace com::tarnwickgames::common {

struct Register {
    std::string userName;  // display name
    std::string email;     // login name, also "emailId"
    std::optional<std::string> mobile;  // "phoneNumber"; sent even when unset (as null)
    std::string password;  // never logged
    std::string reedemCode;  // referral code, "redeemcode"
    std::optional<std::string> iconName;
    std::string deviceId;
    std::string appVersion;
    std::string type;  // player type, "STORES_FREE_PLAYER" for the registration panel

    bool operator==(const Register&) const = default;
};

}  // namespace com::tarnwickgames::common
