/*
 * Turns a pair of cards into the chances of one ball, draws a ball from such chances, and ranks
 * cards by them. The pair becomes a fit through fitTable, the fit picks a row of oddsTable, and
 * the level difference shifts that row before it is rescaled to add up to 1. The three card
 * choosers score pairs with battingValue() of the same odds, so a change to a table or constant
 * alters their picks as well as the drawn balls.
 */
#include "localbackend/Matchup.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "localbackend/CardCatalogue.h"

namespace localbackend {
namespace {

// A wicket ends a one-wicket innings: it costs about the runs the remaining balls would have made.
constexpr double wicketCost = 6.0;

struct FitRow {
    const char* shot;
    ShotFit fast, medium, spin;
};

// The matchup table: every shot of the catalogue against the three kinds of delivery.
constexpr std::array<FitRow, 10> fitTable{{
    {"Block", ShotFit::Safe, ShotFit::Safe, ShotFit::Safe},
    {"Nudge", ShotFit::Fair, ShotFit::Good, ShotFit::Fair},
    {"Drive", ShotFit::Poor, ShotFit::Good, ShotFit::Fair},
    {"Cut", ShotFit::Good, ShotFit::Fair, ShotFit::Poor},
    {"Pull", ShotFit::Good, ShotFit::Fair, ShotFit::Poor},
    {"Sweep", ShotFit::Poor, ShotFit::Fair, ShotFit::Good},
    {"Loft", ShotFit::Poor, ShotFit::Fair, ShotFit::Good},
    {"Scoop", ShotFit::Good, ShotFit::Poor, ShotFit::Poor},
    {"Helicopter", ShotFit::Good, ShotFit::Fair, ShotFit::Poor},
    {"Switch", ShotFit::Poor, ShotFit::Fair, ShotFit::Good},
}};

// Percent chances of a wicket and of 0, 1, 2, 3, 4 and 6 runs, by fit; each row adds up to 100.
struct OddsRow {
    double wicket;
    std::array<double, 6> runs;
};
constexpr std::array<OddsRow, 4> oddsTable{{
    /* Good */ {4, {22, 30, 14, 4, 17, 9}},
    /* Fair */ {10, {36, 28, 10, 2, 9, 5}},
    /* Poor */ {22, {42, 20, 7, 1, 5, 3}},
    /* Safe */ {3, {55, 34, 6, 0, 2, 0}},
}};

// Per level of difference: the wicket chance scales by this much, and this share of all balls moves
// between dot balls and singles (half) and fours (half).
constexpr double wicketScalePerLevel = 0.12;
constexpr double dotShiftPerLevel = 0.03;

}  // namespace

// Two paths lead to Fair: a shot missing from the table runs the loop out, and a known shot with
// another bowling type leaves it by the break.
ShotFit shotFit(std::string_view bowlingType, std::string_view shot) {
    for (const auto& row : fitTable) {
        if (shot != row.shot) continue;
        if (bowlingType == "Fast") return row.fast;
        if (bowlingType == "Medium") return row.medium;
        if (bowlingType == "Spin") return row.spin;
        break;
    }
    return ShotFit::Fair;
}

const char* shotFitName(ShotFit fit) {
    switch (fit) {
        case ShotFit::Good: return "Good";
        case ShotFit::Fair: return "Fair";
        case ShotFit::Poor: return "Poor";
        case ShotFit::Safe: return "Safe";
    }
    return "Fair";
}

double BallOdds::meanRuns() const {
    double mean = 0.0;
    for (std::size_t i = 0; i < runs.size(); ++i) mean += runs[i] * runValues[i];
    return mean;
}

// Can be negative, which is why the searches below start from infinities and not from zero. At
// equal levels Poor gives 0.75 - 6 * 0.22 = -0.57, while Safe gives 0.54 - 0.18 = 0.36.
double BallOdds::battingValue() const { return meanRuns() - wicketCost * wicket; }

BallOdds ballOdds(ShotFit fit, int levelDifference) {
    // The enum value is the row index, so ShotFit and oddsTable must keep the same order.
    const auto& row = oddsTable[static_cast<std::size_t>(fit)];
    const int difference = std::clamp(levelDifference, -4, 4);
    BallOdds odds;
    odds.wicket = row.wicket / 100.0;
    for (std::size_t i = 0; i < odds.runs.size(); ++i) odds.runs[i] = row.runs[i] / 100.0;

    // The stronger card leans the ball its way; the shares stay within what each outcome holds.
    odds.wicket = std::max(0.01, odds.wicket * (1.0 - wicketScalePerLevel * difference));
    // For Good at +2 the wicket chance falls from 0.04 to 0.0304, and the shift of 0.06 takes dots
    // from 0.22 to 0.16, singles from 0.30 to 0.33 and fours from 0.17 to 0.20.
    const double shift = dotShiftPerLevel * difference;
    if (shift > 0) {
        const double moved = std::min(shift, odds.runs[0]);
        odds.runs[0] -= moved;
        odds.runs[1] += moved / 2;
        odds.runs[4] += moved / 2;
    } else if (shift < 0) {
        const double fromSingles = std::min(-shift / 2, odds.runs[1]);
        // Singles and fours are capped separately, so less than the full shift may move: Poor at
        // -4 wants 0.06 from fours but holds 0.05, and dots gain 0.11.
        const double fromFours = std::min(-shift / 2, odds.runs[4]);
        odds.runs[1] -= fromSingles;
        odds.runs[4] -= fromFours;
        odds.runs[0] += fromSingles + fromFours;
    }
    // The runs share what the wicket leaves.
    const double runTotal = std::accumulate(odds.runs.begin(), odds.runs.end(), 0.0);
    // Moving shares leaves runTotal at the row's own sum, so it is not zero; for Good at +2 the
    // factor is 0.9696 / 0.96 = 1.01.
    for (auto& share : odds.runs) share = share / runTotal * (1.0 - odds.wicket);
    return odds;
}

BallOdds ballOdds(std::string_view bowlingCard, int bowlingLevel, std::string_view battingCard, int battingLevel) {
    const auto* bowling = findCard(bowlingCard);
    const auto* batting = findCard(battingCard);
    const ShotFit fit = bowling != nullptr && batting != nullptr ? shotFit(bowling->bowlingType, batting->shot)
                                                                 : ShotFit::Fair;
    return ballOdds(fit, std::clamp(battingLevel, 1, 5) - std::clamp(bowlingLevel, 1, 5));
}

BallOutcome decideBall(const BallOdds& odds, std::mt19937& random) {
    // A single number decides the ball. For Good at equal levels, 0.30 passes the wicket's 0.04,
    // leaving 0.26, then the dots' 0.22, leaving 0.04, which falls within the singles' 0.30: one
    // run.
    double draw = std::uniform_real_distribution<double>(0.0, 1.0)(random);
    if (draw < odds.wicket) return {0, true};
    draw -= odds.wicket;
    for (std::size_t i = 0; i < odds.runs.size(); ++i) {
        if (draw < odds.runs[i]) return {BallOdds::runValues[i], false};
        draw -= odds.runs[i];
    }
    return {0, false};  // rounding left a sliver: a dot ball
}

namespace {

double shotValue(const RatedCard& shot, const RatedCard& delivery) {
    return ballOdds(delivery.name, delivery.level, shot.name, shot.level).battingValue();
}

}  // namespace

std::string bestShot(const std::vector<RatedCard>& hand, const RatedCard& bowlingCard) {
    std::string best;
    double bestValue = -std::numeric_limits<double>::infinity();
    for (const auto& card : hand) {
        if (const double value = shotValue(card, bowlingCard); value > bestValue) {
            best = card.name;
            bestValue = value;
        }
    }
    return best;
}

std::string bestDelivery(const std::vector<RatedCard>& hand, const std::vector<RatedCard>& batterHand) {
    std::string best;
    double bestValue = std::numeric_limits<double>::infinity();
    for (const auto& delivery : hand) {
        double answer = batterHand.empty() ? 0.0 : -std::numeric_limits<double>::infinity();
        // The batter is assumed to reply with the best shot, so a delivery counts by its highest
        // value: replies worth 1.68 and -0.57 make it 1.68.
        for (const auto& shot : batterHand) answer = std::max(answer, shotValue(shot, delivery));
        if (answer < bestValue) {
            best = delivery.name;
            bestValue = answer;
        }
    }
    return best;
}

std::string bestShotAgainst(const std::vector<RatedCard>& hand, const std::vector<RatedCard>& bowlerHand) {
    std::string best;
    double bestValue = -std::numeric_limits<double>::infinity();
    for (const auto& shot : hand) {
        double total = 0.0;
        // The sum ranks like an average because each shot meets the same deliveries. With an empty
        // bowlerHand all totals are 0 and the first card is returned.
        for (const auto& delivery : bowlerHand) total += shotValue(shot, delivery);
        if (total > bestValue) {
            best = shot.name;
            bestValue = total;
        }
    }
    return best;
}

}  // namespace localbackend
