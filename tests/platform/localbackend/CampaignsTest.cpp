// The embedded backend's campaigns: the list a new player sees, unlocking in order for coins, the
// refusals, the reward of a won match paid once, and progress kept over a restart.

#include <gtest/gtest.h>

#include <string>

#include "BackendFixture.h"
#include "localbackend/Campaigns.h"

namespace {

using nlohmann::json;

// Lists and unlocks campaign matches through a client, but settles their results by calling the
// server's function directly, so no match is played. The path is list, unlock for a price, settle
// as won, then unlock the next. Coins are read from the server's state to check each price and
// reward. All steps work on the one player registered in SetUp.
class Campaigns : public BackendFixture {
protected:
    void SetUp() override {
        startClient();
        registerAccount("ann", "ann-pass-1");
        playerId = server->state()["accounts"]["ann"]["userId"];
    }
    json campaigns() {
        const auto answer = call(backend::Request::event("CampaignsList").with("gameCode", "Cricket"));
        EXPECT_FALSE(answer.hasErrors());
        return answer.scriptData().value()["campaigns"];
    }
    // Errors are not checked here: a refusal is a normal answer, told by its "Response" and
    // "Message".
    json unlock(const std::string& campaignId, const std::string& matchId) {
        return call(backend::Request::event("CampaignMatchUnlock")
                        .with("matchId", matchId)
                        .with("campaignId", campaignId)
                        .with("gameCode", "Cricket"))
            .scriptData()
            .value();
    }
    int coins() { return server->state()["players"][playerId]["coins"].get<int>(); }
    // Settles a finished campaign match of `matchId` as the player's win or loss.
    int settle(const std::string& matchId, bool won) {
        // The match id travels as "tournamentId". The result is the number of coins paid, 0 when
        // nothing is due.
        return localbackend::settleCampaignMatch(*server, {{"matchType", "campaign_match"}, {"tournamentId", matchId}},
                                                 playerId, won);
    }
    std::string playerId;
};

TEST_F(Campaigns, ANewPlayerSeesRunningAndComingCampaignsOfFiveLockedChases) {
    const json all = campaigns();
    ASSERT_EQ(all.size(), 3u);
    int running = 0;
    for (const auto& c : all) {
        SCOPED_TRACE(c["campaignId"].get<std::string>());
        // Type 0 marks a running campaign; two of the three are running and the other is still to
        // come.
        running += c["type"] == 0 ? 1 : 0;
        EXPECT_EQ(c["isUnlocked"], c["type"] == 0);
        EXPECT_GT(c["timeLeft"].get<int>(), 0);
        EXPECT_EQ(c["finishedMatches"], 0);
        ASSERT_EQ(c["matches"].size(), 5u);
        for (const auto& m : c["matches"]) {
            // Even in a running campaign the first match starts locked, as it has a price too.
            EXPECT_FALSE(m["unlocked"].get<bool>());
            // A chase is won by passing the score on the card, so 50 runs there would make the
            // target 51.
            EXPECT_EQ(m["target"]["runsToScore"], m["matchScoreCard"]["runsScored"].get<int>() + 1);
            // The lookup by match id alone must agree with the target the player was shown.
            EXPECT_EQ(localbackend::campaignTarget(m["matchesId"]), m["target"]["runsToScore"].get<int>());
            EXPECT_FALSE(m["rewards"]["rewardsArray"].empty());
        }
        EXPECT_EQ(c["matches"][4]["rewards"]["rewardsArray"].size(), 2u) << "the last match also gives a card";
    }
    EXPECT_EQ(running, 2);
}

TEST_F(Campaigns, MatchesUnlockInOrderForTheirPrice) {
    const json first = campaigns()[0];
    const std::string id = first["campaignId"];
    const std::string m1 = first["matches"][0]["matchesId"], m2 = first["matches"][1]["matchesId"];
    const int before = coins();

    struct Step {
        const char* name;
        std::string campaignId, matchId;
        const char* response;
        int paid;
    };
    // The steps build on each other: three refusals that cost nothing, then the first match for 20
    // coins, then the same request again, which succeeds without a second charge.
    for (const Step& s : {Step{"the second before the first is won", id, m2, "failure", 0},
                          Step{"a match of another campaign", "campaign-pike", m1, "failure", 0},
                          Step{"no such match", id, "x-m9", "failure", 0}, Step{"the first", id, m1, "success", 20},
                          Step{"the first again costs nothing", id, m1, "success", 0}}) {
        SCOPED_TRACE(s.name);
        // Taken anew for each step, so that one step's price does not show up in the next.
        const int was = coins();
        const json answer = unlock(s.campaignId, s.matchId);
        EXPECT_EQ(answer["Response"], s.response);
        EXPECT_FALSE(answer.value("Message", "").empty());
        EXPECT_EQ(was - coins(), s.paid);
    }
    EXPECT_EQ(before - coins(), 20);
    EXPECT_TRUE(campaigns()[0]["matches"][0]["unlocked"].get<bool>());
    // An empty result means that the match may be played.
    EXPECT_FALSE(localbackend::campaignMatchRefusal(*server, playerId, m1));
    EXPECT_TRUE(localbackend::campaignMatchRefusal(*server, playerId, m2)) << "locked";

    // The win pays 60 and is what opens the second match.
    EXPECT_EQ(settle(m1, true), 60);
    EXPECT_EQ(unlock(id, m2)["Response"], "success");
    // 20 paid, 60 won and 40 paid for the second match leave the balance where it began.
    EXPECT_EQ(before - coins(), 20 - 60 + 40);

    // With the second match won, order no longer stands in the way, so only the balance can refuse
    // the third.
    settle(m2, true);
    server->state()["players"][playerId]["coins"] = 10;
    EXPECT_EQ(unlock(id, first["matches"][2]["matchesId"])["Response"], "failure") << "10 coins do not pay 60";
    // A refused unlock must not take the coins that are there.
    EXPECT_EQ(coins(), 10);
}

TEST_F(Campaigns, AWonMatchPaysOnceALossNothingAndItIsNotPlayedAgain) {
    const json first = campaigns()[0];
    const std::string m1 = first["matches"][0]["matchesId"];
    // Unlocked before the balance is noted, so the price stays out of the sums below.
    unlock(first["campaignId"], m1);
    const int before = coins();
    // A loss pays nothing and leaves the match open: the win settled next still pays in full.
    EXPECT_EQ(settle(m1, false), 0);
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(settle(m1, true), 60);
    EXPECT_EQ(settle(m1, true), 0) << "paid once";
    EXPECT_EQ(coins(), before + 60);
    EXPECT_TRUE(localbackend::campaignMatchRefusal(*server, playerId, m1)) << "won already";
    EXPECT_EQ(campaigns()[0]["finishedMatches"], 1);
    // The match type decides first of all whether campaign rewards apply; a basic match with the
    // same id gives 0.
    EXPECT_EQ(localbackend::settleCampaignMatch(*server, {{"matchType", "basic_match"}, {"tournamentId", m1}}, playerId, true),
              0);
}

TEST_F(Campaigns, TheLastMatchGivesItsCardAndProgressSurvivesARestart) {
    const json first = campaigns()[0];
    const std::string id = first["campaignId"];
    // Each win is needed before the next unlock, and the rewards help to pay the later prices.
    for (int i = 0; i < 5; ++i) {
        const std::string m = first["matches"][static_cast<std::size_t>(i)]["matchesId"];
        ASSERT_EQ(unlock(id, m)["Response"], "success") << i;
        settle(m, true);
    }
    // The last match has two rewards; the second holds a list of cards, and its first name is the
    // one to look for.
    const std::string cardName = first["matches"][4]["rewards"]["rewardsArray"][1]["value"][0]["name"];
    int owned = 0;
    // Counting by name catches both a card that was not given and one listed twice.
    for (const auto& c : server->state()["players"][playerId]["cards"]) owned += c["name"] == cardName ? 1 : 0;
    EXPECT_EQ(owned, 1);
    const int coinsNow = coins();

    // The client is gone with the old backend, so the player has to log in again before asking for
    // the list.
    startBackend();
    startClient();
    ASSERT_FALSE(login("ann", "ann-pass-1").hasErrors());
    const json again = campaigns()[0];
    EXPECT_EQ(again["finishedMatches"], 5);
    for (const auto& m : again["matches"]) EXPECT_TRUE(m["completed"].get<bool>());
    // Reading finished matches back must not pay their rewards again.
    EXPECT_EQ(coins(), coinsNow);
}

}  // namespace
