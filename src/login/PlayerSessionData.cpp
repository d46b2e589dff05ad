/*
 * Fills a guest session record in one pass: the clock, device id and version come from the runtime
 * passed in, the password from the settings file.
 */
#include "login/PlayerSessionData.h"

#include <chrono>
#include <ctime>

#include <nlohmann/json.hpp>

#include "common/FileIO.h"
#include "common/GameConstants.h"
#include "engine/Application.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "log/Log.h"
#include "login/OlderGuestPassword.h"

namespace com::tarnwickgames::login {
namespace {

// "yyyyMMddHHmmss" of the runtime's wall clock, local time.
std::string stamp(engine::Runtime& runtime) {
    const std::time_t t = std::chrono::system_clock::to_time_t(runtime.time().now());
    std::tm local{};
    localtime_r(&t, &local);
    // Fourteen digits and the terminating null take 15 of these 16 bytes, so strftime has room for
    // the whole text; 09:07:02 ends it in "090702".
    char text[16] = {};
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    return text;
}

}  // namespace

void PlayerSessionData::SetAsDefault(engine::Runtime& runtime, const std::filesystem::path& settingsFile) {
    // The stamp is only as fine as a second, so two calls within the same second give the same
    // email.
    email = "guest" + stamp(runtime);
    userName = "Guest";
    password = loadOlderGuestPassword(settingsFile).value_or(std::string());  // a miss is logged there
    reedemCode.clear();
    deviceId = runtime.application().deviceUniqueIdentifier();
    appVersion = runtime.application().version();
    type = std::string(common::GameConstants::GUEST);
    isTutorialCompleted = false;
    isGuestPlayer = true;
}

}  // namespace com::tarnwickgames::login
