// What the executable shows: headless it draws nothing, and with a screenshot folder it saves one
// picture of each screen the autoplay reaches, phone-sized, drawn off-screen.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ClientRun.h"
#include "TempFolder.h"
#include "Viewer.h"
#include "engine/Screen.h"
#include "log/Log.h"
#include "render/Picture.h"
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
    TempFolder data;
    TempFolder shots;
};

TEST_F(ViewerTest, EachScreenTheAutoplayReachesIsSavedOnceAsAPhoneSizedPicture) {
    e2e::ClientRun run(data.path(), toTheMatch());
    ASSERT_TRUE(run.started());
    constexpr int settle = 10;
    app::Viewer viewer(run.app().runtime(),
                       {.headless = true, .screenshots = shots.path(), .settleFrames = settle, .window = {}});
    int hubVisits = 0;
    app::Screen last = app::Screen::None;
    const bool reached = run.runUntil(
        [&] {
            const app::Screen now = run.player().screen();
            if (now != last && now == app::Screen::Hub) ++hubVisits;
            last = now;
            EXPECT_TRUE(viewer.afterFrame(now == app::Screen::None ? "" : app::screenName(now)));
            return now == app::Screen::Match && run.player().framesOnScreen() > settle;
        },
        20000);
    ASSERT_TRUE(reached) << run.where();
    viewer.finish();
    EXPECT_GE(hubVisits, 2) << "the hub shows before and after registering";
    for (const char* name : {"hub.png", "register.png", "match.png"}) EXPECT_TRUE(viewer.saved().contains(name)) << name;

    std::string why;
    const auto video = render::Video::start(render::Video::Driver::Dummy, why);
    ASSERT_NE(video, nullptr) << why;
    for (const std::string& name : viewer.saved()) {
        SCOPED_TRACE(name);
        const auto picture = render::Picture::loadPng(shots.path() / name);
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(picture->width(), 405);
        EXPECT_EQ(picture->height(), 720);
        // Something is drawn: the picture is not one colour.
        std::set<std::uint32_t> colours;
        for (int y = 0; y < picture->height(); y += 7) {
            for (int x = 0; x < picture->width(); x += 7) {
                const render::Rgba c = picture->at(x, y);
                colours.insert((std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b);
            }
        }
        EXPECT_GT(colours.size(), 3u);
    }
}

TEST_F(ViewerTest, HeadlessWithoutScreenshotsDrawsNothing) {
    e2e::ClientRun run(data.path(), toTheMatch());
    app::Viewer viewer(run.app().runtime(), {.headless = true, .screenshots = {}, .settleFrames = 10, .window = {}});
    EXPECT_FALSE(viewer.windowed());
    for (int i = 0; i < 5; ++i) {
        run.frame();
        EXPECT_TRUE(viewer.afterFrame("hub"));
    }
    viewer.finish();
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
            app::Viewer viewer(run.app().runtime(), {.headless = false, .screenshots = {}, .settleFrames = 10, .window = {}});
            EXPECT_EQ(viewer.windowed(), c.windowed);
            for (int i = 0; i < 3; ++i) {
                run.frame();
                EXPECT_TRUE(viewer.afterFrame(""));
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

}  // namespace
