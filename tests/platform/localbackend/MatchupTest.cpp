// The matchup table: deliveries against shots, their wicket chance and mean runs over many draws,
// and the level difference as a modifier.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "localbackend/CardCatalogue.h"
#include "localbackend/Matchup.h"

namespace {

using localbackend::ShotFit;

// Averages per ball, taken over all draws, so they compare directly with the wicket chance and
// mean runs that the odds state.
struct Drawn {
    double wicketRate = 0;
    double meanRuns = 0;
};

// Plays the same ball 40,000 times. The generator is seeded with the same number on each call, so
// a repeated run draws the same sequence and a result close to the tolerance can't pass once and
// fail the next time.
Drawn draw(const std::string& bowling, int bowlingLevel, const std::string& batting, int battingLevel) {
    std::mt19937 random(2026);
    constexpr int draws = 40'000;
    int wickets = 0, runs = 0;
    const auto odds = localbackend::ballOdds(bowling, bowlingLevel, batting, battingLevel);
    for (int i = 0; i < draws; ++i) {
        const auto ball = localbackend::decideBall(odds, random);
        EXPECT_NE(ball.runs, 5);
        EXPECT_TRUE(ball.runs >= 0 && ball.runs <= 6);
        if (ball.wicket) {
            ++wickets;
            // A wicket is reported as -1 because 0 already stands for a ball without runs.
            EXPECT_EQ(ball.result(), -1);
        }
        runs += ball.runs;
    }
    return {static_cast<double>(wickets) / draws, static_cast<double>(runs) / draws};
}

TEST(Matchup, DeliveriesAgainstShotsGiveTheirWicketChanceAndMeanRuns) {
    struct Case {
        const char* bowling;  // level as in the catalogue unless given
        const char* batting;
        ShotFit fit;
        double wicket;  // expected, at equal levels
        double runs;
    };
    const std::vector<Case> cases{
        {"bowl_bouncer", "bat_pull", ShotFit::Good, 0.04, 1.92},     // Fast against a pull
        {"bowl_bouncer", "bat_drive", ShotFit::Poor, 0.22, 0.75},    // driving at pace
        {"bowl_line", "bat_drive", ShotFit::Good, 0.04, 1.92},       // Medium on a drive
        {"bowl_line", "bat_cut", ShotFit::Fair, 0.10, 1.20},
        {"bowl_offbreak", "bat_sweep", ShotFit::Good, 0.04, 1.92},   // Spin swept
        {"bowl_legbreak", "bat_cut", ShotFit::Poor, 0.22, 0.75},
        {"bowl_yorker", "bat_block", ShotFit::Safe, 0.03, 0.54},
        {"bowl_googly", "bat_nudge", ShotFit::Fair, 0.10, 1.20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bowling) + " to " + c.batting);
        const auto* bowling = localbackend::findCard(c.bowling);
        const auto* batting = localbackend::findCard(c.batting);
        // An ASSERT, because the pointers are dereferenced on the next line; a name the catalogue
        // lacks ends the whole test here, and the remaining cases don't run.
        ASSERT_TRUE(bowling && batting);
        EXPECT_EQ(localbackend::shotFit(bowling->bowlingType, batting->shot), c.fit);
        // Level 3 on both sides makes the level difference zero, so the figures are those of the
        // fit alone.
        const auto odds = localbackend::ballOdds(c.bowling, 3, c.batting, 3);
        EXPECT_NEAR(odds.wicket, c.wicket, 1e-9);
        EXPECT_NEAR(odds.meanRuns(), c.runs, 1e-9);
        const Drawn drawn = draw(c.bowling, 3, c.batting, 3);
        // The odds were held to 1e-9 above; a sample needs more room. At a chance of 0.22 the
        // standard deviation over 40,000 draws is about 0.002, so 0.006 allows nearly three of
        // them.
        EXPECT_NEAR(drawn.wicketRate, c.wicket, 0.006);
        EXPECT_NEAR(drawn.meanRuns, c.runs, 0.04);
    }
}

TEST(Matchup, ALevelAdvantageLeansTheBallButDoesNotTurnAPoorShotGood) {
    // Both start beyond what the first level can give, so the strict comparisons hold there and
    // each later level is measured against the one before.
    double lastWickets = 1.0, lastRuns = -1.0;
    for (const int batting : {1, 2, 3, 4, 5}) {
        const auto odds = localbackend::ballOdds("bowl_bouncer", 3, "bat_pull", batting);
        EXPECT_LT(odds.wicket, lastWickets) << "batting level " << batting;
        EXPECT_GT(odds.meanRuns(), lastRuns) << "batting level " << batting;
        // The wicket is one outcome beside the run shares, so together they must add up to 1, also
        // after the level difference (-2 to 2 here) has shifted them.
        double total = odds.wicket;
        for (const double share : odds.runs) {
            EXPECT_GE(share, 0.0);
            total += share;
        }
        EXPECT_NEAR(total, 1.0, 1e-9);
        lastWickets = odds.wicket;
        lastRuns = odds.meanRuns();
    }
    // The second argument is batting level minus bowling level; 4 and -4 are the extremes that
    // levels 1 to 5 allow.
    const auto poorStrong = localbackend::ballOdds(ShotFit::Poor, 4);
    const auto goodWeak = localbackend::ballOdds(ShotFit::Good, -4);
    EXPECT_LT(poorStrong.battingValue(), goodWeak.battingValue()) << "the matchup matters more than the levels";
}

TEST(Matchup, TheBestCardsAreChosenByTheTable) {
    using localbackend::RatedCard;
    const std::vector<RatedCard> shots{{"bat_drive", 2}, {"bat_pull", 3}, {"bat_sweep", 3}};
    EXPECT_EQ(localbackend::bestShot(shots, {"bowl_bouncer", 2}), "bat_pull");
    // The drive wins at level 2 although both other shots are level 3: fit outweighs a small level
    // gap.
    EXPECT_EQ(localbackend::bestShot(shots, {"bowl_line", 1}), "bat_drive");
    EXPECT_EQ(localbackend::bestShot(shots, {"bowl_offbreak", 1}), "bat_sweep");
    // With no shots to choose from, the answer is an empty name and not an error.
    EXPECT_EQ(localbackend::bestShot({}, {"bowl_line", 1}), "");
    // Against a hand of spin shots, pace is the answer; against a hand of pace shots, spin.
    const std::vector<RatedCard> deliveries{{"bowl_line", 1}, {"bowl_offbreak", 1}, {"bowl_bouncer", 2}};
    EXPECT_EQ(localbackend::bestDelivery(deliveries, {{"bat_sweep", 3}, {"bat_block", 1}}), "bowl_bouncer");
    // The level 1 off-break is preferred to the level 2 bouncer, which the pull meets well.
    EXPECT_EQ(localbackend::bestDelivery(deliveries, {{"bat_pull", 3}, {"bat_cut", 2}}), "bowl_offbreak");
    EXPECT_EQ(localbackend::bestShotAgainst(shots, {{"bowl_bouncer", 2}, {"bowl_yorker", 3}}), "bat_pull");
}

}  // namespace
