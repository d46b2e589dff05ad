/*
 * Checks how the leaderboards rank players and what their requests answer. Players are registered
 * over the client, but their results are written straight into the backend's records, so no match
 * has to be played; the boards are then asked for over the same client and compared by user name.
 * The account registered last is the one signed in, so it is the caller until a test logs in as
 * another. The last test leaves the requests aside and feeds matches to the recorder that builds
 * the career figures the boards read.
 */
#include <gtest/gtest.h>

#include "BackendFixture.h"
#include "localbackend/Leaderboards.h"
#include "localbackend/Profile.h"

namespace {

using nlohmann::json;

class Leaderboards : public BackendFixture {
protected:
    // A login without an account gives null here, and turning null into a string throws, so a
    // mistyped name fails the test at once.
    std::string idOf(const std::string& login) { return server->state()["accounts"][login]["userId"]; }
    json& record(const std::string& login) { return server->state()["players"][idOf(login)]; }

    // Three players who played (ann, bob, cid) and one who never did (dan, signed in last).
    void SetUp() override {
        startClient();
        for (const char* name : {"ann", "bob", "cid", "dan"}) registerAccount(name, std::string(name) + "-pass-1");
        // Keeps the record consistent by adding up the played count: ann's 3 won, 0 lost and 1
        // drawn make 4. The level follows from xp, so ann (30) and cid (20) are Gully and bob (10)
        // is Rookie.
        const auto played = [&](const char* login, int xp, int honor, int won, int lost, int drawn, json career) {
            json& r = record(login);
            r["xp"] = xp;
            r["honor"] = honor;
            r["playerLevel"] = xp >= 20 ? "Gully" : "Rookie";
            r["statistics"] = {{"played", won + lost + drawn}, {"won", won}, {"lost", lost}, {"drawn", drawn}};
            r["careerStats"] = std::move(career);
        };
        played("ann", 30, 5, 3, 0, 1,
               {{"matches", 4}, {"runs", 40}, {"ballsFaced", 20}, {"wickets", 1}, {"ballsBowled", 24},
                {"highScore", 18}, {"highScoreBalls", 6}});
        // These figures tie twice: bob shares the high score 18 with ann but took 9 balls against
        // 6, and shares honor 9 with cid but has 1 win against 2.
        played("bob", 10, 9, 1, 2, 0,
               {{"matches", 3}, {"runs", 55}, {"ballsFaced", 30}, {"wickets", 4}, {"ballsBowled", 18},
                {"highScore", 18}, {"highScoreBalls", 9}});
        played("cid", 20, 9, 2, 1, 0,
               {{"matches", 3}, {"runs", 12}, {"ballsFaced", 9}, {"wickets", 2}, {"ballsBowled", 12},
                {"highScore", 12}, {"highScoreBalls", 4}});
    }

