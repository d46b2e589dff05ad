// The embedded backend's daily missions: the day's set drawn from the stored table, progress counted
// from the day's finished matches, each reward paid once, the day rolling over at midnight of the
// backend's clock, and all of it kept over a restart.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "BackendFixture.h"
#include "localbackend/CardCatalogue.h"
#include "localbackend/DailyBonus.h"
#include "localbackend/DailyMissions.h"

namespace {

using nlohmann::json;

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kMidnight = 1'767'571'200;

class DailyMissions : public BackendFixture {
protected:
    // The clock is set last, to 09:00 of a known day. The tests then move it by whole days or up
    // to the last second before midnight.
    void SetUp() override {
        startClient();
        registerAccount("ann", "ann-pass-1");
        playerId = server->state()["accounts"]["ann"]["userId"];
        localbackend::setBackendClock(*server, kMidnight + 9 * 3600);
    }
    // Returns a copy of the day's list as the client would see it, so two calls can be compared
    // with each other. An answer without the list counts as an empty one.
    json missions() {
        const auto answer = call(backend::Request::event("GetDailyMissions"));
        EXPECT_FALSE(answer.hasErrors());
        return answer.scriptData().value().value("missions", json::array());
    }
    // Fetches the list anew on each call, so it shows the progress made since the last one. A name
    // that is not in today's set fails the test, and the empty object returned then gives null for
    // a field looked up on it.
    json mission(const std::string& name) {
        for (const auto& m : missions()) {
            if (m["name"] == name) return m;
        }
        ADD_FAILURE() << "no mission " << name << " today";
        return json::object();
    }
    backend::Response claim(const std::string& name) {
        return call(backend::Request::event("ClaimMissionRewards").with("missionName", name).with("gameName", "Cricket"));
    }
    // A finished match of ann against `opponent`, with ann's batting total and whether she took the wicket.
    void finish(const std::string& result, int runs, bool tookWicket, json extra = json::object(),
                const std::string& opponent = "bot-1") {
        // The player bats in the first innings and bowls in the second. The wicket is therefore
        // stored with the opponent's innings, where the player is the bowler, while the runs come
        // from the first.
        json challenge = {{"players", {{{"id", playerId}}, {{"id", opponent}, {"bot", opponent == "bot-1"}}}},
                          {"match",
                           {{"innings",
                             {{{"batter", playerId}, {"bowler", opponent}, {"total", runs}, {"balls", 6}},
                              {{"batter", opponent}, {"bowler", playerId}, {"total", 3}, {"balls", 2},
                               {"wicket", tookWicket}}}}}}};
        // Merges at the top level, so a case can add matchType or tournamentId beside the players
        // and the match without repeating them.
        challenge.update(extra);
        // Hands the match straight to the counting code with the result as given. No match is
        // played, and the totals above do not have to agree with the result.
        localbackend::recordDailyMissionMatch(*server, challenge, playerId, result);
    }
    // The raw counters as stored, keyed by counter and not by mission name. They can be read even
    // when no mission of the day uses them.
    json progress() { return server->state()["players"][playerId]["dailyMissions"]["progress"]; }
    // A reference into the live state, looked up on each call. Changes made through it reach the
    // backend directly, which the tests use to set coins or to wipe the day's missions.
    json& record() { return server->state()["players"][playerId]; }

