/*
 * Checks the header bar shared by the menu screens: SetHUD picks one header object and a title for
 * a screen type, while the home and back events switch the whole canvas off and on. The fixture
 * builds the header from bare objects, and the tests read their active flags. The handler is
 * reached through a static instance and static events, so its destruction has to be tested as
 * well.
 */
#include "common/PanelHeaderHandler.h"

#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "common/ApplicationHandler.h"

namespace {

using namespace com::tarnwickgames::common;
using com::tarnwickgames::mainmenu::v2::CanvasType;

class PanelHeaderHandlerTest : public shelltest::ShellFixture {
protected:
    PanelHeaderHandlerTest() {
        // Holds back waking until the constructor ends, when the fields below have been filled.
        engine::DeferredWake hold(runtime);
        auto& object = engine::GameObject::createUi("Header");
        canvas = &object.addComponent<engine::Canvas>();
        header = &object.addComponent<PanelHeaderHandler>();
        header->m_headerTitleText = &object.addUiChild("Title").addComponent<engine::Text>();
        header->m_homeButton = &object.addUiChild("Home").addComponent<engine::Button>();
        header->m_leaderboardHeader = &object.addUiChild("LeaderboardHeader");
        header->m_achievementHeader = &object.addUiChild("AchievementHeader");
        header->m_playerProfileHeader = &object.addUiChild("ProfileHeader");
        header->m_mainmenuHeader = &object.addUiChild("MainMenuHeader");
        header->m_bar = &object.addUiChild("Bar");
        // Starts hidden so that the second test can tell which call brings it up.
        header->m_bar->setActive(false);
    }
    bool on(const engine::Ref<engine::GameObject>& o) { return o->activeSelf(); }

    engine::Canvas* canvas = nullptr;
    PanelHeaderHandler* header = nullptr;
};

TEST_F(PanelHeaderHandlerTest, ChoosesTheHeaderAndTitleOfEachScreen) {
    struct Case {
        CanvasType type;
        // A pointer to member lets each row name the header field it expects; header->*c.shown
        // then reads that field from the live object.
        engine::Ref<engine::GameObject> PanelHeaderHandler::*shown;
        const char* title;
    };
    const Case cases[] = {
        {CanvasType::Leaderboard, &PanelHeaderHandler::m_leaderboardHeader, "LeaderBoards"},
        {CanvasType::Deck, &PanelHeaderHandler::m_achievementHeader, "Deck"},
        {CanvasType::Achievements, &PanelHeaderHandler::m_achievementHeader, "Achievements"},
        {CanvasType::Settings, &PanelHeaderHandler::m_playerProfileHeader, "Profile"},
        {CanvasType::FriendChallenge, &PanelHeaderHandler::m_achievementHeader, "Challenge"},
    };
    for (const auto& c : cases) {
        // Switched off before each row, otherwise the enabled check would pass on what the
        // previous row left behind.
        canvas->setEnabled(false);
        header->SetHUD(c.type);
        EXPECT_TRUE(on(header->*c.shown)) << c.title;
        EXPECT_EQ(header->m_headerTitleText->text(), c.title);
        EXPECT_FALSE(on(header->m_mainmenuHeader));
        EXPECT_TRUE(canvas->enabled());
    }
    // The last row left the achievement header showing, so this proves that the call hides it.
    header->SetHUD(CanvasType::AchievementMissions);
    EXPECT_FALSE(on(header->m_achievementHeader));
    header->SetHUD(CanvasType::MainMenu);
    EXPECT_TRUE(on(header->m_mainmenuHeader));
    EXPECT_EQ(header->m_headerTitleText->text(), "Challenge") << "the main menu changes nothing else";
}

TEST_F(PanelHeaderHandlerTest, BackStepsShowTheHeaderAndHomeHidesIt) {
    EXPECT_EQ(PanelHeaderHandler::getInstance(), header);
    int homeClicks = 0;
    // The event is static and outlives the test, while the listener refers to a local counter. The
    // scoped handle removes it when the test ends.
    auto listener = PanelHeaderHandler::onHomeClickEvent.scoped([&] { ++homeClicks; });
    header->m_homeButton->press();
    EXPECT_EQ(homeClicks, 1);
    EXPECT_FALSE(canvas->enabled());
    // The home press above disabled the canvas, so a back step has to enable it again, but without
    // the bar.
    ApplicationHandler::onBackPressEvent.dispatch(42);
    EXPECT_TRUE(canvas->enabled());
    EXPECT_FALSE(on(header->m_bar)) << "a back step to the hub must not lay a bar over its header";
    header->SetHUD(CanvasType::Leaderboard);
    // Choosing a screen does show the bar, in contrast to the back step.
    EXPECT_TRUE(on(header->m_bar));

    header->gameObject().destroyImmediate();
    // Destruction has to clear the static pointer and drop the static listener, or the dispatch
    // below would reach a dead object.
    EXPECT_EQ(PanelHeaderHandler::getInstance(), nullptr);
    ApplicationHandler::onBackPressEvent.dispatch(42);  // no longer heard
}

}  // namespace
