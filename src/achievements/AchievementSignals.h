#pragma once
// The achievements module's signals, singletons of its own context.

#include <string>
#include <vector>

#include "achievements/AchievementRecords.h"
#include "backend/PushMessage.h"
#include "ioc/Signal.h"

namespace com::tarnwickgames::achievements::v2 {

// Asks for the player's achievement list: starts GetAchievementsCommand.
struct GetAchievementSignal : ioc::Signal<> {};
// The list read from an answer, entries with an empty name dropped.
struct AchievementDataSignal : ioc::Signal<std::vector<Achievement>> {};
// Claims the reward of the named achievement: starts ClaimAchievementCommand.
struct GetAchievementRewardSignal : ioc::Signal<std::string> {};
// A successful claim answer.
struct AchievementRewardDataSignal : ioc::Signal<Rewards> {};
// Asks for the applicable achievements: starts GetApplicableAchievementsCommand.
struct ApplicableAchievementRequestSignal : ioc::Signal<> {};
struct ApplicableAchievementResponseSignal : ioc::Signal<AchievementMissionData> {};
// The backend client's achievement-earned message ("achievementName", "achievementShortCode",
// "scriptData").
struct AchievementEarnedMessageSignal : ioc::Signal<backend::PushMessage> {};
struct AchievementEarnedDataSignal : ioc::Signal<std::vector<AchievementEarnedData>> {};
struct GetClaimButtonSuccessSignal : ioc::Signal<> {};
struct GetLogoutAchievementsSignal : ioc::Signal<> {};

}  // namespace com::tarnwickgames::achievements::v2
