#pragma once
// An older achievement record; the achievement modules use their own record of this name.

#include <string>

#include <nlohmann/json.hpp>

namespace com::tarnwickgames::gamemodels {

class ApplicableAchievementsData {
public:
    ApplicableAchievementsData() = default;
    ApplicableAchievementsData(std::string name, std::string icon, std::string displayName, std::string description,
                               std::string rewardtype, int rewards)
        : name(std::move(name)), icon(std::move(icon)), displayName(std::move(displayName)),
          description(std::move(description)), rewardtype(std::move(rewardtype)), rewards(rewards) {}

    const std::string& Namea() const { return name; }
    const std::string& Icon() const { return icon; }
    const std::string& DisplayName() const { return displayName; }
    const std::string& Description() const { return description; }
    const std::string& RewardType() const { return rewardtype; }
    int Rewards() const { return rewards; }

    // Copies the six described values from `other`; Value is kept.
    void UpdateData(const ApplicableAchievementsData& other) {
        name = other.name;
        icon = other.icon;
        displayName = other.displayName;
        description = other.description;
        rewardtype = other.rewardtype;
        rewards = other.rewards;
    }

    nlohmann::json Value;  // any attached value

private:
    std::string name;
    std::string icon;
    std::string displayName;
    std::string description;
    std::string rewardtype;
    int rewards = 0;
};

}  // namespace com::tarnwickgames::gamemodels