    std::string playerId;
};

TEST_F(DailyMissions, TheDaysSetIsTheAlwaysMissionAndThreeDrawnByTheDate) {
    const json today = missions();
    // One fixed mission and three drawn ones make four. The size is asserted first because the
    // next line reads the first entry.
    ASSERT_EQ(today.size(), 4u);
    EXPECT_EQ(today[0]["name"], "dailyMatch");
    for (const auto& m : today) {
        EXPECT_EQ(m["currentValue"], 0) << m;
        EXPECT_EQ(m["canClaim"], false) << m;
        EXPECT_EQ(m["isClaimed"], false) << m;
        EXPECT_GT(m["targetValue"].get<int>(), 0) << m;
        EXPECT_FALSE(m["title"].get<std::string>().empty()) << m;
    }
    // The same day gives the same set; the table is stored.
    EXPECT_EQ(missions(), today);
    EXPECT_TRUE(server->state()["dailyMissionTable"].contains("winACampaignMatch"));

    // A table with one mission only: the next day offers just that one.
    server->state()["dailyMissionTable"] = {
        {"onlyThis", {{"title", "Only"}, {"counter", "matches"}, {"target", 2}, {"always", true},
                      {"rewards", {{"Coins", 7}, {"CrickCoins", 0}, {"xp", 1}}}}}};
    // The day's set is remembered by name and is not drawn again when the table changes. Names the
    // table no longer has are left out, which leaves an empty list and no error.
    EXPECT_TRUE(missions().empty());  // today's set stays, and its missions are gone from the table
    // A new day draws from the table as it is now. With one entry in it the set has one mission
    // and is not filled up to four.
    localbackend::setBackendClock(*server, kMidnight + kDay);
    const json tomorrow = missions();
    ASSERT_EQ(tomorrow.size(), 1u);
    EXPECT_EQ(tomorrow[0]["name"], "onlyThis");
    EXPECT_EQ(tomorrow[0]["targetValue"], 2);
}

TEST_F(DailyMissions, ProgressCountsTheMatchesReallyFinishedToday) {
    // One finished match for each row, with the complete set of counters it must leave behind.
    struct Case {
        const char* what;
        std::string result;
        int runs;
        bool wicket;
        json extra;
        std::string opponent;
        json expected;  // the counters this match adds
    };
    // Counters that would be zero are expected to be absent: the practice loss with 0 runs and no
    // wicket leaves only matches, with no runs entry. The campaign row carries a tournamentId as
    // well, yet it must raise campaignWins and not tournamentMatches.
    const std::vector<Case> cases{
        {"practice win", "won", 24, true, json::object(), "bot-1",
         {{"matches", 1}, {"wins", 1}, {"runs", 24}, {"wickets", 1}}},
        {"practice loss", "lost", 0, false, json::object(), "bot-1", {{"matches", 1}}},
        {"friend win", "won", 10, false, {{"matchType", "friends_match"}}, "p-bob",
         {{"matches", 1}, {"wins", 1}, {"runs", 10}, {"friendMatches", 1}, {"friendWins", 1}, {"uniqueFriends", 1}}},
        {"tournament loss", "lost", 5, false, {{"matchType", "skill_match"}, {"tournamentId", "t-1"}}, "bot-1",
         {{"matches", 1}, {"runs", 5}, {"tournamentMatches", 1}}},
        {"campaign win", "won", 30, false, {{"matchType", "campaign_match"}, {"tournamentId", "c-1"}}, "bot-1",
         {{"matches", 1}, {"wins", 1}, {"runs", 30}, {"campaignWins", 1}}},
    };
    for (const Case& c : cases) {
        // Wipes the day's record, so every row starts from nothing and its expected numbers do not
        // depend on the rows before it.
        record().erase("dailyMissions");
        finish(c.result, c.runs, c.wicket, c.extra, c.opponent);
        // Compares the whole object, so a counter raised by mistake fails the row just as a
        // missing one does.
        EXPECT_EQ(progress(), c.expected) << c.what;
    }
    // Friends count once each, however many matches.
    record().erase("dailyMissions");
    // Bob, Cat and Bob again give three friend matches but two different friends. Counting this
    // needs the opponents already met to be remembered between matches, and the exact comparison
    // above shows that they are not kept among the counters.
    for (const char* friendId : {"p-bob", "p-cat", "p-bob"}) finish("lost", 0, false, {{"matchType", "friends_match"}}, friendId);
    EXPECT_EQ(progress()["uniqueFriends"], 2);
    EXPECT_EQ(progress()["friendMatches"], 3);
}

TEST_F(DailyMissions, CardUnlocksAndPrivateTournamentsCountToo) {
    // A table of these two kinds only, so that the day's set holds both.
    const json rewards = {{"Coins", 100}, {"CrickCoins", 1}, {"xp", 20}};
    server->state()["dailyMissionTable"] = {
        {"unlockCard", {{"title", "Collector"}, {"counter", "cardUnlocks"}, {"target", 1}, {"always", true}, {"rewards", rewards}}},
        {"createAPrivateTournament",
         {{"title", "Host"}, {"counter", "privateTournaments"}, {"target", 1}, {"always", true}, {"rewards", rewards}}}};
    // A set already drawn for a day does not follow a change of the table, so the clock moves on
    // to a day that is drawn from the new one.
    localbackend::setBackendClock(*server, kMidnight + kDay + 60);
    // Enough coins that a price or a fee cannot be the reason for a refusal below.
    record()["coins"] = 100000;

    // A refused unlock counts nothing; an unlock of a card not owned yet counts.
    ASSERT_EQ(call(backend::Request::event("UnlockCard").with("cardName", "no-such-card")).scriptData().getString("Response"),
              "failure");
    // The refused request is checked before the successful one. Otherwise a count of 1 could have
    // come from either of them.
    EXPECT_EQ(mission("unlockCard")["currentValue"], 0);
    std::string unowned;
    // Looks for the first catalogue card whose name is not among ann's cards. Choosing it at run
    // time keeps the test independent of which cards a new account starts with.
    for (const auto& card : localbackend::cardCatalogue()) {
        bool owned = false;
        for (const auto& mine : record()["cards"]) owned = owned || mine.value("name", std::string()) == card.name;
        if (!owned) {
            unowned = card.name;
            break;
        }
    }
    // Without this check an empty name would be sent if ann owned the whole catalogue, and the
    // unlock would fail for a reason that has nothing to do with missions.
    ASSERT_FALSE(unowned.empty());
    ASSERT_EQ(call(backend::Request::event("UnlockCard").with("cardName", unowned)).scriptData().getString("Response"),
              "success");
    // The target is 1, so a single unlock completes the mission and makes it claimable.
    EXPECT_EQ(mission("unlockCard")["canClaim"], true);

    // A public tournament does not count; a private one does.
    for (const char* type : {"userCreatedPublic", "userCreatedPrivate"}) {
        const json details = {{"tournamentDetails",
                               {{"name", "Cup"}, {"startTime", "2099-01-01T10:00:00Z"}, {"endTime", "2099-01-01T12:00:00Z"},
                                {"type", type}, {"password", "pw"}, {"maximumPlayers", 8}, {"fee", 10},
                                {"rewardType", "top5"}, {"isSpectator", false}}}};
        // The details travel as JSON text inside one attribute and not as a nested object, hence
        // the dump.
        const auto created = call(backend::Request::event("PlayerCreateTournament")
                                      .with("gameCode", "Cricket")
                                      .with("tournamentDetails", details.dump()));
        ASSERT_EQ(created.scriptData().getString("Response"), "success") << type;
        // The order matters: the public tournament comes first and must leave 0, then the private
        // one must make it 1. Had the public one counted, the second round would read 2.
        EXPECT_EQ(mission("createAPrivateTournament")["currentValue"], std::string(type) == "userCreatedPrivate" ? 1 : 0)
            << type;
    }
    // The claim shows that the counted tournament really completes the mission and does not merely
    // raise a number.
    EXPECT_EQ(claim("createAPrivateTournament").scriptData().value()["Response"], "success");
}

TEST_F(DailyMissions, AFriendRegisteringWithThePlayersCodeCountsForThePlayer) {
    const std::string code = record()["referralCode"];
    ASSERT_FALSE(code.empty());
    // The rows run one after another against the same day, so counted is a running total and not
    // what the row adds.
    struct Case {
        const char* user;
        std::string code;
        int counted;  // ann's friends joined today after this registration
    };
    std::string lowered = code;
    // std::tolower is undefined for negative values other than EOF, and a plain char may be
    // negative, so each character passes through unsigned char first.
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Bob's code raises the total to 1, Cat's unknown code leaves it there, Dan's lower-case copy
    // raises it to 2 because case does not matter, and Eve's empty code adds nothing.
    for (const Case& c : {Case{"bob", code, 1}, Case{"cat", "NO-SUCH-CODE", 1}, Case{"dan", lowered, 2}, Case{"eve", "", 2}}) {
        // The registration itself must succeed in every row. A wrong or empty code costs the new
        // player nothing and simply credits nobody.
        ASSERT_FALSE(call(backend::Request::registration(c.user, "pass-word-1", c.user)
                              .with("gamecode", "Cricket")
                              .with("redeemcode", c.code)
                              .with("type", "STORES_FREE_PLAYER"))
                         .hasErrors())
            << c.user;
        // Reads ann's counters, not those of the account just made, since playerId stays hers
        // throughout.
        EXPECT_EQ(progress().value("friendsJoined", 0), c.counted) << c.user;
    }
}

TEST_F(DailyMissions, AClaimPaysOnceWhenCompleteAndTheHudCarriesTheNewBalances) {
    const int coins = record()["coins"].get<int>();
    const json before = claim("dailyMatch").scriptData().value();
    // A refused mission claim is an ordinary answer with Response set to failure, unlike a refused
    // daily bonus, which comes back with errors.
    EXPECT_EQ(before["Response"], "failure");  // not played yet
    EXPECT_EQ(record()["coins"].get<int>(), coins);

    // A lost match is enough, because this mission asks for a match played and not for a win.
    finish("lost", 3, false);
    const json daily = mission("dailyMatch");
    ASSERT_EQ(daily["canClaim"], true);
    // The rewards are taken from the offer before the claim, so the payment is checked against
    // what the player was shown and not against fixed amounts.
    const json rewards = daily["rewards"];
    const auto paid = claim("dailyMatch");
    ASSERT_FALSE(paid.hasErrors());
    const json answer = paid.scriptData().value();
    EXPECT_EQ(answer["Response"], "success");
    EXPECT_EQ(answer["claimResponse"]["rewards"], rewards);
    EXPECT_EQ(record()["coins"].get<int>(), coins + rewards["Coins"].get<int>());
    EXPECT_EQ(answer["claimResponse"]["HUD"]["gold"], record()["coins"]);
    // Compared with the reward alone, without a starting balance: a new account has no CrickCoins,
    // so the first payment is the whole balance.
    EXPECT_EQ(answer["claimResponse"]["HUD"]["playerCrickCoins"], rewards["CrickCoins"]);
    EXPECT_EQ(answer["claimResponse"]["HUD"]["xp"], record()["xp"]);

    // A mission already paid and a name that does not exist are refused in the same way, and the
    // balance checked afterwards still holds exactly one reward.
    for (const char* name : {"dailyMatch", "noSuchMission"}) {
        EXPECT_EQ(claim(name).scriptData().value()["Response"], "failure") << name;
    }
    EXPECT_EQ(record()["coins"].get<int>(), coins + rewards["Coins"].get<int>());
    EXPECT_EQ(mission("dailyMatch")["isClaimed"], true);
    // The progress still meets the target after the claim, so canClaim has to take the earlier
    // claim into account and not only the count.
    EXPECT_EQ(mission("dailyMatch")["canClaim"], false);
}

TEST_F(DailyMissions, TheDayRollsOverAtMidnightAndEverythingHoldsOverARestart) {
    finish("won", 12, false);
    ASSERT_EQ(claim("dailyMatch").scriptData().value()["Response"], "success");
    // The new backend has to take both the claim and the count from what was stored. The client is
    // made anew and logs in to the existing account.
    startBackend();
    startClient();
    login("ann", "ann-pass-1");
    EXPECT_EQ(mission("dailyMatch")["isClaimed"], true);  // the same day, after the restart
    EXPECT_EQ(mission("dailyMatch")["currentValue"], 1);

    // One second before midnight the claim still stands, and at midnight both the claimed mark and
    // the count are gone.
    localbackend::setBackendClock(*server, kMidnight + kDay - 1);
    EXPECT_EQ(mission("dailyMatch")["isClaimed"], true);
    localbackend::setBackendClock(*server, kMidnight + kDay);
    const json fresh = mission("dailyMatch");
    EXPECT_EQ(fresh["isClaimed"], false);
    EXPECT_EQ(fresh["currentValue"], 0);
    finish("lost", 0, false);
    // Yesterday's claim must not block today's, so after one more match the same mission pays
    // again.
    EXPECT_EQ(claim("dailyMatch").scriptData().value()["Response"], "success");
}

}  // namespace
