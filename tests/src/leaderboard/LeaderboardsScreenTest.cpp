// The leaderboards screen on a scripted backend: the board list and the default board, the
// "NO_ENTRY" fallback, the list and the own-row bar, answers of boards no longer chosen, and
// invitations from a row by a registered player and by a guest.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RootFixture.h"
#include "data/IPlayer.h"
#include "engine/Dropdown.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "leaderboard/LeaderBoardBootStrap.h"
#include "leaderboard/LeaderboardsView.h"

namespace {

using namespace com::tarnwickgames;
using mainmenu::v2::CanvasType;
using nlohmann::json;

// Carries XP and high-score fields together, so one entry serves both boards. The runs follow the
// rank: rank 4 has 40.
json entry(const std::string& email, int rank, int xp = 100) {
    return {{"userId", "id-" + std::to_string(rank)}, {"userName", "Name" + std::to_string(rank)},
            {"SUPPLEMENTAL-emailId", email}, {"SUPPLEMENTAL-profileIcon", "default"}, {"rank", rank},
            {"MAX-xpValue", xp}, {"MAX-runs", 10 * rank}, {"MAX-balls", 6}};
}

// Takes the first count codes, so count must not exceed the six in the array. The order matters to
// the tests: HonorLB stands second, and leaving it out moves each later board up by one index in
// the dropdown.
json boards(int count) {
    const char* codes[] = {"XPLB", "HonorLB", "HonorOriginalLB", "MostRunsLB", "MostWicketsLB", "HighScoreLB"};
    json list = json::array();
    for (int i = 0; i < count; ++i) list.push_back({{"name", std::string(codes[i]) + " name"}, {"description", ""}, {"shortCode", codes[i]}});
    return {{"leaderboards", list}};
}

class LeaderboardsScreen : public testsupport::RootFixture {
protected:
    // The player is filled in before the module is built, so the e-mail and the level "Gully" are
    // in place when the screen first runs. The screen is not open yet; each test opens it.
    LeaderboardsScreen() : RootFixture(true) {
        fillPlayer("STORES_FREE_PLAYER");
        leaderboard::v2::buildLeaderboardModule();
        frames(1);
    }

    void fillPlayer(const std::string& type) {
        // The e-mail has mixed case on purpose. The tests send "ada@x" and "ADA@x" and expect both
        // to be taken for this player.
        get<data::IPlayer>()->fill({{"playerId", "p-1"}, {"email", "Ada@X"}, {"userName", "ada_bat"},
                                    {"playerLevel", "Gully"}, {"icon", "avatar_05"}, {"playerType", type}});
    }

    // Looks the view up by its path on each call and dereferences every step, so it works only
    // after the constructor has built the module.
    leaderboard::v2::LeaderboardsView& view() {
        return *engine::GameObject::find("LeaderBoardBootStrap")
                    ->findChild("LeaderboardsCanvas/LeaderboardsScreen")
                    ->getComponent<leaderboard::v2::LeaderboardsView>();
    }

    // Opens the screen and answers its board list.
    void open(int boardCount) {
        // Opening sends the request for the board list. Its answer makes the screen ask for the
        // default board, so after open() the last request is that one, still unanswered.
        get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(CanvasType::Leaderboard, true);
        ASSERT_EQ(transport->last().kind, backend::RequestKind::ListLeaderboards);
        transport->answerScript(transport->last().id, boards(boardCount));
        frames(2);
    }

    // Answers whatever was sent last, so it has to follow directly on the action whose request is
    // meant. The two frames let the screen take the answer in.
    void answerLast(json body) {
        transport->answer(transport->last().id, std::move(body));
        frames(2);
    }

    // Reads the rows the view lists, after the player's own row has moved to the bar. A view that
    // holds no rows yet gives an empty list.
    std::vector<int> listedRanks() {
        std::vector<int> ranks;
        for (const auto& row : view().baseLeaderboards.value_or(leaderboard::v2::LeaderboardRows{})) ranks.push_back(row->rank);
        return ranks;
    }

