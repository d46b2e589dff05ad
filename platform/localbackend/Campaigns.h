#pragma once
// Campaigns of the embedded backend: a fixed catalogue of single-player campaigns of five chases
// each against the backend's bot, and each player's progress in the player record "campaigns":
// {matchId: {"unlocked", "completed"}}.
//
// Rules: two campaigns run now (each ends at the end of its window of the backend's clock and starts
// again at once) and one is still to come. A match is unlocked in order, for its price in coins: the
// first at any time, each later one once the one before it is won ("CampaignMatchUnlock"). An unlocked
// match that is not won yet may be played: a "campaign_match" whose target is the match's runs to
// score, in which the player bats and the bot bowls (Match.h). Reaching the target wins it; its
// reward (coins, premium coins, a card) is paid with the result, once, and a won match is not played
// again. A campaign match pays no other coins.
//
//   "CampaignsList"       -> {"campaigns": [{"campaignId", "starName", "starDescription", "timeLeft",
//                             "type" (0 running, 1 to come), "isUnlocked", "finishedMatches", "status",
//                             "matchesType", "startLevel", "created", "matches": [{"matchesId", "unlocked",
//                             "completed", "description", "winningDescription", "lossingDescription",
//                             "created", "target": {"teamName", "runsToScore", "overs", "description"},
//                             "matchScoreCard": {"teamName", "runsScored", "overs"},
//                             "rewards": {"rewardsArray": [{"type", "rewardType", "description",
//                             "value": [{"name", "Level", "type", "levelName"}]}]}}]}]}
//   "CampaignMatchUnlock" (matchId, campaignId) -> {"Response": "success" | "failure", "Message"}

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace localbackend {

class LocalBackend;

// Why `playerId` may not play campaign match `matchId` now, or none when they may.
std::optional<std::string> campaignMatchRefusal(LocalBackend& backend, const std::string& playerId,
                                                const std::string& matchId);

// The runs to score of campaign match `matchId`, if there is such a match.
std::optional<int> campaignTarget(const std::string& matchId);

// Settles a finished campaign match (state "challenges" document `challenge` with "matchType"
// "campaign_match" and "tournamentId" the match id) for the human seat `playerId`: a first win marks
// the match won and pays its reward into the player record; gives the coins paid (0 otherwise).
int settleCampaignMatch(LocalBackend& backend, const nlohmann::json& challenge, const std::string& playerId, bool won);

void registerCampaignHandlers(LocalBackend& backend);

}  // namespace localbackend
