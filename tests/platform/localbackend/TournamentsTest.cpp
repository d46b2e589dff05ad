/*
 * Plays the tournament events against the local backend as a client would, then checks the answers
 * and the coin balances held in the server's state. The request helpers go through script(), which
 * hands back the script data of the answer. Requests act for the account registered or logged in
 * last, so the order of those calls decides who joins, creates, removes or claims. The standings
 * test is the exception on the input side: it records finished matches on the server directly and
 * reads the result through the leaderboard event.
 */
#include <gtest/gtest.h>

#include "BackendFixture.h"
#include "localbackend/Tournaments.h"

namespace {

using nlohmann::json;

class Tournaments : public BackendFixture {
protected:
    std::string idOf(const std::string& login) { return server->state()["accounts"][login]["userId"]; }
    // Reads the balance from the server's state, not from an answer, so a test can catch an answer
    // that disagrees with what was booked. A player without a coins entry counts as 0.
    int coins(const std::string& login) { return server->state()["players"][idOf(login)].value("coins", 0); }

    // A refusal by the game passes here: it arrives as Response "failure" inside the script data,
    // which the tests check themselves. Only an answer carrying errors fails the expectation.
    json script(backend::Request request) {
        const auto answer = call(std::move(request));
        EXPECT_FALSE(answer.hasErrors());
        return answer.scriptData().value();
    }
    json list() { return script(backend::Request::event("ListTournaments").with("gameName", "Cricket")); }
    // Asks for a new listing at each call, so the entry reflects what earlier requests changed and
    // what the current account may see.
    json listed(const std::string& tid) {
        const json all = list();
        if (!all.contains("tournaments")) ADD_FAILURE() << all.dump();
        for (const auto& t : all.value("tournaments", json::array())) {
            if (t.at("tid") == tid) return t;
        }
        // An unknown tid gives a null value; the at() calls of the tests then throw on it, so a
        // missing tournament can't pass unnoticed.
        return json();
    }
    json join(const std::string& tid, const std::string& password = "") {
        return script(backend::Request::event("NewRegisterPlayerForTournament")
                          .with("gameCode", "Cricket").with("tid", tid).with("password", password));
    }
    json claim(const std::string& tid) {
        return script(backend::Request::event("ClaimForTournamentReward").with("gamecode", "Cricket").with("Tournament_Id", tid));
    }
    // The details travel as JSON text inside a string field, and the quotes in the name check that
    // this nesting survives. The start lies far ahead so that others can still join, and the fee
    // of 10 is what the removal test expects to be taken and given back.
    json create(const std::string& type, const std::string& password) {
        const json details{{"tournamentDetails",
                            {{"name", "Sunday \"Smash\""}, {"startTime", "2099-01-01T10:00:00Z"},
                             {"endTime", "2099-01-01T12:00:00Z"}, {"type", type}, {"password", password},
                             {"maximumPlayers", 8}, {"fee", 10}, {"rewardType", "top5"}, {"isSpectator", false}}}};
        return script(backend::Request::event("PlayerCreateTournament")
                          .with("gameCode", "Cricket").with("tournamentDetails", details.dump()));
    }
};

TEST_F(Tournaments, JoiningPaysTheFeeOnceAndChangesTheState) {
    startClient();
    registerAccount("ann", "ann-pass-1");
    const int before = coins("ann");
    // The type depends on who asks: the same cup shows 3 before ann joins and 1 after.
    EXPECT_EQ(listed("weekend-cup").at("tournamentType"), 3);
    const json joined = join("weekend-cup");
    EXPECT_EQ(joined.at("Response"), "success");
    EXPECT_EQ(joined.at("HUD").at("gold"), before - 50);
    EXPECT_EQ(coins("ann"), before - 50);
    const json again = join("weekend-cup");
    EXPECT_EQ(again.at("Response"), "failure");
    EXPECT_TRUE(again.at("Message").is_array());
    EXPECT_EQ(coins("ann"), before - 50);
    const json t = listed("weekend-cup");
    EXPECT_EQ(t.at("tournamentType"), 1);  // already running
    // Follows the number of entrants: 1 once ann is in, and back to 0 in the removal test below.
    EXPECT_EQ(t.at("minPlayers"), 1);
    EXPECT_EQ(listed("monsoon-masters").at("tournamentType"), 4);
    EXPECT_EQ(join("monsoon-masters").at("Response"), "failure");  // registration not open yet
    EXPECT_EQ(listed("city-derby").at("tournamentType"), 0);
}

TEST_F(Tournaments, OnlyEntrantsStartATournamentsMatch) {
    startClient();
    registerAccount("ann", "ann-pass-1");
    list();  // the schedule is seeded at the first listing
    // The same request is sent before and after joining, so entry is the one thing that can change
    // the outcome.
    const auto ask = [&] {
        return script(backend::Request::event("StartMultiplayerMatch")
                          .with("matchtype", "skill_match").with("gamecode", "Cricket")
                          .with("tournamentId", "weekend-cup").with("isTutorial", std::int64_t{0}));
    };
    const json refused = ask();
    EXPECT_EQ(refused.at("Response"), "failure");
    EXPECT_EQ(refused.at("Message"), "You have not joined this tournament");
    ASSERT_EQ(join("weekend-cup").at("Response"), "success");
    EXPECT_EQ(ask().at("Response"), "success");
}

TEST_F(Tournaments, AFinishedRewardIsClaimedOnceAcrossARestart) {
    startClient();
    registerAccount("ann", "ann-pass-1");
    const int before = coins("ann");
    const json welcome = listed("welcome-cup");
    EXPECT_EQ(welcome.at("tournamentType"), 5);
    EXPECT_EQ(welcome.at("timeLeftForTournamentEnd"), 0);
    // The reward is on offer although ann never joined this cup here; the claim must add exactly
    // these 100 coins.
    EXPECT_EQ(welcome.at("canClaim").at("claimValue"), 100);
    EXPECT_EQ(claim("welcome-cup").at("Response"), "success");
    EXPECT_EQ(coins("ann"), before + 100);
    EXPECT_EQ(claim("welcome-cup").at("Response"), "failure");

    // Ann logs in again instead of registering, so the claimed state and the balance below must
    // come from what was stored.
    startBackend();
    startClient();
    login("ann", "ann-pass-1");
    EXPECT_EQ(listed("welcome-cup").at("tournamentType"), 6);
    EXPECT_EQ(claim("welcome-cup").at("Response"), "failure");
    EXPECT_EQ(coins("ann"), before + 100);
    EXPECT_EQ(claim("weekend-cup").at("Response"), "failure");  // not played, not finished
}

TEST_F(Tournaments, PrivateTournamentsKeepTheirPasswordForTheCreatorAndTheRemovalRight) {
    startClient();
    registerAccount("bob", "bob-pass-1");
    // Ann registers last and is therefore the one who creates the tournament.
    registerAccount("ann", "ann-pass-1");
    const json made = create("userCreatedPrivate", "s3cr3t");
    ASSERT_EQ(made.at("Response"), "success");
    const int code = made.at("tournamentCode");
    EXPECT_GE(code, 10000);
    EXPECT_LE(code, 99999);
    // The tid is built from the code, so 12345 would be listed as "user-12345".
    const std::string tid = "user-" + std::to_string(code);
    EXPECT_EQ(listed(tid).at("password"), "s3cr3t");
    EXPECT_EQ(listed(tid).at("name"), "Sunday \"Smash\"");
    EXPECT_EQ(listed(tid).at("metaData").at("createdBy"), "ann");
    // A private tournament needs a password; an empty one is refused.
    EXPECT_EQ(create("userCreatedPrivate", "").at("Response"), "failure");

    login("bob", "bob-pass-1");
    EXPECT_EQ(listed(tid).at("password"), "");  // only its creator reads it
    EXPECT_TRUE(listed(tid).at("passwordProtected"));
    EXPECT_EQ(join(tid, "wrong").at("Response"), "failure");
    const int bobBefore = coins("bob");
    EXPECT_EQ(join(tid, "s3cr3t").at("Response"), "success");
    EXPECT_EQ(coins("bob"), bobBefore - 10);
    // Names bob whoever is signed in, so the two calls differ only in who asks: bob can't remove
    // even himself, ann can.
    const auto removal = [&] {
        return script(backend::Request::event("RemoveUserFromPlayerCreatedTournament")
                          .with("gameCode", "Cricket").with("tournamentId", tid).with("userName", "bob"));
    };
    EXPECT_EQ(removal().at("Response"), "failure");  // bob is not the creator
    login("ann", "ann-pass-1");
    EXPECT_EQ(removal().at("Response"), "success");
    EXPECT_EQ(coins("bob"), bobBefore);  // the fee goes back
    EXPECT_EQ(listed(tid).at("minPlayers"), 0);
}

TEST_F(Tournaments, StandingsComeFromTheTournamentsMatches) {
    startClient();
    registerAccount("ann", "ann-pass-1");
    join("weekend-cup");
    const std::string ann = idOf("ann");
    // Ann bats first, then bowls to bot-1 and takes a wicket, so each recorded match is worth one
    // wicket to her.
    const auto match = [&](int annRuns, int botRuns) {
        return json{{"matchType", "skill_match"},
                    {"tournamentId", "weekend-cup"},
                    {"match", {{"innings", {{{"batter", ann}, {"bowler", "bot-1"}, {"total", annRuns}, {"balls", 6}},
                                            {{"batter", "bot-1"}, {"bowler", ann}, {"total", botRuns}, {"balls", 6},
                                             {"wicket", true}}}}}}};
    };
    // A call credits just the player it names, so a match is recorded once per side. Ann ends with
    // 20 + 5 = 25 runs and Rusty with 10 + 30 = 40, with one win each.
    localbackend::recordTournamentMatch(*server, match(20, 10), ann, "ann", "won");
    localbackend::recordTournamentMatch(*server, match(20, 10), "bot-1", "Rusty", "lost");
    localbackend::recordTournamentMatch(*server, match(5, 30), "bot-1", "Rusty", "won");
    localbackend::recordTournamentMatch(*server, match(5, 30), ann, "ann", "lost");
    // This player bats in neither innings: the win puts a third row on the board, without runs,
    // behind the other two.
    localbackend::recordTournamentMatch(*server, match(5, 30), "bot-2", "Other", "won");
    localbackend::recordTournamentMatch(*server, json{{"matchType", "practice_match"}, {"tournamentId", "weekend-cup"}},
                                        ann, "ann", "won");  // not a tournament match
    const auto board = [&](const std::string& type) {
        return script(backend::Request::event("TournamentLeaderBoard")
                          .with("gameCode", "Cricket").with("tournamentId", "weekend-cup").with("type", type))
            .at("leaderboard");
    };
    const json overall = board("Overall");
    // Must stop the test on a mismatch, because indexing a const array past its end is undefined.
    ASSERT_EQ(overall.size(), 3u);
    EXPECT_EQ(overall[0].at("playerName"), "Rusty");  // 2 points and 40 runs beat ann's 2 points and 25
    EXPECT_EQ(overall[0].at("rank"), 1);
    EXPECT_EQ(overall[1].at("playerName"), "ann");
    EXPECT_EQ(overall[1].at("wins"), 1);
    EXPECT_EQ(overall[1].at("losses"), 1);
    const json batsmen = board("bestbatsmen");
    EXPECT_EQ(batsmen[0].at("runs"), 40);
    const json bowlers = board("bestbowler");
    EXPECT_EQ(bowlers[0].at("playerName"), "ann");
    // One wicket from each of her two matches.
    EXPECT_EQ(bowlers[0].at("wicketsTaken"), 2);
}

}  // namespace
