// The whole client, as the executable runs it, on a fresh data folder.

#include <gtest/gtest.h>

#include "App.h"
#include "TempFolder.h"
#include "async/IGameStateHandler.h"
#include "data/IPlayer.h"
#include "engine/SceneManager.h"
#include "ioc/Context.h"
#include "Utitlity/SaveSystem.h"

namespace {

using namespace com::tarnwickgames;

app::AppSettings settingsIn(const TempFolder& folder, int frames) {
    app::AppSettings settings = app::defaultSettings("stumpwell");
    settings.dataFolder = folder / "data";
    settings.frames = frames;
    settings.backendThreading = localbackend::Threading::Lockstep;  // a fixed count of frames must see the answers
    return settings;
}

TEST(AppStart, FreshStartSignsInAsAGuestAndLoadsTheMainMenu) {
    TempFolder folder;
    app::App client(settingsIn(folder, 240));
    ASSERT_EQ(client.run(), 0);

    ioc::Injector& root = ioc::Context::first()->injectionBinder();
    EXPECT_FALSE(root.get<data::IPlayer>()->meta().playerId.empty());
    EXPECT_EQ(root.get<async::IGameStateHandler>()->CurrentState(), gamemodels::States::GameState);
    EXPECT_NE(client.runtime().scenes().sceneByName("_MainMenu"), nullptr);
}

// Guest credentials are never stored, so a second cold start runs the bootstrap login again.
TEST(AppStart, SecondStartOnTheSameFolderSignsInAgain) {
    TempFolder folder;
    {
        app::App client(settingsIn(folder, 240));
        ASSERT_EQ(client.run(), 0);
    }
    app::App again(settingsIn(folder, 240));
    ASSERT_EQ(again.run(), 0);
    ioc::Injector& root = ioc::Context::first()->injectionBinder();
    EXPECT_FALSE(root.get<data::IPlayer>()->meta().playerId.empty());
    EXPECT_EQ(root.get<async::IGameStateHandler>()->CurrentState(), gamemodels::States::GameState);
    EXPECT_FALSE(Utitlity::SaveSystem::IsCredentialsFileExist());
}

}  // namespace
