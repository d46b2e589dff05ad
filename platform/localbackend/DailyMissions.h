#pragma once
// The daily missions of the embedded backend. The missions are a stored table (state
// "dailyMissionTable": name -> {"title", "description", "icon", "counter", "target", "always",
// "rewards": {"xp", "Coins", "CrickCoins"}}), written with the standard missions when missing.
// Each backend day (midnight of backendEpochSeconds, as the daily bonus) a player gets the table's
// "always" missions and three more drawn by the date; the set is kept with the player, so a change
// of the table takes effect the next day. Progress counts the matches the player really finished
// that day (recordDailyMissionMatch): matches, wins, runs, wickets, friend and tournament matches,
// campaign wins; and the day's card upgrades and unlocks, private tournaments created
// (countDailyMissionProgress) and friends who registered with the player's referral code
// (recordDailyMissionReferral). State "players"/<id>/"dailyMissions" keeps {"day", "missions", "progress",
// "friends", "claimed"}; a new day starts all of it again.
//   "GetDailyMissions"    -> {"missions": [{"name", "title", "description", "icon", "rewards",
//                             "targetValue", "currentValue", "canClaim", "isClaimed"}]}
//   "ClaimMissionRewards" ("missionName") -> {"Response": "success", "Message",
//                             "claimResponse": {"rewards", "HUD": {"honor", "playerCrickCoins", "xpRank",
//                             "playerLevel", "gold", "xp"}}}, paying the rewards into the record once;
//                             {"Response": "failure", "Message"} for a mission that is not today's,
//                             not complete or already paid.

#include <string>

#include <nlohmann/json.hpp>

namespace localbackend {

class LocalBackend;

// Counts one finished match of `playerId` (a human seat of `challenge`, result "won", "lost" or
// "drawn") towards the player's missions of the backend's day.
void recordDailyMissionMatch(LocalBackend& backend, const nlohmann::json& challenge, const std::string& playerId,
                             const std::string& result);

// Adds `amount` to the counter `counter` ("cardUpgrades", "cardUnlocks", "privateTournaments") of
// the player's missions of the backend's day.
void countDailyMissionProgress(LocalBackend& backend, const std::string& playerId, const char* counter, int amount = 1);

// Counts a new player `newPlayerId` who registered with `referralCode` for the player whose code it
// is (compared ignoring case); an empty or unknown code counts nothing.
void recordDailyMissionReferral(LocalBackend& backend, const std::string& newPlayerId, const std::string& referralCode);

void registerDailyMissionHandlers(LocalBackend& backend);

}  // namespace localbackend