    std::string barText(const char* name) {
        return view().m_leaderboardPlayer->gameObject().findChild(name)->getComponent<engine::Text>()->text();
    }
};

TEST_F(LeaderboardsScreen, TheListSkipsHonorLBAndTheDefaultIndexFourFallsBackToTheLevelBoard) {
    // HonorLB is left out and the level board is added at the end. Six listed boards give 5 + 1 =
    // 6 options, and index 4 is HighScoreLB. Three give 2 + 1 = 3, so the last index is 2, the
    // level board.
    struct Case {
        int boards;
        std::string requested;
        std::size_t options;
    };
    // With HonorLB among them: six listed boards are five offered (index 4 is HighScoreLB), three are two.
    for (const Case& c : {Case{6, "HighScoreLB", 6}, Case{3, "PLAYER_LEVEL_LB.playerLevel.Gully", 3}}) {
        SCOPED_TRACE(c.boards);
        // Both rounds run on one transport. Clearing it makes sent().front() the list request of
        // this round and not that of the previous one.
        transport->clearSent();
        open(c.boards);
        const auto& list = transport->sent().front();
        EXPECT_EQ(list.attributes.getString("gamecode"), "Cricket");
        EXPECT_TRUE(list.attributes.getString("versionNumber").has_value());
        const auto& board = transport->last();
        EXPECT_EQ(board.kind, backend::RequestKind::AroundMeLeaderboard);
        EXPECT_EQ(board.shortCode, c.requested);
        // One entry around the player and the first 50 of the board come back in the same answer,
        // as "data" and "first".
        EXPECT_EQ(std::make_pair(board.entryCount, board.includeFirst), std::make_pair(1, 50));
        EXPECT_TRUE(board.durable);
        const auto& options = view().m_dropDown->options();
        ASSERT_EQ(options.size(), c.options);
        EXPECT_EQ(options.back().text, "Gully LeaderBoard");
        EXPECT_EQ(options.front().text, "XPLB name");
        // The dropdown names the board requested: index 4, or the last option when there are fewer.
        EXPECT_EQ(view().m_dropDown->value(), std::min<int>(4, static_cast<int>(c.options) - 1));
    }
}

TEST_F(LeaderboardsScreen, NoEntryAsksForTheBoardsTopAndShowsItsDataRows) {
    open(6);
    // Index 1 is HonorOriginalLB because HonorLB, second in the list, is not offered. Choosing it
    // sends the request that the next line answers.
    view().m_dropDown->choose(1);  // HonorOriginalLB
    // "NO_ENTRY" is the one error here that leads to a second request, for the same board and its
    // top 50.
    answerLast({{"error", {{"leaderboardShortCode", "NO_ENTRY"}}}});
    const auto& fallback = transport->last();
    EXPECT_EQ(fallback.kind, backend::RequestKind::LeaderboardData);
    EXPECT_EQ(std::make_pair(fallback.shortCode, fallback.entryCount), std::make_pair(std::string("HonorOriginalLB"), 50));
    answerLast({{"scriptData", json::object()}, {"data", {entry("a@x", 1), entry("b@x", 2), entry("c@x", 3), entry("d@x", 4)}}});
    EXPECT_EQ(listedRanks(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(view().getDataCount(), 4);
    // None of the four rows has the player's address, so the bar has nothing to show.
    EXPECT_FALSE(view().m_leaderboardPlayer->gameObject().activeSelf());
    EXPECT_TRUE(splashes.size() >= 2 && !splashes.back().show);  // the spinner is off again

    // Any other error fails the request: no fallback, the rows stay.
    view().m_dropDown->choose(2);  // MostRunsLB
    // Counted after the choice has sent its own request, so an equal count below means that the
    // error itself sent nothing.
    const auto sent = transport->sent().size();
    answerLast({{"error", {{"leaderboardShortCode", "BUSY"}}}});
    EXPECT_EQ(transport->sent().size(), sent);
    EXPECT_EQ(view().getDataCount(), 4);
}

TEST_F(LeaderboardsScreen, ThePlayersRowBelowTheTopThreeMovesToTheBarAndABoardWithoutItHidesTheBar) {
    open(6);
    view().m_dropDown->choose(0);  // XPLB
    // Only the player's row has 250750 points; the others keep the default of 100. The bar's
    // "250.75k" can therefore come from no other row.
    json top = {entry("a@x", 1), entry("b@x", 2), entry("c@x", 3), entry("ada@x", 4, 250750), entry("e@x", 5)};
    // The top five and the player's own row make six rows, two of them the player's. Both leave
    // the list, which keeps 1, 2, 3, 5.
    answerLast({{"first", top}, {"data", {entry("c@x", 3), entry("ada@x", 4, 250750), entry("e@x", 5)}}});
    // The player's row (in the top rows and again among the own rows) is shown once, by the bar.
    EXPECT_EQ(listedRanks(), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_TRUE(view().m_leaderboardPlayer->gameObject().activeSelf());
    EXPECT_EQ(barText("PlayerRank/Rank"), "4");
    EXPECT_EQ(barText("Points"), "250.75k");
    EXPECT_EQ(barText("UserName"), "Name4");

    view().m_dropDown->choose(4);  // HighScoreLB: the player is second
    // Rank 2 is inside the top three, so the row stays in the list. The bar was on for the
    // previous board and has to be switched off here, not merely left alone.
    answerLast({{"first", {entry("a@x", 1), entry("ADA@x", 2)}}, {"data", {entry("ADA@x", 2)}}});
    EXPECT_EQ(listedRanks(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(view().m_leaderboardPlayer->gameObject().activeSelf());
}

TEST_F(LeaderboardsScreen, OnlyTheAnswerOfTheBoardChosenLastIsShown) {
    open(6);
    view().m_dropDown->choose(0);
    // The id is copied before the next choice, because last() then gives the newer request.
    const auto xp = transport->last().id;
    view().m_dropDown->choose(2);
    const auto runs = transport->last().id;
    // The answers arrive in reverse order. This one has one row and the late XP answer has two, so
    // both the size and the kind show which of them is on display.
    transport->answer(runs, {{"first", {entry("a@x", 1)}}, {"data", json::array()}});
    frames(2);
    transport->answer(xp, {{"first", {entry("a@x", 1), entry("b@x", 2)}}, {"data", json::array()}});
    frames(2);
    ASSERT_TRUE(view().m_data);
    ASSERT_EQ(view().m_data->size(), 1u);
    EXPECT_EQ(view().m_data->front()->kind(), leaderboard::v2::LeaderboardKind::MostRuns);
}

TEST_F(LeaderboardsScreen, ARegisteredPlayerInvitesFromARowAndAGuestIsPromptedInstead) {
    open(6);
    view().onFriendRequestClick("bob@x");
    const auto& invite = transport->last();
    EXPECT_EQ(invite.eventKey, "InviteFriend");
    EXPECT_EQ(invite.attributes.getString("friendName"), "bob@x");
    // The key is "gameCode" here and "gamecode" in the board list request. Keys are compared
    // exactly, so each request needs its own spelling.
    EXPECT_EQ(invite.attributes.getString("gameCode"), "Cricket");
    transport->answerScript(invite.id, {{"Response", "success"}, {"Message", "Friend request sent to bob@x"}});
    frames(2);
    EXPECT_TRUE(view().m_friendrequestpopup->activeSelf());
    // The popup shows the message of the answer word for word.
    EXPECT_EQ(view().m_friendrequestresponseText->text(), "Friend request sent to bob@x");

    // A guest: the prompt, and nothing sent; it closes by itself.
    view().m_playerType = "STORE_GUEST_PLAYER";
    const auto sent = transport->sent().size();
    view().onFriendRequestClick("bob@x");
    EXPECT_EQ(transport->sent().size(), sent);
    EXPECT_TRUE(view().m_loginPopUp->activeSelf());
    // Long enough for the prompt's own timer to run out without any click.
    frames(240);
    EXPECT_FALSE(view().m_loginPopUp->activeSelf());
}

}  // namespace

namespace {

TEST_F(LeaderboardsScreen, HidingAfterAnotherBoardAsksForTheDefaultBoardAgainAndOtherwiseSendsNothing) {
    open(6);
    auto& canvas = *get<mainmenu::v2::UICanvasTypeSignal>();
    // The default board's request is already among these, so the count shows whether hiding adds
    // another.
    const auto sent = transport->sent().size();
    canvas.dispatch(CanvasType::Leaderboard, false);  // the default board is chosen: nothing goes out
    EXPECT_EQ(transport->sent().size(), sent);
    canvas.dispatch(CanvasType::Leaderboard, true);
    // Showing the screen again asks for the list anew, and that request must be answered before a
    // board is chosen.
    transport->answerScript(transport->last().id, boards(6));
    frames(2);
    // Moves off the default board. Hiding then requests HighScoreLB and puts the dropdown back to
    // 4, so the dropdown and the requested board agree at the next opening.
    view().m_dropDown->choose(0);
    canvas.dispatch(CanvasType::Leaderboard, false);
    EXPECT_EQ(transport->last().shortCode, "HighScoreLB");
    EXPECT_EQ(view().m_dropDown->value(), 4);
    EXPECT_FALSE(view().m_mainPanel->activeSelf());
}

}  // namespace

namespace {

TEST_F(LeaderboardsScreen, TheContextBuildsEverythingItBinds) {
    ioc::Context* context = ioc::contextFor(view().gameObject());
    ASSERT_NE(context, nullptr);
    // validate returns its complaints as texts. Comparing with an empty list, rather than testing
    // empty(), makes a failure print them.
    EXPECT_EQ(context->validate(), std::vector<std::string>{});
}

}  // namespace
