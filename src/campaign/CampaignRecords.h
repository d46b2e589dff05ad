#pragma once
// The campaign answers, read by wire name. Records are values: a panel keeps its own copy. Missing
// keys leave texts empty, numbers 0, flags false and lists empty; unknown keys are ignored.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace com::tarnwickgames::campaign::v2 {

enum class CampaignType { onGoingCampaigns = 0, futureCampaigns = 1, finishedCampaigns = 2 };

struct RewardValues {
    std::string name;       // "name": the amount of a coin reward, the card of a card reward ("" unrevealed)
    int level = 0;          // "Level"
    std::string type;       // "type": "batting", or any other text for a bowling card
    std::string levelName;  // "levelName"

    static RewardValues fromJson(const nlohmann::json& entry);
};

struct RewardsList {
    std::string type;        // "type"
    std::string rewardType;  // "rewardType": a RewardType member name ("Cards", "Coins", "CrickCoins", ...)
    std::vector<RewardValues> rewardValues;  // "value"; only the first is shown
    std::string description;  // "description"

    static RewardsList fromJson(const nlohmann::json& entry);
    // The value a reward shows: the first, or none for an entry without values.
    const RewardValues* shownValue() const { return rewardValues.empty() ? nullptr : &rewardValues.front(); }
};

struct rewardsObject {
    std::vector<RewardsList> rewardsList;  // "rewardsArray", in display order
};

struct MatchScoreCard {
    std::string teamName;  // "teamName": the opposing team
    int runsScored = 0;    // "runsScored"
    float overs = 0.f;     // "overs"
};

struct MatchTarget {
    std::string teamName;   // "teamName": the player's side
    int runsToDefend = 0;   // "runsToScore": the runs the player's side must make
    int overs = 0;          // "overs"
    std::string description;  // "description"
};

// One campaign match (the name is the backend's own).
struct matches {
    MatchScoreCard matchScoreCard;  // "matchScoreCard"
    rewardsObject rewards;          // "rewards"
    MatchTarget target;             // "target"
    std::string description;        // "description"
    std::int64_t created = 0;       // "created"
    bool unlocked = false;          // "unlocked"
    bool completed = false;         // "completed"
    std::string winningDescription;  // "winningDescription"
    std::string lossingDescription;  // "lossingDescription"
    std::string matchId;            // "matchesId"

    static matches fromJson(const nlohmann::json& entry);
};

struct Campaign {
    std::string campaignId;      // "campaignId"
    std::string starName;        // "starName": also the star picture's sprite name
    std::int64_t startLevel = 0;  // "startLevel"
    int timeLeft = 0;            // "timeLeft": seconds until the campaign ends
    std::string status;          // "status"
    std::string matchestype;     // "matchesType"
    std::int64_t created = 0;    // "created"
    std::vector<v2::matches> matches;  // "matches", in play order
    bool isUnlocked = false;     // "isUnlocked"
    int campaignType = 0;        // "type": a CampaignType value
    int finishesMatchesCount = 0;  // "finishedMatches"
    std::string starDescription;   // "starDescription"

    static Campaign fromJson(const nlohmann::json& entry);
};

// Root of the "CampaignsList" answer.
struct CampaignList {
    std::vector<Campaign> campaigns;  // "campaigns"; none when missing or not a list

    static CampaignList fromJson(const nlohmann::json& answer);
};

// Payload of UnlockCampaignSignal.
struct UnlockCampaign {
    std::string campaignId;
    std::string matchId;
};

}  // namespace com::tarnwickgames::campaign::v2
