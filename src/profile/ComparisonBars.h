#pragma once
// The arithmetic of the statistics screen's comparison bars and pie charts, apart from the widgets.
//
//   const float scale = groupScale({10, 250, roundHalfEven(36.7f)}, {3, 120, roundHalfEven(22.4f)});
//   FillStep step = fillStep(bar, playerValue, /*whole=*/true, scale);   // once per pause

#include <string>
#include <vector>

namespace com::tarnwickgames::profile::v2 {

// The nearest whole number, a half going to the even neighbour (2.5 -> 2, 7.5 -> 8).
int roundHalfEven(float value);
// A bar's number: the rounded value in decimal ("12", never "12.0").
std::string numberText(float value);

// The shared maximum of a group's bars: the largest of the given values (fractional ones already
// rounded), 0 for none.
float groupScale(const std::vector<int>& highestValues, const std::vector<int>& playerValues);

// One pause of a player bar filling towards `target` on a bar whose maximum is `scale`.
struct FillStep {
    float value = 0.f;  // the bar's value after the step
    bool done = false;  // the bar has its final value; no further pause
};
// Below 5 the target is set at once; otherwise the bar grows by a fifth of the target (whole
// statistics: the whole-number fifth) until its rounded value reaches the target, which it then
// takes. A bar held at its scale below the target ends there too.
FillStep fillStep(float bar, float target, bool whole, float scale);

// One wedge of a pie chart: its share of the circle and its turn about the z axis in degrees.
struct Wedge {
    float fill = 0.f;
    float angle = 0.f;
};
// The wedges of `values` in order from `startAngle`, each turned on from the one before it by its
// share of a full turn in the direction of decreasing angle; a value of 0 (or a total of 0) is an
// empty wedge.
std::vector<Wedge> pieWedges(const std::vector<int>& values, float startAngle, float total);

}  // namespace com::tarnwickgames::profile::v2

#include "profile/ProfileRecords.h"

namespace com::tarnwickgames::profile::v2 {

// The ten compared statistics in the screen's order: six batting, then four bowling.
enum class Statistic { Matches, Runs, BattingAvg, HighScore, NotOuts, StrikeRate, BowlingMatches, Wickets, BowlingAvg, Economy };
inline constexpr int kStatisticCount = 10;
inline constexpr int kBattingCount = 6;

struct StatisticValues {
    float highest = 0.f;
    float player = 0.f;
    bool whole = true;  // a count, not a rate or an average
};
// The record's pair for a statistic.
StatisticValues statisticValues(const Profile& profile, Statistic statistic);

}  // namespace com::tarnwickgames::profile::v2
