// The whole client, as the executable runs it, on a fresh data folder.

#include <gtest/gtest.h>

#include "App.h"
#include "TempFolder.h"
#include "Utitlity/SaveSystem.h"
#include "async/IGameStateHandler.h"
#include "data/IPlayer.h"
#include "engine/FileWriter.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "ioc/Context.h"

namespace {

using namespace com::tarnwickgames;

app::AppSettings settingsIn(const TempFolder& folder, int frames) {
    app::AppSettings settings = app::defaultSettings("stumpwell");
    settings.dataFolder = folder.path();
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

// As shipped (the writer works while the frames go on), quitting loses nothing handed over: once the
// client is gone, the last preferences and a file for every durable request still waiting are on disk.
TEST(AppStart, QuittingLeavesEveryWriteHandedOverOnDisk) {
    TempFolder folder;
    app::AppSettings settings = app::defaultSettings("stumpwell");
    settings.dataFolder = folder.path();
    settings.frames = 1;
    const auto data = folder.path() / "data";
    std::size_t waiting = 0;
    {
        app::App client(settings);
        ASSERT_EQ(client.run(), 0);
        auto backend = client.host().client();
        backend->setOnline(false);
        backend->send(backend::Request::event("GetPlayerInfo").with("gamecode", "Cricket").markDurable(), nullptr);
        waiting = backend->waitingDurableRequests().size();
        client.runtime().preferences().setInt("SessionCount", 1);
        client.runtime().preferences().setInt("SessionCount", 2);
        client.runtime().preferences().save();
    }
    EXPECT_FALSE(engine::FileWriter::shared().pending(data / "preferences.json"));
    EXPECT_EQ(engine::Preferences(data).getInt("SessionCount"), 2);
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("request-") && name.ends_with(".dat")) ++files;
    }
    EXPECT_GE(waiting, 1u);
    EXPECT_EQ(files, waiting);
}

}  // namespace
