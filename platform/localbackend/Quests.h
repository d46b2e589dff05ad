#pragma once
// Quests of the embedded backend: tasks with a target count over the player's match statistics
// ("players"/<id>/"statistics": "played", "won", "runsScored"), each paying its rewards once.
//
// The quest table is the stored section "quests" (quest id -> {"questName", "displayName",
// "description", "maxCount", "statistic", "rewards": [{"Type", "Value"}]}), seeded with the
// standard quests when it is missing or empty. Paid quests are kept in "players"/<id>/"questsClaimed"
// (quest id -> true) and leave the player's list.
//   "PlayerQuests"      -> {"PlayerQuests": [{"questId", "questName", "displayName", "description",
//                           "maxCount", "currentCount" (capped at "maxCount"), "isClaimed"}]}
//   "ClaimQuestReward"  ("questId") -> {"Message", "claimedRewards": [{"Type", "Value", "isClaimed",
//                           "isAvailableToClaim"}]}; coins go to the record's "coins", tokens to
//                           "hintTokens". Errors {"questId": "UNKNOWN" | "NOT_FINISHED" | "ALREADY_CLAIMED"}.

namespace localbackend {

class LocalBackend;

void registerQuestHandlers(LocalBackend& backend);

}  // namespace localbackend
