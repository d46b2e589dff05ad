// The statistics and settings visit of the autoplay, and a sign-out that holds at the next start.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "ClientRun.h"
#include "DailyBonusTour.h"
#include "ProfileTour.h"
#include "TempFolder.h"
#include "Utitlity/SaveSystem.h"
#include "common/AudioManager.h"
#include "engine/AudioSource.h"
#include "engine/Preferences.h"
#include "localbackend/LocalBackend.h"

namespace {

using app::Screen;

constexpr int kRunFrames = 40'000;

app::AutoplayOptions touring(int matches, std::optional<app::Credentials> registerAs = std::nullopt) {
    app::AutoplayOptions options;
    options.matches = matches;
    options.registerAs = std::move(registerAs);
    // The daily bonus greets a returning player on the hub; its visit claims it out of the way.
    options.tours = {std::make_shared<app::DailyBonusTour>(), std::make_shared<app::ProfileTour>()};
    return options;
}

std::string lineWith(const app::Autoplay& player, const std::string& start) {
    for (const auto& line : player.lines()) {
        if (line.rfind(start, 0) == 0) return line;
    }
    return "";
}

float menuMusicVolume() {
    auto* audio = com::tarnwickgames::common::AudioManager::instance();
    const auto* music = audio != nullptr ? audio->find("Mainmenu") : nullptr;
    return music != nullptr && music->audioSource ? music->audioSource->volume() : -1.f;
}

TEST(ProfileTour, StatisticsShowTheMatchesPlayedTheVolumeHoldsAndASignOutAsksForALoginNextTime) {
    TempFolder folder;
    const app::Credentials account{"e2e_stats", "Long-enough-7"};
    {
        e2e::ClientRun run(folder.path(), touring(1, account));
        ASSERT_TRUE(run.started());
        ASSERT_TRUE(run.runUntil([&] { return run.player().finished(); }, kRunFrames)) << run.where();
        // What the screen showed is the backend's record of the match really played.
        auto& players = run.app().host().localBackend()->state()["players"];
        const auto mine = std::find_if(players.begin(), players.end(), [&](const nlohmann::json& record) {
            return record.value("email", std::string()) == account.userName;
        });
        ASSERT_NE(mine, players.end());
        const auto& career = (*mine)["careerStats"];
        EXPECT_EQ(career["matches"], 1);
        EXPECT_EQ(lineWith(run.player(), "statistics: "),
                  "statistics: matches played 1, runs " + std::to_string(career["runs"].get<int>()))
            << run.where();
        EXPECT_EQ(lineWith(run.player(), "settings: "), "settings: music volume 0.25, menu music at 0.25")
            << run.where();
        EXPECT_EQ(run.player().screen(), Screen::Hub);
    }
    {
        // The next start signs in from the credentials file with the volume kept; without a match to
        // play the visit ends in a sign-out.
        e2e::ClientRun run(folder.path(), touring(0));
        ASSERT_TRUE(run.started());
        EXPECT_FLOAT_EQ(run.app().runtime().preferences().getFloat("Music_volume"), 0.25f);
        ASSERT_TRUE(run.runUntil([&] { return run.player().screen() == Screen::Hub; }, kRunFrames)) << run.where();
        EXPECT_FLOAT_EQ(menuMusicVolume(), 0.25f);
        ASSERT_TRUE(run.runUntil([&] { return run.player().finished(); }, kRunFrames)) << run.where();
        EXPECT_EQ(lineWith(run.player(), "settings: signed out"), "settings: signed out") << run.where();
        EXPECT_EQ(run.player().screen(), Screen::Login);
        EXPECT_FALSE(Utitlity::SaveSystem::IsCredentialsFileExist());
    }
    // And the start after that asks for a login.
    e2e::ClientRun run(folder.path(), [] {
        app::AutoplayOptions options;
        options.matches = 0;
        return options;
    }());
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.runUntil([&] { return run.player().screen() == Screen::Login; }, 2'000)) << run.where();
    const auto& seen = run.player().screensSeen();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), Screen::Hub), 0) << run.where();
}

}  // namespace
