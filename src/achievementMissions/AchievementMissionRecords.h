#pragma once
// The applicable-achievements answer. Its entries are the achievements module's records, read the
// same way; a missing or malformed list gives none.

#include <vector>

#include <nlohmann/json.hpp>

#include "achievements/AchievementRecords.h"

namespace com::tarnwickgames::achievementMissions::v2 {

using ApplicableAchievementsData = achievements::v2::ApplicableAchievementsData;

struct AchievementMissionData {
    std::vector<ApplicableAchievementsData> achievementMission;  // "applicableAchievements"

    static AchievementMissionData fromJson(const nlohmann::json& answer) {
        return {achievements::v2::AchievementMissionData::fromJson(answer).data};
    }
};

}  // namespace com::tarnwickgames::achievementMissions::v2
