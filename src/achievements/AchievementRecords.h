#pragma once
// The achievements answers, read by wire name. Missing keys leave numbers at 0, texts empty and
// flags false; unknown keys are ignored.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "gamemodels/RewardType.h"

namespace com::tarnwickgames::achievements::v2 {

struct Achievement {
    std::string name;            // "Name": sent back when claiming
    std::string icon;            // "Icon": the sprite is "Achievements-" + icon
    std::string displayName;     // "DisplayName"
    std::string description;     // "Description"
    std::string rewardtype;      // "RewardType": "finished" shows stars
    int currentlevel = 0;        // "Currentlevel"
    int levels = 0;              // "Levels"
    int rewards = 0;             // "Rewards"
    int achievementvalue = 0;    // "achievementValue": target of the current level
    int currentCount = 0;        // "CurrentCount"
    bool isClaimed = false;      // "IsClaimed"
    bool isAvailableToClaim = false;  // "IsAvailableToClaim"

    static Achievement fromJson(const nlohmann::json& entry);
};

struct AchievementData {
    std::vector<Achievement> achievements;  // "listOfAchievements"
};

// The entries of "listOfAchievements" in order, without those whose "Name" is the empty text
// (an entry without "Name" stays). A missing or malformed list gives none.
std::vector<Achievement> achievementList(const nlohmann::json& answer);

// A claim answer, read from the whole answer document.
struct Rewards {
    common::RewardType type = common::RewardType::Coin;  // "Type"
    std::string value;    // "Value": the claimed amount as text
    std::string message;  // "Message"
    bool isClaimed = false;           // "isClaimed"
    bool isAvailableToClaim = false;  // "isAvailableToClaim"

    static Rewards fromJson(const nlohmann::json& answer);
    // `value` as a decimal integer; 0 when it is not one (or does not fit).
    int amount() const;
};

struct ApplicableAchievementsData {
    std::string name, icon, displayName, description, rewardtype;
    int rewards = 0;
};

struct AchievementMissionData {
    std::vector<ApplicableAchievementsData> data;  // "applicableAchievements"

    static AchievementMissionData fromJson(const nlohmann::json& answer);
};

// The backend's achievement short codes.
enum class AchievementType {
    VOQCollection = 0, ZUCollection = 1, JQCollection = 2, QELTCollection = 3, HOZCollection = 4,
    LUFCollection = 5, LUFDeck = 6, VOQDeck = 7, JQDeck = 8, ZUDeck = 9, HOZDeck = 10, QELTDeck = 11,
    MatchCount = 12, Pro = 13
};

// The member named `code`, if any.
std::optional<AchievementType> achievementTypeNamed(std::string_view code);

class AchievementEarnedData {
public:
    AchievementEarnedData(std::string achievementName, AchievementType achievementType, bool isAvailableToClaim)
        : achievementName_(std::move(achievementName)), achievementType_(achievementType),
          isAvailableToClaim_(isAvailableToClaim) {}

    const std::string& AchievementName() const { return achievementName_; }
    AchievementType Achievementtype() const { return achievementType_; }
    bool IsAvailableToClaim() const { return isAvailableToClaim_; }
    void UpdateData(const AchievementEarnedData& other) { *this = other; }

private:
    std::string achievementName_;
    AchievementType achievementType_;
    bool isAvailableToClaim_;
};

}  // namespace com::tarnwickgames::achievements::v2
