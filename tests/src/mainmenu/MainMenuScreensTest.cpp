// Screen switching, the player header and the stored notices of the hub.

#include <gtest/gtest.h>

#include <algorithm>

#include "MainMenuFixture.h"
#include "common/ApplicationHandler.h"
#include "common/UIPanelTracker.h"
#include "engine/EventSystem.h"
#include "engine/RectTransform.h"
#include "log/Log.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"

namespace mainmenutest {
namespace {

using mainmenu::v2::CanvasType;

class MainMenuScreens : public MainMenuFixture {};

// Builds the path from the type's name: a type named X has its screen at XCanvas/XScreen/Body. The
// visibility checks use the body, the part that is shown and hidden.
std::string screenPath(CanvasType type) {
    const std::string name(mainmenu::v2::canvasTypeName(type));
    return name + "Canvas/" + name + "Screen/Body";
}

TEST_F(MainMenuScreens, EveryCanvasTypeShowsAndHidesOnlyItsOwnScreen) {
    start();
    auto& signal = *get<mainmenu::v2::UICanvasTypeSignal>();
    const auto& screens = mainmenu::placeholderScreenTypes();
    // The loop also passes values that have no placeholder screen. For those the comparison below
    // expects every screen to stay hidden.
    for (int value = 0; value <= 22; ++value) {
        const auto type = static_cast<CanvasType>(value);
        SCOPED_TRACE("value " + std::to_string(value));
        signal.dispatch(type, true);
        for (CanvasType screen : screens) {
            EXPECT_EQ(visible(screenPath(screen)), screen == type) << mainmenu::v2::canvasTypeName(screen);
        }
        // The hub stays active beneath an opened screen; only All takes it away, together with its
        // canvas.
        EXPECT_EQ(visible(hub), type != CanvasType::All);
        EXPECT_EQ(object("MainMenuCanvas").activeSelf(), type != CanvasType::All);
        signal.dispatch(type, false);
        for (CanvasType screen : screens) EXPECT_FALSE(visible(screenPath(screen)));
        // Hiding the menu keeps its canvas; All switches the canvas off either way.
        EXPECT_EQ(object("MainMenuCanvas").activeSelf(), type != CanvasType::All);
        // Brings the menu back after All has switched the canvas off, so that the next value
        // starts from a visible hub.
        signal.dispatch(CanvasType::MainMenu, true);
        EXPECT_TRUE(visible(hub));
    }
}

TEST_F(MainMenuScreens, EachMenuButtonOpensItsScreen) {
    start();
    const std::vector<std::pair<const char*, CanvasType>> table{
        {"DeckButton", CanvasType::Deck},          {"LeaderboardButton", CanvasType::Leaderboard},
        {"TournamentButton", CanvasType::Tournment}, {"DailyBonusButton", CanvasType::DailyBonus},
        {"AchievementsButton", CanvasType::Achievements}, {"DailyAchievementsButton", CanvasType::DailyAchievements},
        {"AchievementMissionsButton", CanvasType::AchievementMissions}, {"HintsButton", CanvasType::Hints},
        {"FriendsButton", CanvasType::FriendChallenge}, {"SettingsButton", CanvasType::Settings},
        {"ProfileButton", CanvasType::Profile},     {"GameWallButton", CanvasType::GameWall},
        {"CampaignButton", CanvasType::Campaign},   {"SpecialEventsButton", CanvasType::SpecialEvents},
    };
    for (const auto& [button, type] : table) {
        SCOPED_TRACE(button);
        // Emptied for each button, so a size of 1 means that this press sent one screen signal and
        // no second one.
        canvases.clear();
        press(std::string(buttons) + button);
        ASSERT_EQ(canvases.size(), 1u);
        EXPECT_EQ(canvases[0], std::make_pair(type, true));
        EXPECT_TRUE(visible(screenPath(type)));
        // Closes the screen again, so that the next row cannot pass because of a screen left open.
        get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(type, false);
    }
    EXPECT_TRUE(matches.empty());
}

// A screen that closed by its own button stays on the back-stack; choosing the next screen on the hub
// starts the stack again at the hub, so that screen's back step shows the hub, not the closed one.
TEST_F(MainMenuScreens, AMenuOptionStartsTheBackStackAgainAtTheHub) {
    start();
    // Inside this test hub is the mediator's panel id and hides the fixture's path constant of the
    // same name.
    const int hub = mediator().instanceId();
    constexpr int closedScreen = 777;
    // Leaves the stack as the hub with the closed screen on top of it, the state in which the menu
    // button is then pressed.
    common::UIPanelTracker::SetSelected(hub);
    common::UIPanelTracker::SetSelected(closedScreen);
    press(std::string(buttons) + "LeaderboardButton");
    const auto& stack = common::UIPanelTracker::list();
    ASSERT_FALSE(stack.empty());
    EXPECT_EQ(stack.front(), hub);
    EXPECT_EQ(std::count(stack.begin(), stack.end(), closedScreen), 0);
    std::vector<int> shown;
    // Records each panel id announced by the back step; the closed screen's id must not be among
    // them.
    auto listening = common::ApplicationHandler::onLastPanelSelectionEvent.scoped([&](int id) { shown.push_back(id); });
    common::ApplicationHandler::GoBack();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), closedScreen), 0);
    // The tracker is reached through static functions and is not part of the fixture, so its stack
    // would carry over into the next test.
    common::UIPanelTracker::Clear();
}

