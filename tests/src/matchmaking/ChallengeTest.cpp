/*
 * Checks on a plain Challenge which name GetName returns for an id and which fields Clear resets.
 */
#include "matchmaking/IChallenge.h"

#include <gtest/gtest.h>

namespace {

using com::tarnwickgames::matchmaking::Challenge;

TEST(Challenge, GetNameFallsBackToTheOpponentAndClearKeepsTheFlags) {
    Challenge c;
    c.playerId = "p1";
    c.opponentId = "p2";
    c.playerName = "Ada";
    c.opponentName = "Bea";
    EXPECT_EQ(c.GetName("p1"), "Ada");
    EXPECT_EQ(c.GetName("p2"), "Bea");
    EXPECT_EQ(c.GetName("someone else"), "Bea");
    EXPECT_EQ(c.GetName("P1"), "Bea") << "ids compare exactly";

    // The remaining fields get non-default values before Clear(), so the checks below show a real
    // change: timeInterval goes from 15 to 0, while opponentDisconnected stays true.
    c.challengeId = "ch-1";
    c.opponentEmailId = "bea@example.com";
    c.opponentProfilePic = "avatar_02";
    c.timeInterval = 15;
    c.opponentDisconnected = true;
    c.Clear();
    for (const std::string* field : {&c.playerId, &c.opponentId, &c.challengeId, &c.playerName, &c.opponentName,
                                     &c.opponentEmailId, &c.opponentProfilePic}) {
        EXPECT_TRUE(field->empty());
    }
    EXPECT_EQ(c.timeInterval, 0.f);
    EXPECT_TRUE(c.opponentDisconnected);
}

}  // namespace
