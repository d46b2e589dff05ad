// The hub's tutorial rules read "playTutorial" through its one owner, whatever spelling wrote it.

#include <gtest/gtest.h>

#include "MainMenuFixture.h"

namespace mainmenutest {
namespace {

class MainMenuTutorial : public MainMenuFixture {};

TEST_F(MainMenuTutorial, OpeningTheDeckMarksTheDeckPromptShownForEveryTrueSpelling) {
    const struct {
        const char* playTutorial;
        const char* isDeckTutorial;
        int expected;
    } cases[] = {
        {"true", "false", 1},   // written by the match screen and the hub's skip
        {"True", "false", 1},   // rewritten by every login
        {"False", "false", 0},  // tutorial still pending
        {"True", "true", 0},    // deck tutorial already done
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.playTutorial) + " / " + c.isDeckTutorial);
        prefs().setString("playTutorial", c.playTutorial);
        prefs().setString("isDeckTutorial", c.isDeckTutorial);
        prefs().setInt("DeckshowInMainMenu", 0);
        press(std::string(buttons) + "DeckButton");
        EXPECT_EQ(prefs().getInt("DeckshowInMainMenu"), c.expected);
    }
}

}  // namespace
}  // namespace mainmenutest