// Hidden screens sit above the hub; none of them may take the pointer from it, and a shown one takes it.
TEST_F(MainMenuScreens, HiddenScreensLeaveThePointerToTheHubAndAShownScreenTakesIt) {
    start();
    // Casts a ray at the centre of the widget's rectangle and returns the object that would
    // receive the pointer there, or null if there is none.
    auto topAt = [this](std::string_view path) -> engine::GameObject* {
        const engine::Rect r = object(path).rectTransform()->worldRect();
        return runtime.eventSystem().raycast({r.x + r.width / 2.f, r.y + r.height / 2.f});
    };
    for (const char* button : {"PlayButton", "SpecialEventsButton", "DeckButton", "SettingsButton", "CampaignButton"}) {
        const std::string path = std::string(buttons) + button;
        engine::GameObject* top = topAt(path);
        ASSERT_NE(top, nullptr) << button;
        // The hit may be a child of the button, such as its caption, which still counts as
        // reaching the button.
        EXPECT_TRUE(top == &object(path) || top->isChildOf(object(path))) << button << " is covered by " << top->name();
    }
    get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(CanvasType::SpecialEvents, true);
    const std::string back = screenPath(CanvasType::SpecialEvents) + "/HomeButton";
    engine::GameObject* top = topAt(back);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top == &object(back) || top->isChildOf(object(back))) << "covered by " << top->name();
    engine::GameObject* overHub = topAt(std::string(buttons) + "PlayButton");
    ASSERT_NE(overHub, nullptr);
    // The same point that reached Play before must now land on the opened screen, so that a tap
    // cannot go through to the hub below.
    engine::GameObject& shownBody = object(screenPath(CanvasType::SpecialEvents));
    EXPECT_TRUE(overHub == &shownBody || overHub->isChildOf(shownBody)) << overHub->name();
}

TEST_F(MainMenuScreens, PlayAndPracticeNeverTravelOnTheScreenSignal) {
    // With 3 hints Play needs no offer, so the two presses give two match requests while the
    // screen signal stays silent.
    start([](nlohmann::json& r) { r["hintTokens"] = 3; });
    press(std::string(buttons) + "PlayButton");
    press(std::string(buttons) + "NetPracticeButton");
    EXPECT_TRUE(canvases.empty());
    EXPECT_EQ(matches.size(), 2u);
}

TEST_F(MainMenuScreens, HeaderIsFilledFromThePlayerRecord) {
    start([](nlohmann::json& r) {
        r["displayName"] = "Ada Lovelace";
        r["coins"] = 123456;
        r["playerCrickCoins"] = 42;
        r["playerLevel"] = "Rookie";
        r["xpRank"] = 0;
    });
    const std::string header = std::string(hub) + "/Header/";
    EXPECT_EQ(text(header + "PlayerName"), "Ada Lovelace");
    // 123456 is shown in thousands, rounded to two decimals: 123.456 becomes "123.46k". The 900
    // further down is shown as it is.
    EXPECT_EQ(text(header + "Coins"), "123.46k");
    EXPECT_EQ(text(header + "CrickCoins"), "42");
    EXPECT_EQ(text(header + "PlayerLevel"), "Rookie");
    // A rank of 0 means that there is none yet and is written as NA, not as a number.
    EXPECT_EQ(text(header + "PlayerRank"), "Rank: NA");

    // The header follows the model on every frame.
    get<data::IPlayer>()->SetPlayerCoins(900);
    // The arguments are the crick coins, the rank and the level, in that order, as the three
    // labels below show.
    get<data::IPlayer>()->UpdatePlayerHud(7, 12, "Pro");
    frames(1);
    EXPECT_EQ(text(header + "Coins"), "900");
    EXPECT_EQ(text(header + "CrickCoins"), "7");
    EXPECT_EQ(text(header + "PlayerRank"), "Rank: 12");
    EXPECT_EQ(text(header + "PlayerLevel"), "Pro");
}

