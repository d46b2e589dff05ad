#pragma once
// The rules of one ball: which shots score off which deliveries and which get out to them.
//
// A delivery is known by its bowling card's bowling type ("Fast", "Medium", "Spin"), a shot by its
// batting card's shot. The matchup table rates every shot against every delivery (Good, Fair, Poor, or
// Safe for a defensive stroke); each rating has its own distribution of wicket, 0, 1, 2, 3, 4 and 6
// runs (no fives: a one-over game runs on dot balls, singles and the odd boundary). The two cards' level
// difference then shifts the odds a little: a stronger batting card takes wicket chance away and turns
// dot balls into runs, a stronger bowling card does the reverse. docs/match-rules.md is the players'
// version of this table; keep the two in step.

#include <array>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace localbackend {

enum class ShotFit { Good, Fair, Poor, Safe };

// The rating of `shot` against a delivery of `bowlingType`; Fair for names the table does not know.
ShotFit shotFit(std::string_view bowlingType, std::string_view shot);
const char* shotFitName(ShotFit fit);

// The chances of a ball's outcomes, as fractions adding up to 1.
struct BallOdds {
    static constexpr std::array<int, 6> runValues{0, 1, 2, 3, 4, 6};
    double wicket = 0.0;
    std::array<double, 6> runs{};  // by runValues

    double meanRuns() const;
    // How good the outcome is for the batting side: mean runs less a wicket's cost (the rest of a
    // one-wicket innings). The hints and the bot rank cards by it.
    double battingValue() const;
};

// The odds of a ball for a fit and the level difference (batting level less bowling level, -4 to 4).
BallOdds ballOdds(ShotFit fit, int levelDifference);
// The odds of a ball between two catalogue cards at the given levels (unknown cards rate Fair).
BallOdds ballOdds(std::string_view bowlingCard, int bowlingLevel, std::string_view battingCard, int battingLevel);

// One decided ball: runs 0 to 6 (never 5), or a wicket.
struct BallOutcome {
    int runs = 0;
    bool wicket = false;
    // The "result" of the turn record: the runs, or -1 for a wicket.
    int result() const { return wicket ? -1 : runs; }
};

// Draws one ball from `odds`.
BallOutcome decideBall(const BallOdds& odds, std::mt19937& random);

// A card in a hand with the level its owner holds it at.
struct RatedCard {
    std::string name;
    int level = 1;
};

// The batting card of `hand` that does best against the delivery `bowlingCard` (first on a tie); ""
// for an empty hand.
std::string bestShot(const std::vector<RatedCard>& hand, const RatedCard& bowlingCard);
// The bowling card of `hand` that leaves the batter's best answer from `batterHand` the least value
// (first on a tie); "" for an empty hand.
std::string bestDelivery(const std::vector<RatedCard>& hand, const std::vector<RatedCard>& batterHand);
// The batting card of `hand` that does best on average against the deliveries of `bowlerHand`.
std::string bestShotAgainst(const std::vector<RatedCard>& hand, const std::vector<RatedCard>& bowlerHand);

}  // namespace localbackend
