// The rows of a board answer: which record a board code reads its entries into, the wire keys of each
// record, the player's own rows, and the older screen's parser.

#include <gtest/gtest.h>

#include "leaderboard/LeaderBoardRecords.h"
#include "leaderboard/LeaderboardRows.h"

namespace {

using namespace com::tarnwickgames::leaderboard::v2;
using com::tarnwickgames::data::PlayerMetaData;
using nlohmann::json;

// The defaults matter to the callers: "ada_bat" is the name used as the player's key when the
// e-mail is empty, and "Gully" is the level whose board code the reader accepts. So player("")
// makes a player who can be found by user name alone.
PlayerMetaData player(std::string email, std::string userName = "ada_bat", std::string level = "Gully") {
    PlayerMetaData meta;
    meta.email = std::move(email);
    meta.userName = std::move(userName);
    meta.playerLevel = std::move(level);
    return meta;
}

// Builds one wire entry. The id and the name are derived from the rank, so entry("bob@x", 1)
// carries "id-1" and "Name1", and a row can be recognised by its rank alone. The fields in extra
// are merged last and replace fields of the same key.
json entry(const std::string& email, int rank, json extra = json::object()) {
    json e = {{"userId", "id-" + std::to_string(rank)}, {"userName", "Name" + std::to_string(rank)},
              {"SUPPLEMENTAL-emailId", email}, {"SUPPLEMENTAL-profileIcon", "avatar_02"}, {"rank", rank}};
    // update throws on an argument that is not an object. The cases for codes without rows pass a
    // null extra, and the guard leaves their entries with the common fields only.
    if (extra.is_object()) e.update(extra);
    return e;
}

TEST(LeaderboardRows, TheBoardCodeChoosesTheRowRecordAndItsWireKeys) {
    struct Case {
        std::string code;
        // Empty when the code has no row record. Such a case has no check function either, so the
        // loop must leave it before calling check.
        std::optional<LeaderboardKind> kind;
        json entry;
        std::function<void(const BaseLeaderboard&)> check;
    };
    // Two cases carry a decoy of 99 under the other board's wins key. XPLB must read
    // "SUPPLEMENTAL-wins" and get 3, HonorOriginalLB must read "MAX-wins" and get 4; a 99 in the
    // result means the two keys were mixed up.
    const std::vector<Case> cases{
        {"XPLB", LeaderboardKind::XP,
         {{"MAX-xpValue", 250000}, {"SUPPLEMENTAL-wins", 3}, {"SUPPLEMENTAL-loses", 2}, {"SUPPLEMENTAL-draws", 1},
          {"MAX-wins", 99}},
         [](const BaseLeaderboard& r) {
             // The cast is to a reference, so a row of the wrong record type throws std::bad_cast
             // and fails the test instead of reading unrelated fields.
             const auto& x = dynamic_cast<const XPLeaderboard&>(r);
             EXPECT_EQ(x.xp, 250000u);
             EXPECT_EQ(x.wins, 3u);  // the XP board's wins are "SUPPLEMENTAL-wins"
             EXPECT_EQ(x.loses, 2u);
             EXPECT_EQ(x.draws, 1u);
         }},
        {"HonorOriginalLB", LeaderboardKind::Honor,
         {{"MAX-wins", 4}, {"SUPPLEMENTAL-wins", 99}, {"LAST-honorValue", 70}, {"SUPPLEMENTAL-draws", 5}},
         [](const BaseLeaderboard& r) {
             const auto& h = dynamic_cast<const HonorLeaderBoard&>(r);
             EXPECT_EQ(h.wins, 4u);
             EXPECT_EQ(h.honor, 70u);
             EXPECT_EQ(h.draws, 5u);
             EXPECT_EQ(h.loses, 0u);  // missing
         }},
        {"MostRunsLB", LeaderboardKind::MostRuns, {{"SUM-matches", 7}, {"SUM-runs", 300}, {"SUM-balls", 150}},
         [](const BaseLeaderboard& r) {
             const auto& m = dynamic_cast<const MostRunsLeaderboard&>(r);
             EXPECT_EQ(std::tie(m.matches, m.runs, m.balls), std::make_tuple(7u, 300u, 150u));
         }},
        {"MostWicketsLB", LeaderboardKind::MostWickets, {{"SUM-matches", 7}, {"SUM-wickets", 9}, {"SUM-balls", 80}},
         [](const BaseLeaderboard& r) {
             const auto& m = dynamic_cast<const MostWicketsLeaderboard&>(r);
             EXPECT_EQ(std::tie(m.matches, m.wickets, m.balls), std::make_tuple(7u, 9u, 80u));
         }},
        {"HighScoreLB", LeaderboardKind::HighScore, {{"MAX-runs", 64}, {"MAX-balls", "12"}},
         [](const BaseLeaderboard& r) {
             const auto& h = dynamic_cast<const HighScoreLeaderboard&>(r);
             EXPECT_EQ(h.maxRuns, 64u);
             EXPECT_EQ(h.maxBalls, 0u);  // a text where a number belongs reads as missing
         }},
        {"PLAYER_LEVEL_LB.playerLevel.Gully", LeaderboardKind::PlayerLevel,
         {{"xp", 3100}, {"emailId", "Bob@X"}, {"profileIcon", "default"}, {"playerLevel", "Gully"}},
         [](const BaseLeaderboard& r) {
             // A level row holds two addresses. The plain "emailId" goes to playeremailId with its
             // case kept, "Bob@X", while "SUPPLEMENTAL-emailId" still fills the common emailId
             // with "bob@x", as the loop below checks.
             const auto& p = dynamic_cast<const PLAYERLEVELLeaderboard&>(r);
             EXPECT_EQ(p.xp, 3100u);
             EXPECT_EQ(p.playeremailId, "Bob@X");
             EXPECT_EQ(p.playerprofileIcon, "default");
             EXPECT_EQ(p.playerLevel, "Gully");
         }},
        // Another level's board, and a board the list may name, have no rows.
        {"PLAYER_LEVEL_LB.playerLevel.Club", std::nullopt, {}, nullptr},
        {"HonorLB", std::nullopt, {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The level board's code is matched against the player's own level: for a "Gully" player
        // the code ending in "Gully" has a kind and the one ending in "Club" has none.
        EXPECT_EQ(kindOfBoard(c.code, "Gully"), c.kind);
        // The single entry stands in "first" and "data" is empty, so no own row can be appended
        // and a known code must give exactly one row.
        const json answer = {{"first", {entry("bob@x", 1, c.entry)}}, {"data", json::array()}};
        const LeaderboardRows rows = readLeaderboardAnswer(answer, c.code, player("ada@x"));
        // The answer does hold an entry here, so an empty result shows that the code was refused,
        // not that there was nothing to read.
        if (!c.kind) {
            EXPECT_TRUE(rows.empty());
            continue;
        }
        // Stops the test before rows[0] is touched on an empty result; the cases after a failing
        // one are then not run.
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]->kind(), *c.kind);
        EXPECT_EQ(rows[0]->userName, "Name1");
        EXPECT_EQ(rows[0]->emailId, "bob@x");
        EXPECT_EQ(rows[0]->profileIcon, "avatar_02");
        EXPECT_EQ(rows[0]->rank, 1);
        c.check(*rows[0]);
    }
}

// The ranks alone describe the result, since they show order, omissions and repeats at once. The
// board code stays the same in each case, so only the choice of rows varies.
TEST(LeaderboardRows, TopRowsComeFromFirstOrElseDataAndThePlayersRowsBelowTheTopThreeFollow) {
    struct Case {
        const char* name;
        json answer;
        PlayerMetaData player;
        std::vector<int> ranks;  // of the rows, in order
    };
    // The player's entry is fourth here. In the first case "first" gives 1, 2, 3, 4, and "data"
    // then adds only its entry of rank 4, because ranks 3 and 5 belong to other addresses. "ADA@x"
    // and "Ada@X" count as the same player.
    const json top = {entry("a@x", 1), entry("b@x", 2), entry("c@x", 3), entry("ada@x", 4)};
    // A player in the top three is not repeated: with b@x at rank 2 in both lists the result stays
    // 1, 2, 3, 4. An empty "first" does not lose the player, whose entry of rank 9 comes from
    // "data" and appears once.
    const std::vector<Case> cases{
        // Ranked 4: inside the top rows and once more at the end.
        {"around me", {{"first", top}, {"data", {entry("c@x", 3), entry("ADA@x", 4), entry("d@x", 5)}}},
         player("Ada@X"), {1, 2, 3, 4, 4}},
        // The leaderboard-data fallback: "data" is the top, no "first".
        {"no entry", {{"data", top}}, player("zed@x"), {1, 2, 3, 4}},
        {"ranked in the top three", {{"first", top}, {"data", {entry("b@x", 2)}}}, player("b@x"), {1, 2, 3, 4}},
        {"first empty", {{"first", json::array()}, {"data", {entry("ada@x", 9)}}}, player("ada@x"), {9}},
        // Without an e-mail the user name is the key; an entry without a rank is not the player's.
        {"by user name", {{"first", json::array()}, {"data", {entry("ada_bat", 7), json{{"SUPPLEMENTAL-emailId", "ada_bat"}}}}},
         player(""), {7}},
        {"empty board", {{"first", json::array()}, {"data", json::array()}}, player("ada@x"), {}},
        {"not an object", json::array(), player("ada@x"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> ranks;
        // An answer that is not an object, such as the bare array of the last case, must give an
        // empty list here and not throw.
        for (const auto& row : readLeaderboardAnswer(c.answer, "XPLB", c.player)) ranks.push_back(row->rank);
        EXPECT_EQ(ranks, c.ranks);
    }
}

// rowAddress gives the address in lower case, and isOwnRow compares without regard to case, so a
// row sent as "Bob@X" is invited as "bob@x" and is recognised by the key "BOB@x".
TEST(LeaderboardRows, TheOwnRowAndTheInvitationAddressUseOneIdentity) {
    PLAYERLEVELLeaderboard level;
    level.userName = "Bob";
    level.playeremailId = "Bob@X";
    EXPECT_EQ(rowAddress(level), "bob@x");  // a level row without "SUPPLEMENTAL-emailId" uses its "emailId"
    EXPECT_TRUE(isOwnRow(level, "BOB@x"));
    // Without either address the level row falls back to its user name. The name is returned as
    // written, "Bob", and not put in lower case as an address is.
    level.playeremailId.reset();
    EXPECT_EQ(rowAddress(level), "Bob");  // then its user name
    XPLeaderboard xp;
    xp.userName = "Bob";
    EXPECT_EQ(rowAddress(xp), std::nullopt);  // other rows without an address invite nobody
    xp.emailId = "Ada@X";
    EXPECT_TRUE(isOwnRow(xp, "ada@x"));
    EXPECT_FALSE(isOwnRow(xp, "Bob"));  // the shown name is not the player's identity
    // A row without an address and a player without a key are two missing identities, not one
    // shared identity. If they matched, each row without an address would be taken for the
    // player's own.
    EXPECT_FALSE(isOwnRow(XPLeaderboard{}, ""));
    // The key is the e-mail unless that is empty, then the user name. It keeps the case it was
    // stored in, so code that uses it has to compare without regard to case.
    EXPECT_EQ(playerKey(player("")), "ada_bat");
    EXPECT_EQ(playerKey(player("Ada@X")), "Ada@X");
}

TEST(LeaderboardRows, TheBoardListSkipsMalformedEntries) {
    // Three elements: a full board, a bare number and a board with only a name. The number is
    // dropped and the other two keep their order, which gives two boards.
    const json script = {{"leaderboards", {{{"name", "XP"}, {"description", "d"}, {"shortCode", "XPLB"}}, 5, {{"name", "N"}}}}};
    const auto list = LeaderboardCategoryList::fromJson(script);
    ASSERT_EQ(list.leaderboards.size(), 2u);
    EXPECT_EQ(list.leaderboards[0].shortCode, "XPLB");
    // A missing short code reads as an empty string and does not remove the board, so code that
    // walks the list can meet a board without a code.
    EXPECT_EQ(list.leaderboards[1].shortCode, "");
    // A script without "leaderboards" and a null script both give an empty list instead of an
    // exception.
    EXPECT_TRUE(LeaderboardCategoryList::fromJson(json::object()).leaderboards.empty());
    EXPECT_TRUE(LeaderboardCategoryList::fromJson(nullptr).leaderboards.empty());
}

TEST(OlderLeaderboard, TheParserReadsEachCodeWithItsDefaults) {
    using com::tarnwickgames::leaderboard::readOlderAnswer;
    using com::tarnwickgames::leaderboard::readOlderEntry;
    // On the XP board the match count is not sent but summed: 2 wins + 1 draw + 3 losses = 6.
    const auto xp = readOlderEntry(entry("a@x", 1, {{"SUPPLEMENTAL-wins", 2}, {"SUPPLEMENTAL-draws", 1},
                                                    {"SUPPLEMENTAL-loses", 3}}), "XPLB");
    EXPECT_EQ(std::make_tuple(xp.WinCount(), xp.DrawCount(), xp.LossCount(), xp.MatchCount(), xp.Points()),
              std::make_tuple(2, 1, 3, 6, 0));  // no "MAX-xpValue": 0 points
    // Draws and losses are missing here and count as zero, so the sum is the 4 wins. The points
    // come from "LAST-honorValue".
    const auto honor = readOlderEntry(entry("a@x", 1, {{"MAX-wins", 4}, {"LAST-honorValue", 40}}), "HonorOriginalLB");
    EXPECT_EQ(std::make_tuple(honor.WinCount(), honor.MatchCount(), honor.Points()), std::make_tuple(4, 4, 40));
    // This board sends its match count, which is taken as it is. The wickets are not part of its
    // entry and stay 0.
    const auto runs = readOlderEntry(entry("a@x", 1, {{"SUM-matches", 3}, {"SUM-runs", 30}, {"SUM-balls", 20}}), "MostRunsLB");
    EXPECT_EQ(std::make_tuple(runs.MatchCount(), runs.Runs(), runs.Wickets(), runs.Balls()), std::make_tuple(3, 30, 0, 20));
    const auto wickets = readOlderEntry(entry("a@x", 1, {{"SUM-wickets", 5}}), "MostWicketsLB");
    EXPECT_EQ(std::make_tuple(wickets.Wickets(), wickets.Runs()), std::make_tuple(5, 0));
    const auto high = readOlderEntry(entry("a@x", 1, {{"MAX-runs", 50}}), "HighScoreLB");
    EXPECT_EQ(std::make_tuple(high.Runs(), high.Balls()), std::make_tuple(50, 6));  // no "MAX-balls": 6
    EXPECT_EQ(high.Username(), "Name1");
    EXPECT_EQ(high.EmailId(), "a@x");
    EXPECT_EQ(high.PlayerIcon(), "avatar_02");
    EXPECT_EQ(high.ShortCode(), "HighScoreLB");

    // There is no "first", so "data" supplies the top rows, ranks 1, 3 and 5. The player's entry
    // of rank 5 is then added once more, while the one of rank 3 is inside the top three and is
    // not: 3 + 1 = 4 rows.
    const json answer = {{"data", {entry("a@x", 1), entry("me@x", 3), entry("me@x", 5)}}};
    const auto rows = readOlderAnswer(answer, "XPLB", "me@x");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 4u);  // the three top entries, then the player's below the top three
    EXPECT_EQ(rows->back().Rank(), 5);
    // With an empty "data" the older parser gives no value at all, even though "first" holds an
    // entry. readLeaderboardAnswer differs: it returns the row of "first" for an answer of this
    // shape.
    EXPECT_FALSE(readOlderAnswer({{"first", {entry("a@x", 1)}}, {"data", json::array()}}, "XPLB", "me@x"));
}

}  // namespace
