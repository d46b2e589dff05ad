// The older leaderboard screen's list choice, its own-row panel and a row's invitation address.

#include <gtest/gtest.h>

#include <algorithm>

#include "RootFixture.h"
#include "device/Device.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/Transform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "leaderboard/LeaderBoardView.h"

namespace {

using namespace com::tarnwickgames;
using namespace com::tarnwickgames::leaderboard::v2;
using com::tarnwickgames::leaderboard::LeaderBoard;
using com::tarnwickgames::leaderboard::LeaderBoardList;

// The short code comes last and also forms the name, so a board is fully described by its code.
LeaderBoardList board(const std::string& code) { return {"d", code + " name", code}; }

// The counters are the same in every row, so the tests tell rows apart by name, rank, address and
// code only.
LeaderBoard row(const std::string& name, int rank, const std::string& email, const std::string& code = "XPLB") {
    return LeaderBoard(name, rank, "default", 3, 1, 1, 1, 40, code, email, 0, 0, 0);
}

// The XP board is chosen wherever it stands in the list. Without it the first offered board is
// taken, and an empty list chooses nothing and gives index 0.
TEST(OlderLeaderboardView, TheListOpensOnTheXPBoardAndOffersEveryBoardButHonorLB) {
    struct Case {
        const char* name;
        std::vector<LeaderBoardList> list;
        std::size_t offered;
        std::optional<std::string> chosen;
        int index;
    };
    const std::vector<Case> cases{
        {"with HonorLB", {board("HonorLB"), board("MostRunsLB"), board("XPLB")}, 2, "XPLB", 2},
        {"without HonorLB", {board("MostRunsLB"), board("HighScoreLB")}, 2, "MostRunsLB", 0},
        {"empty", {}, 0, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OlderBoardChoice choice = olderBoardChoice(c.list);
        EXPECT_EQ(choice.offered.size(), c.offered);
        // Turns the chosen board into its code only when there is one, so the empty list compares
        // as nullopt and no empty optional is dereferenced.
        EXPECT_EQ(choice.chosen ? std::optional<std::string>(choice.chosen->ShortCode()) : std::nullopt, c.chosen);
        EXPECT_EQ(choice.dropdownIndex, c.index);
    }
}

// A small scene for the screen: a canvas holding the view, its row container with the template
// first, the own-row panel, the column objects and the loading panel.
class OlderLeaderboardScreen : public testsupport::RootFixture {
protected:
    // Does by hand the wiring that the view expects to find: each pointer it uses is set before
    // the first frame runs at the end.
    OlderLeaderboardScreen() {
        engine::GameObject& root = engine::GameObject::create("OlderLeaderboard");
        root.addComponent<engine::Canvas>();
        engine::GameObject& object = root.addUiChild("View");
        view = &object.addComponent<LeaderBoardView>();
        engine::GameObject& container = object.addUiChild("Container");
        engine::GameObject& templ = container.addUiChild("Row");
        auto& item = templ.addComponent<LeaderBoardItemView>();
        item.rankText = &templ.addUiChild("Rank").addComponent<engine::Text>();
        item.nameText = &templ.addUiChild("Name").addComponent<engine::Text>();
        item.runsOrWicketsText = &templ.addUiChild("RunsOrWickets").addComponent<engine::Text>();
        item.SendFriendRequestButton = &templ.addUiChild("AddFriend").addComponent<engine::Button>();
        // The template stays inactive and is the container's first child. Rows follow it, so index
        // 1 is the first real row.
        templ.setActive(false);
        view->itemContainer = &container;
        view->leaderBoardItemViewTemplate = &item;
        engine::GameObject& panel = object.addUiChild("PlayerRank");
        own = &panel.addComponent<LeaderBoardItemView>();
        own->rankText = &panel.addUiChild("Rank").addComponent<engine::Text>();
        view->PlayerRank = &panel;
        view->playerRankRow = own;
        // The loop runs over the addresses of the view's pointers, so each assignment stores a new
        // object in the view itself. Iterating over the pointers by value would leave the view's
        // members unset.
        for (auto* column : {&view->winsColumn, &view->drawsColumn, &view->lossesColumn, &view->pointsColumn,
                             &view->matchCountColumn, &view->matchesColumn, &view->runsOrWicketsColumn,
                             &view->ballsColumn, &view->addFriendColumn}) {
            *column = &object.addUiChild("Column");
        }
        view->runsOrWicketsLabel = &object.addUiChild("RunsOrWicketsLabel").addComponent<engine::Text>();
        view->loadingPanel = &object.addUiChild("Loading");
        engine::GameObject& home = object.addUiChild("Home");
        view->homeButton = &home.addComponent<engine::Button>();
        // The identity the rows are compared with. Its mixed case lets "me@x" and "ME@x" both
        // prove that case is ignored.
        runtime.preferences().setString("UserEmail", "Me@X");
        runtime.preferences().setInt("IsSpinner", 2);
        frames(1);
    }
    std::vector<std::string> listed() {
        std::vector<std::string> names;
        for (const auto& item : view->itemViews) names.push_back(item->leaderBoardInfo.Username());
        return names;
    }
    // Counts the active rows, adding each flag as 0 or 1. It starts at index 1 to pass over the
    // template.
    int revealed() {
        int n = 0;
        for (std::size_t i = 1; i < view->itemContainer->childCount(); ++i) n += view->itemContainer->child(i).activeSelf();
        return n;
    }
    // Both point into the scene, which owns the objects, and are set in the constructor.
    LeaderBoardView* view = nullptr;
    LeaderBoardItemView* own = nullptr;
};

TEST_F(OlderLeaderboardScreen, ThePlayersRowBelowTheTopThreeFillsItsPanelAndARowInvitesByAddress) {
    // Rank 2 is within the top three, so the player's row stays in the list and the panel stays
    // hidden.
    view->ShowLeaderboardView({row("a", 1, "a@x"), row("me", 2, "me@x"), row("b", 3, "b@x")}, "XPLB");
    EXPECT_EQ(listed(), (std::vector<std::string>{"a", "me", "b"}));
    EXPECT_FALSE(view->PlayerRank->activeSelf());
    // Rank 7 is below the top three: the row leaves the list and fills the panel. This second call
    // also has to remove the three rows of the first, or the child count below would be 7 and not
    // 4.
    view->ShowLeaderboardView({row("a", 1, "a@x"), row("b", 2, "b@x"), row("c", 3, "c@x"), row("me", 7, "ME@x")}, "XPLB");
    EXPECT_EQ(listed(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(view->PlayerRank->activeSelf());
    EXPECT_EQ(own->rankText->text(), "7");
    // The container holds the template and this board's rows only.
    EXPECT_EQ(view->itemContainer->childCount(), 4u);
    EXPECT_FLOAT_EQ(view->itemContainer->transform().localPosition().y, 570.f);

    auto signal = std::make_shared<LeaderBoardFriendRequestSignal>();
    // Declared before the listener, which holds a reference to it, so it is destroyed after the
    // listener.
    std::vector<std::string> invited;
    auto listener = signal->scoped([&](const std::string& address) { invited.push_back(address); });
    own->sendFriendRequestSignal = signal;
    // The invitation uses the row set last, so each click needs its InitializeLeaderBoard first.
    // "Bob@X" goes out as "bob@x"; Carl has no address, so his name is sent as written.
    own->InitializeLeaderBoard(row("Bob", 5, "Bob@X"));
    own->OnSendFriendRequest();
    own->InitializeLeaderBoard(row("Carl", 5, ""));
    own->OnSendFriendRequest();
    EXPECT_EQ(invited, (std::vector<std::string>{"bob@x", "Carl"}));
}

TEST_F(OlderLeaderboardScreen, RowsAreRevealedOneEveryTenthOfASecond) {
    view->ShowLeaderboardView({row("a", 1, "a@x"), row("b", 2, "b@x"), row("c", 3, "c@x")}, "XPLB");
    EXPECT_EQ(revealed(), 1);  // the first at once
    // The waits are counted in frames: these seven pass the first tenth of a second but not yet
    // the second.
    frames(7);
    EXPECT_EQ(revealed(), 2);
    frames(14);
    EXPECT_EQ(revealed(), 3);
    // After the last row the index is back at 1, the first child behind the template, ready for
    // the next board.
    EXPECT_EQ(view->childIndex, 1);
}

TEST_F(OlderLeaderboardScreen, EachBoardCodeShowsItsColumns) {
    struct Case {
        std::string code;
        // results stands for the wins and points columns and, reversed, for the balls column;
        // exactly one of these two groups is shown for each code.
        bool results, matches;
        std::string label;
        bool addFriend;
    };
    const std::vector<Case> cases{{"XPLB", true, false, "", false},
                                  {"HonorOriginalLB", true, false, "", false},
                                  {"MostRunsLB", false, true, "RUNS", false},
                                  {"MostWicketsLB", false, true, "WICKETS", false},
                                  {"HighScoreLB", false, false, "RUNS", true}};
    // One view shows all five boards in turn, so a column that the previous board switched on must
    // be switched off again.
    for (const auto& c : cases) {
        // Cleared first because the XP and honor boards are expected to leave no label. Without
        // this an empty label could not be told from one left by an earlier board.
        view->runsOrWicketsLabel->setText("");
        view->ShowLeaderboardView({row("a", 1, "a@x", c.code), row("me", 2, "me@x", c.code)}, c.code);
        EXPECT_EQ(view->winsColumn->activeSelf(), c.results) << c.code;
        EXPECT_EQ(view->pointsColumn->activeSelf(), c.results) << c.code;
        EXPECT_EQ(view->ballsColumn->activeSelf(), !c.results) << c.code;
        EXPECT_EQ(view->matchesColumn->activeSelf(), c.matches) << c.code;
        EXPECT_EQ(view->runsOrWicketsLabel->text(), c.label) << c.code;
        EXPECT_EQ(view->addFriendColumn->activeSelf(), c.addFriend) << c.code;
        // Rank 2 keeps the player's row in the list, so the second item is the own row whose
        // button must stay hidden, even on the high-score board.
        ASSERT_EQ(view->itemViews.size(), 2u);
        EXPECT_EQ(view->itemViews[0]->SendFriendRequestButton->gameObject().activeSelf(), c.addFriend) << c.code;
        EXPECT_FALSE(view->itemViews[1]->SendFriendRequestButton->gameObject().activeSelf()) << "never on the own row";
    }
}

TEST_F(OlderLeaderboardScreen, ItLogsItsViewAndTheBackKeyActsAsHomeOnceABoardShows) {
    // The event is there although no board has been shown: the constructor's single frame was
    // enough to log it.
    const auto& events = get<device::Device>()->analytics.events();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const auto& e) { return e.name == "Leaderboard_views"; }));
    engine::Canvas& canvas = *view->canvas();
    // One full key press. The frame after keyDown lets the view see the key, and the release with
    // its own frame makes the next call count as a new press.
    const auto back = [&] {
        runtime.input().keyDown(engine::Key::Back);
        frames(1);
        runtime.input().keyUp(engine::Key::Back);
        frames(1);
    };
    back();  // still loading: the key does nothing
    EXPECT_TRUE(canvas.enabled());
    view->ShowLeaderboardView({row("a", 1, "a@x")}, "XPLB");
    // The same press now acts because a board is on display. The canvas is switched off and not
    // destroyed, so the reference taken above is still valid for the check.
    back();
    EXPECT_FALSE(canvas.enabled());
}

}  // namespace