    static std::vector<std::string> names(const json& entries) {
        std::vector<std::string> out;
        for (const auto& e : entries) out.push_back(e.value("userName", "?"));
        return out;
    }
};

TEST_F(Leaderboards, EveryBoardRanksThePlayersWhoPlayedByItsOwnValue) {
    struct Case {
        std::string code;
        std::vector<std::string> order;
        json firstEntry;  // fields of the first entry beside the common ones
    };
    const std::vector<Case> cases{
        {"XPLB", {"ann", "cid", "bob"},
         {{"MAX-xpValue", 30}, {"SUPPLEMENTAL-wins", 3}, {"SUPPLEMENTAL-loses", 0}, {"SUPPLEMENTAL-draws", 1}}},
        // Equal honor: more wins first.
        {"HonorOriginalLB", {"cid", "bob", "ann"},
         {{"LAST-honorValue", 9}, {"MAX-wins", 2}, {"SUPPLEMENTAL-loses", 1}, {"SUPPLEMENTAL-draws", 0}}},
        {"MostRunsLB", {"bob", "ann", "cid"}, {{"SUM-matches", 3}, {"SUM-runs", 55}, {"SUM-balls", 30}}},
        {"MostWicketsLB", {"bob", "cid", "ann"}, {{"SUM-matches", 3}, {"SUM-wickets", 4}, {"SUM-balls", 18}}},
        // Equal high scores: the one made from fewer balls first.
        {"HighScoreLB", {"ann", "bob", "cid"}, {{"MAX-runs", 18}, {"MAX-balls", 6}}},
        {"PLAYER_LEVEL_LB.playerLevel.Gully", {"ann", "cid"},
         {{"xp", 30}, {"emailId", "ann"}, {"profileIcon", "avatar_01"}, {"playerLevel", "Gully"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const auto answer = call(backend::Request::leaderboardData(c.code, 50));
        ASSERT_FALSE(answer.hasErrors());
        const json data = answer.body().value().at("data");
        EXPECT_EQ(names(data), c.order);
        EXPECT_FALSE(answer.body().has("first"));
        // Ranks count up from 1 without sharing: cid and bob have equal honor, yet stand at 1 and
        // 2.
        for (std::size_t i = 0; i < data.size(); ++i) EXPECT_EQ(data[i]["rank"], static_cast<int>(i) + 1);
        const json& first = data.at(0);
        for (const auto& [key, value] : c.firstEntry.items()) EXPECT_EQ(first[key], value) << key;
        EXPECT_EQ(first["SUPPLEMENTAL-emailId"], c.order[0]);
        EXPECT_EQ(first["SUPPLEMENTAL-profileIcon"], "avatar_01");
        EXPECT_EQ(first["userId"], idOf(c.order[0]));
    }
}

TEST_F(Leaderboards, AroundMeAnswersTheTopAndTheEntriesBesideThePlayerOrNoEntry) {
    // dan never played: no entry on any board.
    auto answer = call(backend::Request::aroundMeLeaderboard("XPLB", 1, 50));
    ASSERT_TRUE(answer.hasErrors());
    EXPECT_EQ(answer.errorData().getString("leaderboardShortCode"), "NO_ENTRY");

    ASSERT_FALSE(login("bob", "bob-pass-1").hasErrors());
    // Asks for one entry on either side of the player and for the top two. As third of three, bob
    // has nobody below, so only cid joins bob in the data.
    answer = call(backend::Request::aroundMeLeaderboard("XPLB", 1, 2));
    ASSERT_FALSE(answer.hasErrors());
    EXPECT_EQ(names(answer.body().value().at("first")), (std::vector<std::string>{"ann", "cid"}));
    EXPECT_EQ(names(answer.body().value().at("data")), (std::vector<std::string>{"cid", "bob"}));  // bob is last

    // A code no board has is told apart from a board the player is not on: INVALID here, NO_ENTRY
    // above.
    answer = call(backend::Request::aroundMeLeaderboard("NoSuchLB", 1, 50));
    ASSERT_TRUE(answer.hasErrors());
    EXPECT_EQ(answer.errorData().getString("leaderboardShortCode"), "INVALID");
}

TEST_F(Leaderboards, TheListNamesEveryBoardAndTheLeaderboardsNeedASignedInPlayer) {
    const auto answer = call(backend::Request::listLeaderboards().with("gamecode", "Cricket").with("versionNumber", "1"));
    ASSERT_FALSE(answer.hasErrors());
    std::vector<std::string> codes;
    for (const auto& b : answer.scriptData().value().at("leaderboards")) codes.push_back(b.at("shortCode"));
    // The per-level board asked for above by its composite code is not among the listed ones.
    EXPECT_EQ(codes, (std::vector<std::string>{"XPLB", "HonorOriginalLB", "MostRunsLB", "MostWicketsLB", "HighScoreLB",
                                               "HonorLB"}));

    call(backend::Request::event("Logout"));
    const auto refused = call(backend::Request::leaderboardData("XPLB", 50));
    EXPECT_EQ(refused.errorData().getString("authentication"), "NOTAUTHORIZED");
}

TEST_F(Leaderboards, AMatchKeepsTheBallsOfTheHighestScoreOnly) {
    const std::string ann = idOf("ann");
    // The 18 from SetUp would outdo the scores below, so the career starts from nothing.
    record("ann").erase("careerStats");
    const auto match = [&](int runs, int balls) {
        return json{{"matchType", "practice_match"},
                    {"match", {{"innings", {{{"batter", ann}, {"bowler", "bot-1"}, {"total", runs}, {"balls", balls}}}}}}};
    };
    localbackend::recordMatchStatistics(*server, match(10, 5), ann, "won");
    localbackend::recordMatchStatistics(*server, match(10, 3), ann, "won");  // equal score: the first stays
    localbackend::recordMatchStatistics(*server, match(4, 2), ann, "lost");
    // The 10 from 5 balls stays although a later 10 took only 3; fewer balls decide between
    // players on the board, not between one player's own equal scores.
    const json& stats = record("ann")["careerStats"];
    EXPECT_EQ(stats["highScore"], 10);
    EXPECT_EQ(stats["highScoreBalls"], 5);
    localbackend::recordMatchStatistics(*server, match(0, 1), ann, "lost");
    EXPECT_EQ(record("ann")["careerStats"]["highScore"], 10);
}

}  // namespace