TEST_F(MainMenuScreens, AGuestSeesGuestCoinsAboveTenOnly) {
    start([](nlohmann::json& r) {
        r["playerType"] = "STORE_GUEST_PLAYER";
        r["gameCoins"] = 70;
    });
    const std::string coins = std::string(hub) + "/Header/Coins";
    // The limit is strict: at 10 the header still shows the record's 70 game coins, and from 11 on
    // the stored guest coins take over.
    prefs().setInt("GuestCoins", 10);
    frames(1);
    EXPECT_EQ(text(coins), "70");
    prefs().setInt("GuestCoins", 11);
    frames(1);
    EXPECT_EQ(text(coins), "11");
}

// A stored text and the screen it should open; no value means that the text opens nothing.
struct NoticeCase {
    const char* stored;
    std::optional<CanvasType> opens;
};

TEST_F(MainMenuScreens, StoredNoticeOpensItsScreen) {
    // Screen names are found without regard to case, as "GAMEWALL" shows. "FriendlyChallenge" is
    // an extra name for the friends screen that works only as written, so its lower-case form
    // opens nothing. "All" is a canvas type, yet a notice may not use it.
    const std::vector<NoticeCase> table{
        {"FriendlyChallenge", CanvasType::FriendChallenge}, {"friendchallenge", CanvasType::FriendChallenge},
        {"GAMEWALL", CanvasType::GameWall},                  {"friendlychallenge", std::nullopt},
        {"NoSuchScreen", std::nullopt},                      {"All", std::nullopt},
        {"SessionExpired", std::nullopt},                    {"", std::nullopt},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(mainmenu::MainMenuMediator::noticeScreen(c.stored), c.opens);
    }
    // Does the steps of start() by hand, since start() also runs a frame and the test must look
    // before the first one. The notice has to be stored before the hub is built.
    signIn();
    fillPlayer();
    prefs().setString("notificationType", "gamewall");
    mainmenu::buildMainMenuScene();
    EXPECT_TRUE(canvases.empty());  // once every screen of the scene listens
    frames(1);
    ASSERT_EQ(canvases.size(), 1u);
    EXPECT_EQ(canvases[0], std::make_pair(CanvasType::GameWall, true));
    EXPECT_TRUE(visible(screenPath(CanvasType::GameWall)));
    EXPECT_EQ(prefs().getString("notificationType"), "gamewall");  // the opened screen clears it
}

TEST_F(MainMenuScreens, UnknownStoredNoticeIsLoggedAndIgnored) {
    signIn();
    fillPlayer();
    prefs().setString("notificationType", "Bogus");
    // Opened before the hub is built, so that it catches the warning whether it comes from the
    // build or from the first frame.
    logging::Capture log;
    mainmenu::buildMainMenuScene();
    frames(1);
    EXPECT_TRUE(canvases.empty());
    EXPECT_TRUE(log.contains("Bogus", logging::Level::Warning));
    EXPECT_TRUE(visible(hub));
}

