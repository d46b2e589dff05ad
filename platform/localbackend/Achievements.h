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
//
// Levelled achievements with coin rewards follow the player's records of the matches really played
// (career "matches", "runs", "wickets"; "statistics"/"won"): "PlayerAchievements" lists them
// ("listOfAchievements"), "ClaimForAchievementReward" pays the reached level of "achievementName"
// once (state "players"/<id>/"achievementClaims" holds the paid levels; the coins go to the record)
// and "PlayerApplicableAchievements" lists those not finished. After a match each level that became
// claimable is told once with an AchievementEarned push ("achievementName", "achievementShortCode",
// "summary", "scriptData"/"isAvailableToClaim").

namespace localbackend {

class LocalBackend;

// Seconds between two looks for newly finished matches.
inline constexpr double achievementCheckSeconds = 0.5;

// Registers the achievement requests and starts watching for finished matches.
void registerAchievementHandlers(LocalBackend& backend);

}  // namespace localbackend
