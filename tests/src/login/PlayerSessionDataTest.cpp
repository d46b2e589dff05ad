// The older guest session record: its guest defaults and its save into the player's data folder.

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <fstream>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "common/FileIO.h"
#include "engine/Application.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "log/Log.h"
#include "login/PlayerSessionData.h"

namespace {

using com::tarnwickgames::login::PlayerSessionData;

TEST(PlayerSessionDataTest, AGuestSessionGetsItsDefaultsAndSavingWritesNothing) {
    TempFolder folder;
    {
        // The inner block ends the stream's life, so the JSON is flushed and closed before
        // SetAsDefault is given its path.
        std::ofstream settings(folder / "deployment.json");
        settings << R"({"olderGuestPassword":"from-settings"})";
    }
    engine::Runtime runtime;
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from zero, so 126, 2 and 4 mean 4 March 2026; with
    // 05:06:07 they give the digits of guest20260304050607.
    local.tm_year = 2026 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 4;
    local.tm_hour = 5;
    local.tm_min = 6;
    local.tm_sec = 7;
    // A negative value lets mktime decide whether daylight saving applies, so the local hour stays
    // 5 in whatever time zone the test runs.
    local.tm_isdst = -1;
    const auto at = std::chrono::system_clock::from_time_t(std::mktime(&local));
    runtime.time().setWallClock([at] { return at; });
    runtime.application().setDeviceUniqueIdentifier("device-1");
    runtime.application().setVersion("2.3.4");

    PlayerSessionData session;
    // Filled in beforehand, so the empty check below shows that SetAsDefault clears an old code.
    session.reedemCode = "OLD";
    session.SetAsDefault(runtime, folder / "deployment.json");
    EXPECT_EQ(session.email, "guest20260304050607");
    EXPECT_EQ(session.password, "from-settings");
    EXPECT_TRUE(session.reedemCode.empty());
    EXPECT_TRUE(PlayerSessionData::savePath.empty());

    EXPECT_EQ(session.userName, "Guest");
    EXPECT_EQ(session.type, "STORE_GUEST_PLAYER");
    EXPECT_EQ(session.deviceId, "device-1");
    EXPECT_EQ(session.appVersion, "2.3.4");
    EXPECT_TRUE(session.isGuestPlayer);
    EXPECT_FALSE(session.isTutorialCompleted);

    session.SaveSession();
    // The one file listed is the settings file this test wrote itself.
    EXPECT_EQ(folder.files(), (std::vector<std::string>{"deployment.json"})) << "saving writes nothing";
}

}  // namespace
