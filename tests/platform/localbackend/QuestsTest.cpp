// The embedded backend's quests: the stored quest table, progress from the player's statistics,
// rewards paid once, and the table and the claims kept over a restart.

#include <gtest/gtest.h>

#include "BackendFixture.h"

namespace {

using nlohmann::json;

// Each test starts with one registered player. record() edits the server's state directly, while
// list(), questNamed() and claim() go through the client as a game would, so a test can set a
// statistic and then see what the backend answers.
class Quests : public BackendFixture {
protected:
    // The client must exist before the registration is sent, and the player's id is known only
    // after it, so it is read back from the account row.
    void SetUp() override {
        startClient();
        registerAccount("ann", "ann-pass-1");
        playerId = server->state()["accounts"]["ann"]["userId"];
    }
    // A reference into the live state: what a test assigns here is what the next request works
    // with.
    json& record() { return server->state()["players"][playerId]; }
    json list() {
        const auto answer = call(backend::Request::event("PlayerQuests").with("gameName", "Cricket"));
        EXPECT_FALSE(answer.hasErrors());
        return answer.scriptData().value()["PlayerQuests"];
    }
    // Fetches a fresh list on each call and gives a JSON null when the quest is not in it, so
    // callers test with is_object() or is_null() before they index.
    json questNamed(const std::string& name) {
        for (const json& q : list()) {
            if (q["questName"] == name) return q;
        }
        return nullptr;
    }
    backend::Response claim(const std::string& id) {
        return call(backend::Request::event("ClaimQuestReward").with("questId", id).with("gameName", "Cricket"));
    }
    std::string playerId;
};

TEST_F(Quests, ProgressFollowsTheStatisticsUpToTheTarget) {
    struct Case {
        json statistics;
        const char* quest;
        int current;
    };
    // Without a statistic the count is 0, 9 matches played are capped at the target of 5, and text
    // where a number belongs counts as 0.
    const std::vector<Case> cases{{json::object(), "FirstMatch", 0},
                                  {{{"played", 3}}, "FiveMatches", 3},
                                  {{{"played", 9}}, "FiveMatches", 5},
                                  {{{"won", 2}}, "ThreeWins", 2},
                                  {{{"runsScored", 49}}, "FiftyRuns", 49},
                                  {{{"played", "many"}}, "FiveMatches", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statistics.dump());
        // Replaces the whole object, so no statistic of the case before is left.
        record()["statistics"] = c.statistics;
        const json q = questNamed(c.quest);
        ASSERT_TRUE(q.is_object());
        EXPECT_EQ(q["currentCount"], c.current);
        EXPECT_EQ(q["isClaimed"], false);
        EXPECT_TRUE(q["questId"].is_string());
        EXPECT_GT(q["maxCount"].get<int>(), 0);
    }
}

TEST_F(Quests, AFinishedQuestPaysItsRewardsOnce) {
    record()["statistics"] = {{"won", 1}, {"played", 1}};
    // The id has to be taken before the claim, because the quest is gone from the list afterwards.
    const std::string id = questNamed("FirstWin")["questId"];
    // The balances from before the claim make the later checks differences, whatever a new player
    // starts with.
    const int coins = record()["coins"].get<int>();
    const int tokens = record()["hintTokens"].get<int>();
    const auto paid = claim(id);
    ASSERT_FALSE(paid.hasErrors());
    const json rewards = paid.scriptData().value()["claimedRewards"];
    ASSERT_EQ(rewards.size(), 2u);
    // The amount is text in the answer, "150", while the balance rises by the number 150.
    EXPECT_EQ(rewards[0], (json{{"Type", "Coin"}, {"Value", "150"}, {"isClaimed", true}, {"isAvailableToClaim", false}}));
    EXPECT_EQ(rewards[1]["Type"], "Token");
    EXPECT_EQ(record()["coins"].get<int>(), coins + 150);
    EXPECT_EQ(record()["hintTokens"].get<int>(), tokens + 1);
    EXPECT_TRUE(questNamed("FirstWin").is_null()) << "a paid quest leaves the list";

    struct Refusal {
        std::string questId;
        const char* reason;
    };
    const std::string unfinished = questNamed("ThreeWins")["questId"];
    // The first id was just paid, one win leaves ThreeWins unfinished, and neither "nope" nor the
    // empty id names a quest.
    for (const Refusal& r : {Refusal{id, "ALREADY_CLAIMED"}, Refusal{unfinished, "NOT_FINISHED"}, Refusal{"nope", "UNKNOWN"},
                             Refusal{"", "UNKNOWN"}}) {
        SCOPED_TRACE(r.questId);
        const auto refused = claim(r.questId);
        ASSERT_TRUE(refused.hasErrors());
        EXPECT_EQ(refused.errorData().getString("questId"), r.reason);
    }
    // None of the four refusals paid anything.
    EXPECT_EQ(record()["coins"].get<int>(), coins + 150);
}

TEST_F(Quests, TheTableAndTheClaimsHoldOverARestart) {
    // A quest table of our own replaces the standard one and is what the next run lists.
    server->state()["quests"] = {{"q-own", {{"questName", "Own"}, {"displayName", "Own quest"}, {"description", "Play"},
                                            {"maxCount", 1}, {"statistic", "played"},
                                            {"rewards", json::array({{{"Type", "Coin"}, {"Value", "7"}}, {{"Type", "Coin"}, {"Value", "x"}}})}}},
                                  {"q-broken", {{"questName", "Broken"}}}};
    // One match meets the maxCount of 1, so "q-own" can be claimed; "x" is no amount, which leaves
    // one of its two rewards.
    record()["statistics"] = {{"played", 1}};
    const auto paid = claim("q-own");
    ASSERT_FALSE(paid.hasErrors());
    EXPECT_EQ(paid.scriptData().value()["claimedRewards"].size(), 1u) << "a reward without an amount is not paid";
    // The new backend knows only what was stored, so the claim refused below shows that the
    // payment was recorded.
    startBackend();
    startClient();
    login("ann", "ann-pass-1");
    EXPECT_TRUE(claim("q-own").hasErrors());
    EXPECT_TRUE(list().empty()) << "the paid quest and the broken entry are not listed";
    EXPECT_TRUE(server->state()["quests"].contains("q-own"));
}

}  // namespace
