#pragma once
// Achievements close to completion, told to the players after each finished match.
//
// Once a challenge in state "challenges" is finished, each human seat gets the script push
//   {"extCode": "AchievementReachableMessage",
//    "data": {"challengeId", "sendAchivements": [{"Icon", "DisplayName", "CurrentValue", "RequiredValue"}]}}
// listing, for every statistic with progress (matches played, won, runs scored; state
// "players"/<id>/"statistics"), the next milestone not reached yet. No push goes when the list is empty.
// The challenge is marked "achievementsAnnounced" so that each match is announced once; announced
// challenges beyond the newest few of each player are then retired (FinishedChallenges.h).

namespace localbackend {

class LocalBackend;

// Seconds between two looks for newly finished matches.
inline constexpr double achievementCheckSeconds = 0.5;

// Starts watching for finished matches.
void registerAchievementHandlers(LocalBackend& backend);

}  // namespace localbackend
