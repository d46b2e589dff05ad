// The older leaderboard screen's list choice, its own-row panel and a row's invitation address.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "leaderboard/LeaderBoardView.h"

namespace {

using namespace com::tarnwickgames::leaderboard::v2;
using com::tarnwickgames::leaderboard::LeaderBoard;
using com::tarnwickgames::leaderboard::LeaderBoardList;

LeaderBoardList board(const std::string& code) { return {"d", code + " name", code}; }

LeaderBoard row(const std::string& name, int rank, const std::string& email, const std::string& code = "XPLB") {
    return LeaderBoard(name, rank, "default", 3, 1, 1, 1, 40, code, email, 0, 0, 0);
}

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
        EXPECT_EQ(choice.chosen ? std::optional<std::string>(choice.chosen->ShortCode()) : std::nullopt, c.chosen);
        EXPECT_EQ(choice.dropdownIndex, c.index);
    }
}

class OlderLeaderboardScreen : public ::testing::Test {
protected:
    engine::Runtime runtime;
};

TEST_F(OlderLeaderboardScreen, ThePlayersRowBelowTheTopThreeFillsItsPanelAndARowInvitesByAddress) {
    engine::GameObject& object = engine::GameObject::create("OlderLeaderboard");
    auto& view = object.addComponent<LeaderBoardView>();
    engine::GameObject& panel = engine::GameObject::create("PlayerRank", &object);
    auto& own = panel.addComponent<LeaderBoardItemView>();
    own.rankText = &engine::GameObject::create("Rank", &panel).addComponent<engine::Text>();
    view.PlayerRank = &panel;
    view.playerRankRow = &own;
    view.playerEmail = "Me@X";
    std::vector<std::string> listed;
    view.addRow = [&](const LeaderBoard& r) { listed.push_back(r.Username()); };
    view.ShowLeaderboardView({row("a", 1, "a@x"), row("me", 2, "me@x"), row("b", 3, "b@x")}, "XPLB");
    EXPECT_EQ(listed, (std::vector<std::string>{"a", "me", "b"}));
    EXPECT_FALSE(panel.activeSelf());
    listed.clear();
    view.ShowLeaderboardView({row("a", 1, "a@x"), row("b", 2, "b@x"), row("c", 3, "c@x"), row("me", 7, "ME@x")}, "XPLB");
    EXPECT_EQ(listed, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(own.rankText->text(), "7");

    auto signal = std::make_shared<LeaderBoardFriendRequestSignal>();
    std::vector<std::string> invited;
    auto listener = signal->scoped([&](const std::string& address) { invited.push_back(address); });
    own.sendFriendRequestSignal = signal;
    own.InitializeLeaderBoard(row("Bob", 5, "Bob@X"));
    own.OnSendFriendRequest();
    own.InitializeLeaderBoard(row("Carl", 5, ""));
    own.OnSendFriendRequest();
    EXPECT_EQ(invited, (std::vector<std::string>{"bob@x", "Carl"}));
}

}  // namespace
