// The typed challenge record: read tolerantly, written back without losing what other areas keep.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "localbackend/Challenge.h"

namespace {

using nlohmann::json;

// Converts challenge documents to the typed record and back, without a server or client. The first
// test reads a full document, changes the record and writes it into the same document, which must
// keep the fields the record does not own. The second reads damaged documents: a bad field falls
// back to its default, while a document without a usable player list gives no challenge at all.
TEST(Challenge, ARoundTripKeepsTheMatchAndLeavesOtherFieldsAlone) {
    // In these braces a list of pairs that begin with a string becomes an object and other lists
    // become arrays. The extra pair around the innings therefore makes an array with one object in
    // it.
    json document = {
        {"players", {{{"id", "ann"}, {"name", "Ann"}}, {{"id", "bot-1"}, {"name", "Rusty"}, {"bot", true}}}},
        {"status", "playing"}, {"batter", "ann"}, {"bowler", "bot-1"}, {"tossWinner", "ann"},
        {"hands", {{"ann", {{"handCards", {"bat_cut"}}, {"role", "batting"}}}}}, {"achievementsAnnounced", false},
        {"match",
         {{"started", true}, {"inning", 1}, {"turnCount", 3}, {"nextPlayer", "bot-1"},
          {"innings", {{{"batter", "ann"}, {"bowler", "bot-1"}, {"total", 7}, {"balls", 2}}}},
          {"pending", {{"card", "bowl_line"}, {"level", 2}}},
          {"turnDue", {{"at", 12.5}, {"wallAt", 1.0e9}, {"seat", "ann"}}},
          {"resultsWaiting", {{"ann", {{"kind", 4}, {"body", {{"scriptData", {{"lostByRuns", 3}}}}}}}}}}}};
    auto challenge = localbackend::Challenge::fromJson(document);
    ASSERT_TRUE(challenge);
    EXPECT_EQ(challenge->botId(), "bot-1");
    EXPECT_EQ(challenge->opponentOf("ann"), "bot-1");
    // Stops here on null, as the next line dereferences it. Inning 1 is the entry at index 0.
    ASSERT_NE(challenge->match.current(), nullptr);
    EXPECT_EQ(challenge->match.current()->total, 7);
    ASSERT_TRUE(challenge->match.pending);
    EXPECT_EQ(challenge->match.pending->level, 2);
    ASSERT_TRUE(challenge->match.turnDue);
    EXPECT_EQ(challenge->match.turnDue->seat, "ann");
    EXPECT_EQ(challenge->match.resultsWaiting.at("ann").kind, 4);

    challenge->match.current()->total = 11;
    // An emptied optional has to remove its key on writing; otherwise the old card would come back
    // with the next read.
    challenge->match.pending.reset();
    challenge->writeTo(document);
    EXPECT_EQ(document["match"]["innings"][0]["total"], 11);
    EXPECT_EQ(document["match"]["innings"][0]["batter"], "ann");
    EXPECT_FALSE(document["match"].contains("pending"));
    // The nested body has to come through the typed record unchanged.
    EXPECT_EQ(document["match"]["resultsWaiting"]["ann"]["body"]["scriptData"]["lostByRuns"], 3);
    EXPECT_EQ(document["tossWinner"], "ann") << "matchmaking's fields stay";
    EXPECT_EQ(document["hands"]["ann"]["role"], "batting");
    EXPECT_EQ(document["achievementsAnnounced"], false);
    EXPECT_EQ(localbackend::Challenge::fromJson(document)->match.current()->total, 11);
}

TEST(Challenge, DamagedFieldsReadAsDefaultsAndNonChallengesAsNone) {
    // A text, an object without players, and players that are a number instead of a list.
    for (const json& none : {json("text"), json::object(), json{{"players", 3}}}) {
        EXPECT_FALSE(localbackend::Challenge::fromJson(none)) << none.dump();
    }
    // Of the three players only the first counts: 7 is no object and the last has no id.
    const json damaged = {{"players", {{{"id", "ann"}}, 7, {{"name", "no id"}}}},
                          {"match", {{"inning", "two"}, {"innings", "none"}, {"turnDue", 5}, {"ready", {1, "ann"}}}}};
    const auto challenge = localbackend::Challenge::fromJson(damaged);
    ASSERT_TRUE(challenge);
    EXPECT_EQ(challenge->players.size(), 1u);
    // "two" is not a number, so the default inning 1 applies.
    EXPECT_EQ(challenge->match.inning, 1);
    EXPECT_TRUE(challenge->match.innings.empty());
    // Inning 1 has no entry in an empty list, so current() gives null and callers must check it.
    EXPECT_EQ(challenge->match.current(), nullptr);
    EXPECT_FALSE(challenge->match.turnDue);
    // List entries are judged one by one: the number is dropped and the name kept.
    EXPECT_EQ(challenge->match.ready, std::vector<std::string>{"ann"});
    // The document has no such field, so this is the default.
    EXPECT_EQ(challenge->match.bot, "plays");
}

}  // namespace
