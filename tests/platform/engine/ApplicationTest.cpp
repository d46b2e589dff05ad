// Application facts and notices.

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/DeviceId.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

using namespace engine;

namespace {

// Checks the facts an Application holds, the device id it keeps on disk and the notices it passes
// on to behaviours and listeners. Each test builds its own Runtime, and the two device id tests
// share state between runtimes only through files in a TempFolder. The data folder is set before
// the id is first asked for, because the id is looked up there. Notices come straight from the
// setters and from quit(), so no frame has to be stepped before checking them.
TEST(ApplicationTest, KeepsAStableDeviceIdInTheDataFolder) {
    TempFolder folder;
    std::string first;
    {
        // The inner scope ends this Runtime before the next one starts, so an equal id has to come
        // from the folder and not from memory.
        Runtime runtime;
        runtime.application().setPersistentDataPath(folder.path());
        first = runtime.application().deviceUniqueIdentifier();
        EXPECT_EQ(first.size(), 32u);
    }
    Runtime runtime;
    runtime.application().setPersistentDataPath(folder.path());
    EXPECT_EQ(runtime.application().deviceUniqueIdentifier(), first);
    runtime.application().setDeviceUniqueIdentifier("set-by-test");
    EXPECT_EQ(runtime.application().deviceUniqueIdentifier(), "set-by-test");
}

TEST(ApplicationTest, TheDeviceIdIsNeverWrittenThroughALinkAndADamagedOneIsReplaced) {
    namespace fs = std::filesystem;
    TempFolder folder;
    writeFile(folder / "elsewhere", "precious");
    // The link takes the place of the id file, so a write that followed it would overwrite
    // "precious".
    fs::create_symlink(folder / "elsewhere", folder / "device-id");
    {
        Runtime runtime;
        runtime.application().setPersistentDataPath(folder.path());
        // An id is still handed out while the link blocks its file.
        EXPECT_EQ(runtime.application().deviceUniqueIdentifier().size(), 32u);
    }
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "device-id")));
    EXPECT_EQ(readFile(folder / "elsewhere"), "precious");

    fs::remove(folder / "device-id");
    // Zero bytes of the right length: a check on length alone would accept this file.
    writeFile(folder / "device-id", std::string(32, '\0'));
    Runtime runtime;
    runtime.application().setPersistentDataPath(folder.path());
    const std::string id = runtime.application().deviceUniqueIdentifier();
    // decode takes the stored form, the id plus a newline, so getting the same id back shows that
    // it is well formed.
    EXPECT_EQ(engine::DeviceId::decode(id + "\n"), id);
    EXPECT_EQ(readFile(folder / "device-id"), id + "\n");
    EXPECT_EQ(fs::status(folder / "device-id").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(ApplicationTest, PassesPauseFocusAndQuitNotices) {
    struct Watcher : Behaviour {
        std::string seen;
        // A capital stands for true and a small letter for false, so one string keeps the order
        // across all three kinds of notice.
        void onApplicationPause(bool p) override { seen += p ? "P" : "p"; }
        void onApplicationFocus(bool f) override { seen += f ? "F" : "f"; }
        void onApplicationQuit() override { seen += "Q"; }
    };
    Runtime runtime;
    Application& app = runtime.application();
    auto& watcher = GameObject::create("Watcher").addComponent<Watcher>();
    std::vector<bool> pauses;
    app.pauseChanged.addListener([&](bool p) { pauses.push_back(p); });
    app.setPaused(true);
    app.setFocused(false);
    app.setPaused(false);
    app.quit();
    // A second quit must not reach behaviours again: the expected string ends in a single Q.
    app.quit();
    EXPECT_EQ(watcher.seen, "PfpQ");
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_TRUE(app.quitRequested());
}

TEST(ApplicationTest, RecordsLinksAndReportsSettableFacts) {
    Runtime runtime;
    Application& app = runtime.application();
    app.openURL("https://example.org/help");
    EXPECT_EQ(app.openedUrls(), (std::vector<std::string>{"https://example.org/help"}));
    EXPECT_EQ(app.platform(), RuntimePlatform::Android);
    EXPECT_TRUE(app.isMobilePlatform());
    app.setInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(app.internetReachability(), NetworkReachability::NotReachable);
    app.setVersion("2.3.1");
    EXPECT_EQ(app.version(), "2.3.1");
}

TEST(ApplicationTest, TheWallClockCanBeSet) {
    Runtime runtime;
    // A frozen instant allows an exact comparison; a running clock could move on between the
    // calls.
    const auto fixed = Time::Clock::time_point(std::chrono::seconds(1'700'000'000));
    runtime.time().setWallClock([fixed] { return fixed; });
    EXPECT_EQ(runtime.time().now(), fixed);
}

}  // namespace
