#pragma once
// The daily missions module's signals, singletons of its own context.

#include <string>
#include <vector>

#include "dailyAchievements/DailyAchievementRecords.h"
#include "ioc/Signal.h"

namespace com::tarnwickgames::dailyAchievements::v2 {

// Asks for the day's missions: starts GetDailyAchievementsCommand.
struct GetDailyAchievementSignal : ioc::Signal<> {};
// The day's missions in the backend's order.
struct DailyAchievementDataSignal : ioc::Signal<std::vector<DailyAchievement>> {};
// Claims one mission's reward: starts ClaimDailyAchievementCommand.
struct DailyMissionClaimSignal : ioc::Signal<DailyAchievement> {};
// A claim answer: its rewards, the backend's message, and whether "Response" was exactly "success".
struct DailyMissionClaimRewardsSignal : ioc::Signal<claimRewards, std::string, bool> {};

}  // namespace com::tarnwickgames::dailyAchievements::v2
