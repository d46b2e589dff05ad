/*
 * Builds the key/value sets that requests carry as script data. Each builder starts from an empty
 * set, fills it from its arguments in a fixed order and returns it by value, so no state is kept
 * between calls. The two login builders share one helper, and the version builder alone also reads
 * the running engine.
 */
#include "gamemodels/GameCode.h"

#include "engine/Application.h"
#include "engine/Runtime.h"

namespace com::tarnwickgames::gamemodels {
namespace {

// The key of the game code is a parameter because the two callers spell it differently, "gamecode"
// and "gameCode"; the other keys and the order are common to both.
backend::Attributes deviceData(const char* gameCodeName, const std::string& platformName, const std::string& gameCode,
                               const std::string& pushRegistrationId) {
    backend::Attributes data;
    data.set("deviceOS", platformName);
    data.set(gameCodeName, gameCode);
    data.set("pushRegistrationId", pushRegistrationId);
    return data;
}

}  // namespace

backend::Attributes GameCode::GetVersionRequestData(const std::string& gameCode) {
    backend::Attributes data;
    data.set("gamecode", gameCode);
    auto* runtime = engine::Runtime::currentOrNull();
    // Without a current runtime the key is still set, with an empty text, so the set has the same
    // two keys either way.
    data.set("versionNumber", runtime != nullptr ? runtime->application().version() : std::string());
    return data;
}

backend::Attributes GameCode::GetRedeemCodeRequestData(const std::string& redeemCode, const std::string& gameCode,
                                                       const std::string& deviceId, const std::string& appVersion,
                                                       const std::string& type, const std::string& emailId,
                                                       const std::string& phoneNumber) {
    backend::Attributes data;
    data.set("gamecode", gameCode);
    data.set("redeemcode", redeemCode);
    data.set("deviceId", deviceId);
    data.set("appVersion", appVersion);
    data.set("type", type);
    data.set("emailId", emailId);
    data.set("phoneNumber", phoneNumber);
    return data;
}

backend::Attributes GameCode::GetDeviceData(const std::string& platformName, const std::string& gameCode,
                                            const std::string& pushRegistrationId) {
    return deviceData("gamecode", platformName, gameCode, pushRegistrationId);
}

backend::Attributes GameCode::GetDeviceDataT(const std::string& platformName, const std::string& gameCode,
                                             const std::string& pushRegistrationId) {
    return deviceData("gameCode", platformName, gameCode, pushRegistrationId);
}

}  // namespace com::tarnwickgames::gamemodels
