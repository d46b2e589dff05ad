// The hub as a person meets it at the design size: every widget inside its parent and the screen, every
// caption within its button, every button reached by a tap, one clearly first Play button, and the
// champion's drop-downs tucked behind it until they open.

#include <gtest/gtest.h>

#include "LayoutChecks.h"
#include "MainMenuFixture.h"
#include "common/ShellWidgets.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"

namespace mainmenutest {
namespace {

class MainMenuLayout : public MainMenuFixture {
protected:
    engine::Rect rectOf(std::string_view path) { return object(path).rectTransform()->worldRect(); }
};

TEST_F(MainMenuLayout, EveryWidgetFitsAndEveryButtonTakesATap) {
    start();
    const std::string panel = std::string(hub) + "/";
    // Through the first-run tutorial: the welcome, then the prompt and its pointer.
    for (int second = 0; second < 5; ++second) {
        SCOPED_TRACE("after " + std::to_string(second) + " s");
        layoutchecks::expectLaidOut(object(hub));
        // The welcome only tells (taps go through it); closed drop-downs behind the champion take none.
        layoutchecks::expectReachable(runtime, object(hub));
        frames(60);
    }
    EXPECT_TRUE(visible(panel + "Tutorial/NextPracticePanel"));
}

// Each first-run prompt lies in the band below the grid: no menu, champion or news button goes under
// it, nor a drop-down of the champion when it opens.
TEST_F(MainMenuLayout, NoTutorialPromptCoversAMenuButton) {
    start();
    press(std::string(hub) + "/Champion/ChampButton");
    frames(40);  // the drop-downs open
    const std::string tutorial = std::string(hub) + "/Tutorial/";
    for (const char* prompt : {"NextPracticePanel", "DeckPrompt", "TournamentPrompt"}) {
        SCOPED_TRACE(prompt);
        for (const char* other : {"NextPracticePanel", "DeckPrompt", "TournamentPrompt"}) object(tutorial + other).setActive(false);
        object(tutorial + prompt).setActive(true);
        frames(1);
        layoutchecks::expectReachable(runtime, object(hub));
        for (const char* drop : {"LeftDrop", "RightDrop", "TopDrop"}) {
            EXPECT_FALSE(layoutchecks::overlap(object(tutorial + prompt), object(std::string(hub) + "/Champion/" + drop)))
                << drop << " opens under the prompt";
        }
    }
}

TEST_F(MainMenuLayout, PlayIsTheFirstAndLargestButton) {
    start();
    const std::string grid = std::string(buttons);
    const engine::Rect play = rectOf(grid + "PlayButton");
    const auto* colour = object(grid + "PlayButton").getComponent<engine::Image>();
    EXPECT_EQ(colour->color(), common::shellui::kPrimaryButton);
    for (const char* other : {"NetPracticeButton", "DeckButton", "TournamentButton", "SettingsButton", "SpecialEventsButton"}) {
        SCOPED_TRACE(other);
        const engine::Rect r = rectOf(grid + other);
        EXPECT_GT(play.width * play.height, 2.f * r.width * r.height);
        EXPECT_GT(play.y, r.yMax()) << "Play comes above every other menu button";
        EXPECT_EQ(object(grid + other).getComponent<engine::Image>()->color(), common::shellui::kButton);
    }
}

TEST_F(MainMenuLayout, DropDownsHideBehindTheChampionUntilTheyOpen) {
    start();
    const std::string champ = std::string(hub) + "/Champion/";
    const engine::Rect button = rectOf(champ + "ChampButton");
    for (const char* drop : {"LeftDrop", "RightDrop", "TopDrop"}) {
        EXPECT_TRUE(layoutchecks::within(rectOf(champ + drop), button)) << drop << " shows from under the champion";
        EXPECT_FALSE(object(champ + drop + "/" + drop + "Button").getComponent<engine::Button>()->isInteractable());
    }
    press(champ + "ChampButton");
    frames(40);  // the 0.5 s moves
    for (const char* drop : {"LeftDrop", "RightDrop", "TopDrop"}) {
        SCOPED_TRACE(drop);
        const engine::Rect r = rectOf(champ + drop);
        EXPECT_FALSE(layoutchecks::within(r, button));
        EXPECT_TRUE(layoutchecks::within(r, {0.f, 0.f, 720.f, 1280.f}));
        EXPECT_TRUE(object(champ + drop + "/" + drop + "Button").getComponent<engine::Button>()->isInteractable());
        EXPECT_FALSE(layoutchecks::overlap(object(champ + drop), object(champ + "MessageButton"))) << drop << " opens onto News";
    }
    layoutchecks::expectReachable(runtime, object(champ.substr(0, champ.size() - 1)));
    for (const char* a : {"LeftDrop", "RightDrop", "TopDrop"}) {
        for (const char* b : {"LeftDrop", "RightDrop", "TopDrop"}) {
            const engine::Rect ra = rectOf(champ + a);
            const engine::Rect rb = rectOf(champ + b);
            const bool apart = ra.xMax() <= rb.x || rb.xMax() <= ra.x || ra.yMax() <= rb.y || rb.yMax() <= ra.y;
            if (std::string_view(a) != b) {
                EXPECT_TRUE(apart) << a << " lies on " << b;
            }
        }
    }
    press(champ + "ChampButton");
    frames(40);
    for (const char* drop : {"LeftDrop", "RightDrop", "TopDrop"}) {
        EXPECT_FALSE(object(champ + drop + "/" + drop + "Button").getComponent<engine::Button>()->isInteractable())
            << drop << " folded back behind the champion";
    }
}

}  // namespace
}  // namespace mainmenutest
