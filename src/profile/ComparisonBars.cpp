/*
 * Does the number work for the bars and pies without touching widgets or keeping state. A
 * statistic's pair comes out of the profile record, rounded values give a group its scale, and
 * fillStep takes the value it returned last time until it reports done.
 */
#include "profile/ComparisonBars.h"

#include <algorithm>
#include <cmath>

namespace com::tarnwickgames::profile::v2 {

int roundHalfEven(float value) {
    const double v = value;
    const double floor = std::floor(v);
    const double diff = v - floor;
    // Working from the floor keeps the rule for negative values: -2.5 has floor -3, which is odd,
    // so it becomes -2.
    double rounded = diff > 0.5 ? floor + 1 : diff < 0.5 ? floor : (std::fmod(floor, 2.0) == 0 ? floor : floor + 1);
    return static_cast<int>(rounded);
}

std::string numberText(float value) { return std::to_string(roundHalfEven(value)); }

float groupScale(const std::vector<int>& highestValues, const std::vector<int>& playerValues) {
    int scale = 0;
    for (int v : highestValues) scale = std::max(scale, v);
    for (int v : playerValues) scale = std::max(scale, v);
    return static_cast<float>(scale);
}

FillStep fillStep(float bar, float target, bool whole, float scale) {
    // A bar that is already there keeps its value, so a target of 0 ends an empty bar at once.
    if (static_cast<float>(roundHalfEven(bar)) >= target) return {bar, true};
    if (target < 5.f) return {target, true};
    // A whole target of 23 on a scale of 100 steps by 4 through 4, 8, 12, 16 and 20; the next
    // value, 24, passes the target, so 23 is returned as final. Targets below 5 were handled
    // above, so the step is never 0.
    const float step = whole ? static_cast<float>(static_cast<int>(target) / 5) : target / 5.f;
    const float next = std::min(bar + step, scale);
    // The scale is built from rounded values and can lie below a fractional target. With target
    // 22.4 and scale 22, the bar stops at 22, which never reaches 22.4; the second test ends the
    // filling there and returns the target.
    if (static_cast<float>(roundHalfEven(next)) < target && next < scale) return {next, false};
    return {target, true};
}

std::vector<Wedge> pieWedges(const std::vector<int>& values, float startAngle, float total) {
    std::vector<Wedge> wedges;
    float angle = startAngle;
    for (int value : values) {
        // A total of 0 is caught before the division, and the clamp keeps a value above the total
        // to one full circle.
        const float fill = value == 0 || total == 0.f ? 0.f : std::clamp(static_cast<float>(value) / total, 0.f, 1.f);
        wedges.push_back({fill, angle});
        // Values {2, 1, 1} with total 4 from angle 0 give shares 0.5, 0.25 and 0.25 at angles 0,
        // -180 and -270.
        angle += fill * -360.f;
    }
    return wedges;
}

}  // namespace com::tarnwickgames::profile::v2

namespace com::tarnwickgames::profile::v2 {

StatisticValues statisticValues(const Profile& profile, Statistic statistic) {
    const auto& bat = profile.battingStats;
    const auto& bowl = profile.bowlingStats;
    const auto whole = [](int highest, int player) {
        return StatisticValues{static_cast<float>(highest), static_cast<float>(player), true};
    };
    const auto fraction = [](float highest, float player) { return StatisticValues{highest, player, false}; };
    switch (statistic) {
        case Statistic::Matches: return whole(bat.matches.highestMatchesCount, bat.matches.playerTotalMatches);
        case Statistic::Runs: return whole(bat.runs.highestRuns, bat.runs.playerTotalRuns);
        case Statistic::BattingAvg: return fraction(bat.battingAvg.highestBattingAvg, bat.battingAvg.playerBattingAvg);
        case Statistic::HighScore: return whole(bat.highScore.highestHighScore, bat.highScore.playerHighScore);
        case Statistic::NotOuts: return whole(bat.notOuts.highestTotalNotOuts, bat.notOuts.playerTotalNotOuts);
        case Statistic::StrikeRate: return fraction(bat.strikeRate.highestSR, bat.strikeRate.playerSR);
        case Statistic::BowlingMatches: return whole(bowl.matches.highestMatchesCount, bowl.matches.playerTotalMatches);
        case Statistic::Wickets: return whole(bowl.wickets.highestWickets, bowl.wickets.playerTotalWickets);
        case Statistic::BowlingAvg: return fraction(bowl.bowlingAvg.highestbowlingAvg, bowl.bowlingAvg.playerbowlingAvg);
        case Statistic::Economy: return fraction(bowl.economy.highestEconomy, bowl.economy.playerEconomy);
    }
    // Reached only by a value outside the enumerators; both numbers are then 0.
    return {};
}

}  // namespace com::tarnwickgames::profile::v2
