#pragma once
// Builders of the script data that the typed requests carry (values in the order the backend
// expects them).

#include <string>

#include "backend/Attributes.h"

namespace com::tarnwickgames::gamemodels {

struct GameCode {
    // "gamecode", "versionNumber" (the application's version text): the leaderboard list.
    static backend::Attributes GetVersionRequestData(const std::string& gameCode);
    // "gamecode", "redeemcode", "deviceId", "appVersion", "type", "emailId", "phoneNumber": registration.
    static backend::Attributes GetRedeemCodeRequestData(const std::string& redeemCode, const std::string& gameCode,
                                                        const std::string& deviceId, const std::string& appVersion,
                                                        const std::string& type, const std::string& emailId,
                                                        const std::string& phoneNumber);
    // "deviceOS", "gamecode", "pushRegistrationId": login.
    static backend::Attributes GetDeviceData(const std::string& platformName, const std::string& gameCode,
                                             const std::string& pushRegistrationId);
    // "deviceOS", "gameCode", "pushRegistrationId": the bootstrap-account login.
    static backend::Attributes GetDeviceDataT(const std::string& platformName, const std::string& gameCode,
                                              const std::string& pushRegistrationId);
};

}  // namespace com::tarnwickgames::gamemodels
