// What the executable shows: headless it draws nothing, and with a screenshot folder it saves one
// picture of each screen the autoplay reaches, phone-sized, drawn off-screen. The window module's code
// is linked in here; tests/e2e/WindowModuleTest runs it as the executable opens it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ClientRun.h"
#include "Screenshots.h"
#include "TempFolder.h"
#include "Viewer.h"
#include "WindowModule.h"
#include "engine/Screen.h"
#include "log/Log.h"
#include "render/Video.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

#if defined(__SANITIZE_ADDRESS__)
void pauseLeakChecks() { __lsan_disable(); }
void resumeLeakChecks() { __lsan_enable(); }
#else
void pauseLeakChecks() {}
void resumeLeakChecks() {}
#endif

// While alive, what is allocated is not reported as a leak: the session-bus library SDL's windows open
// keeps a buffer that no shutdown frees (sanitizer builds only).
class SystemLibraryAllocations {
public:
    SystemLibraryAllocations() { pauseLeakChecks(); }
    ~SystemLibraryAllocations() { resumeLeakChecks(); }
    SystemLibraryAllocations(const SystemLibraryAllocations&) = delete;
    SystemLibraryAllocations& operator=(const SystemLibraryAllocations&) = delete;
};

class ViewerTest : public ::testing::Test {
protected:
    ViewerTest() {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    static app::AutoplayOptions toTheMatch() {
        app::AutoplayOptions options;
        options.registerAs = app::Credentials{"watcher", "a-long-password"};
        return options;
    }
    static app::WindowModule* module() { return stumpwell_window_module(app::windowModuleVersion); }
    TempFolder data;
    TempFolder shots;
};

TEST_F(ViewerTest, EachScreenTheAutoplayReachesIsSavedOnceAsAPhoneSizedPicture) {
    e2e::ClientRun run(data.path(), toTheMatch());
    ASSERT_TRUE(run.started());
    constexpr int settle = 10;
    app::Viewer viewer(run.app().runtime(),
                       {.headless = true, .screenshots = shots.path(), .settleFrames = settle, .window = {}}, module());
    int hubVisits = 0;
    app::Screen last = app::Screen::None;
    const bool reached = run.runUntil(
        [&] {
            const app::Screen now = run.player().screen();
            if (now != last && now == app::Screen::Hub) ++hubVisits;
            last = now;
            EXPECT_TRUE(viewer.afterFrame());
            return now == app::Screen::Match && run.player().framesOnScreen() > settle;
        },
        20000);
    ASSERT_TRUE(reached) << run.where();
    EXPECT_GE(hubVisits, 2) << "the hub shows before and after registering";
    for (const char* name : {"hub.png", "register.png", "match.png"}) EXPECT_TRUE(viewer.saved().contains(name)) << name;

    std::string why;
    const auto video = render::Video::start(render::Video::Driver::Dummy, why);
    ASSERT_NE(video, nullptr) << why;
    for (const std::string& name : viewer.saved()) screenshots::expectDrawn(shots.path() / name, 3);
}

TEST_F(ViewerTest, HeadlessWithoutScreenshotsDrawsNothing) {
    e2e::ClientRun run(data.path(), toTheMatch());
    app::Viewer viewer(run.app().runtime(), {.headless = true, .screenshots = {}, .settleFrames = 10, .window = {}},
                       module());
    EXPECT_FALSE(viewer.windowed());
    for (int i = 0; i < 5; ++i) {
        run.frame();
        EXPECT_TRUE(viewer.afterFrame());
    }
    EXPECT_TRUE(viewer.saved().empty());
    EXPECT_EQ(run.app().runtime().screen().width(), 720) << "the engine keeps its own screen";
}

// Where no display is named, or SDL cannot open one, the client runs headless and says so in one line;
// where one opens (SDL's dummy driver stands in for it here), the client draws into its window.
TEST_F(ViewerTest, AWindowOpensWhereThereIsADisplayAndTheClientSaysWhenThereIsNone) {
    const struct {
        const char* what;
        const char* display;  // nullptr: none named
        const char* driver;
        bool windowed;
    } cases[] = {
        {"no display named", nullptr, "dummy", false},
        {"a display SDL cannot open", ":99", "no-such-driver", false},
        {"a display", ":99", "dummy", true},
    };
    e2e::ClientRun run(data.path(), toTheMatch());
    const auto keep = [](const char* name) {
        const char* v = std::getenv(name);
        return v != nullptr ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto display = keep("DISPLAY");
    const auto wayland = keep("WAYLAND_DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.display != nullptr) ::setenv("DISPLAY", c.display, 1);
        else ::unsetenv("DISPLAY");
        ::setenv("SDL_VIDEODRIVER", c.driver, 1);
        logging::Capture log;
        {
            const SystemLibraryAllocations systemLibraries;
            app::Viewer viewer(run.app().runtime(), {.headless = false, .screenshots = {}, .settleFrames = 10, .window = {}},
                               module());
            EXPECT_EQ(viewer.windowed(), c.windowed);
            for (int i = 0; i < 3; ++i) {
                run.frame();
                EXPECT_TRUE(viewer.afterFrame());
            }
            if (c.windowed) {
                EXPECT_EQ(run.app().runtime().screen().width(), 405) << "the engine's screen is the window's";
            }
        }
        // What a person sees on the console: warnings and errors.
        std::vector<std::string> shown;
        for (const auto& entry : log.entries()) {
            if (entry.level != logging::Level::Info) shown.push_back(entry.text);
        }
        if (c.windowed) {
            EXPECT_TRUE(shown.empty()) << shown.front();
        } else {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_NE(shown.front().find("runs headless"), std::string::npos) << shown.front();
        }
    }
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (display) ::setenv("DISPLAY", display->c_str(), 1);
    else ::unsetenv("DISPLAY");
    if (wayland) ::setenv("WAYLAND_DISPLAY", wayland->c_str(), 1);
}

// A module built for other interfaces is refused at its entry point.
TEST_F(ViewerTest, TheModuleAnswersOnlyTheInterfacesItWasBuiltFor) {
    EXPECT_NE(module(), nullptr);
    EXPECT_EQ(stumpwell_window_module(app::windowModuleVersion + 1), nullptr);
}

// No module beside this program: the client is told once, in one line, and draws nothing.
TEST_F(ViewerTest, WithoutTheModuleBesideTheExecutableTheClientSaysSoOnceAndDrawsNothing) {
    logging::Capture log;
    EXPECT_EQ(app::openWindowModule(), nullptr);
    EXPECT_EQ(app::openWindowModule(), nullptr);
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries().front().level, logging::Level::Warning);
    EXPECT_NE(log.entries().front().text.find("runs headless and silent"), std::string::npos) << log.entries().front().text;

    e2e::ClientRun run(data.path(), toTheMatch());
    log.clear();
    app::Viewer viewer(run.app().runtime(), {.headless = false, .screenshots = shots.path(), .settleFrames = 1, .window = {}},
                       app::openWindowModule());
    for (int i = 0; i < 5; ++i) {
        run.frame();
        EXPECT_TRUE(viewer.afterFrame());
    }
    EXPECT_FALSE(viewer.windowed());
    EXPECT_TRUE(viewer.saved().empty());
    for (const auto& entry : log.entries()) {
        EXPECT_EQ(entry.level, logging::Level::Info) << entry.text << " (the loader has said it already)";
    }
}

}  // namespace