TEST_F(MainMenuScreens, OnlineFriendsBadgeCountsPresenceNoticesAndNeverGoesNegative) {
    start([](nlohmann::json& r) {
        r["friendsList"] = nlohmann::json::array({{{"userName", "a"}, {"isOnline", true}},
                                                  {{"userName", "b"}, {"isOnline", false}}});
    });
    const std::string badge = std::string(hub) + "/FriendsOnline";
    EXPECT_EQ(mediator().friendsOnlineCount(), 1);
    EXPECT_TRUE(visible(badge));
    // Builds a presence notice for friend "b", the one who starts offline; only the online flag
    // varies.
    auto presence = [](bool online) {
        return backend::PushMessage(backend::PushKind::ScriptMessage,
                                    backend::Document(nlohmann::json{
                                        {"extCode", "JobSelectionMessage"},
                                        {"data", {{"FriendStatus", true}, {"isOnline", online}, {"userName", "b"}}}}));
    };
    mediator().onScriptMessage(presence(true));
    EXPECT_EQ(text(badge + "/Count"), "2");
    // The first two notices bring the count from 2 to 0, and the other two must leave it there.
    // Each notice counts by itself, even though all four name the same friend.
    for (int i = 0; i < 4; ++i) mediator().onScriptMessage(presence(false));
    EXPECT_EQ(mediator().friendsOnlineCount(), 0);
    EXPECT_FALSE(visible(badge));
    // One friend online must give 1. Had the count gone down to -2 and only been displayed as 0,
    // this would give -1.
    mediator().onScriptMessage(presence(true));
    EXPECT_EQ(mediator().friendsOnlineCount(), 1);
}

}  // namespace
}  // namespace mainmenutest

namespace mainmenutest {
namespace {

class MainMenuWidgets : public MainMenuFixture {};

TEST_F(MainMenuWidgets, DropDownsOpenTogetherOrOneAtATime) {
    start();
    const std::string champ = std::string(hub) + "/Champion/";
    // The champion button moves all three drop-downs together. The flags change within the press,
    // before the movement has run.
    press(champ + "ChampButton");
    EXPECT_TRUE(view().isChampActive());
    EXPECT_TRUE(view().isTopActive() && view().isLeftActive() && view().isRightActive());
    press(champ + "ChampButton");
    EXPECT_FALSE(view().isChampActive() || view().isTopActive() || view().isLeftActive() || view().isRightActive());

    // A drop-down's own button opens that one alone and does not mark the champion as open.
    press(champ + "TopDrop/TopDropButton");
    EXPECT_TRUE(view().isTopActive());
    EXPECT_FALSE(view().isLeftActive() || view().isRightActive());
    EXPECT_FALSE(view().isChampActive());
    frames(40);  // 0.5 s moves
    EXPECT_FLOAT_EQ(object(champ + "TopDrop").rectTransform()->anchoredPosition().y, 230.f);
    // Any screen signal closes them.
    get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(mainmenu::v2::CanvasType::Login, true);
    // The flag drops at once, while the widget needs its 0.5 s to travel from 230 back to 50, so
    // the position is read only after more frames.
    EXPECT_FALSE(view().isTopActive());
    frames(40);
    EXPECT_FLOAT_EQ(object(champ + "TopDrop").rectTransform()->anchoredPosition().y, 50.f);
}

TEST_F(MainMenuWidgets, OneBackPressHidesTheSpinnerOnce) {
    start();
    // Puts another panel on top of the hub, so that the back step returns to the hub.
    common::UIPanelTracker::SetSelected(mediator().instanceId());
    common::UIPanelTracker::SetSelected(12345);
    common::ApplicationHandler::GoBack();
    // Cleared after the back step, so the list holds only what the next five frames send. One
    // entry in five frames shows that the hide is not repeated on each of them.
    splashes.clear();
    frames(5);
    EXPECT_EQ(splashes, (std::vector<Splash>{{spalsh::SplashType::Spinner, false}}));
    common::UIPanelTracker::Clear();
}

TEST_F(MainMenuWidgets, TutorialListShowsEveryModule) {
    start();
    view().showTutorialData();
    EXPECT_EQ(view().tutorialItems().size(), 10u);
    engine::GameObject& items = object("MainMenuCanvas/MainMenuView/MainPanel/Tutorial/TutorialPopup/TutorialList/Items");
    // Eleven children for ten modules, because the template that the items are made from stays in
    // the list as child 0.
    ASSERT_EQ(items.childCount(), 11u);
    // Child 2 is therefore the second module of the list, and pressing it must put that module's
    // title into the header.
    items.child(2).getComponent<engine::Button>()->press();  // 0 is the template
    EXPECT_EQ(text("MainMenuCanvas/MainMenuView/MainPanel/Tutorial/TutorialPopup/Header"), "Play deck");
}

}  // namespace
}  // namespace mainmenutest
