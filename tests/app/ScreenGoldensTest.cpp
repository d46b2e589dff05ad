// Every screen and popup the autoplay reaches, pictured headless as the client pictures them, against
// its stored picture (tests/app/goldens, a third of the phone size). A run in lockstep on a fixed
// player and date draws the same screens each time; scripts/update-goldens.sh stores them anew after
// a screen has changed on purpose.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "AutoplayTour.h"
#include "ClientRun.h"
#include "RenderFixture.h"
#include "TempFolder.h"
#include "Viewer.h"
#include "WindowModule.h"
#include "render/Video.h"

namespace {

constexpr int kShrink = 3;                          // the stored pictures: 135 x 240
constexpr std::int64_t kFixedDate = 1'767'441'600;  // a Saturday noon, so the calendar screens read the same

// Each `factor` x `factor` block of pixels averaged into one.
render::Picture shrunk(const render::Picture& picture, int factor) {
    render::Picture out(picture.width() / factor, picture.height() / factor);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    const render::Rgba c = picture.at(x * factor + dx, y * factor + dy);
                    r += c.r, g += c.g, b += c.b;
                }
            }
            const int n = factor * factor;
            out.set(x, y, {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n), static_cast<std::uint8_t>(b / n), 255});
        }
    }
    return out;
}

bool updating() {
    const char* update = std::getenv("STUMPWELL_UPDATE_GOLDENS");
    return update != nullptr && std::string(update) == "1";
}

TEST(ScreenGoldens, EveryScreenTheAutoplayReachesLooksAsItsStoredPicture) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the pictures are compared in the optimised build; the sanitizers' would only draw them slower";
#endif
    rendertest::useDummyDrivers();
    ::setenv("STUMPWELL_BACKEND_SEED", "38", 1);  // the same toss, bots and balls every run
    TempFolder data;
    TempFolder shots;
    app::AutoplayOptions options;
    options.registerAs = app::Credentials{"goldenplayer", "a-fixed-password"};
    options.tours = app::standardTours();
    options.actionPause = app::lookingPause;
    e2e::ClientRun run(data.path(), std::move(options));
    ASSERT_TRUE(run.started());
    run.setBackendClock(kFixedDate);
    app::ViewerOptions view;
    view.headless = true;
    view.screenshots = shots.path();
    app::Viewer viewer(run.app().runtime(), view, stumpwell_window_module(app::windowModuleVersion));
    ASSERT_TRUE(run.runUntil([&] { return !viewer.afterFrame() || run.player().finished(); }, app::autoplayFrameLimit(1)))
        << run.where();

    std::string why;
    const auto video = render::Video::start(render::Video::Driver::Dummy, why);
    ASSERT_NE(video, nullptr) << why;
    const std::filesystem::path goldens = rendertest::goldenFolder();
    ASSERT_GE(viewer.saved().size(), 20u) << "every screen and popup of the run is pictured";
    std::set<std::string> stored;
    for (const auto& entry : std::filesystem::directory_iterator(goldens)) stored.insert(entry.path().filename().string());
    for (const std::string& name : viewer.saved()) {
        SCOPED_TRACE(name);
        const auto picture = render::Picture::loadPng(shots.path() / name);
        ASSERT_TRUE(picture.has_value());
        if (!updating() && !stored.contains(name)) {
            ADD_FAILURE() << "no stored picture of " << name << "; run scripts/update-goldens.sh";
            continue;
        }
        EXPECT_TRUE(rendertest::matchesGolden(shrunk(*picture, kShrink), goldens / name));
    }
    for (const std::string& name : stored) {
        if (viewer.saved().contains(name)) continue;
        if (updating()) std::filesystem::remove(goldens / name);
        else ADD_FAILURE() << name << " is stored but the run no longer reaches it; run scripts/update-goldens.sh";
    }
}

}  // namespace
