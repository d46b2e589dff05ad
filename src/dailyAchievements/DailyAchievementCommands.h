#pragma once
// The daily missions commands. Each waits for its own request's answer with the spinner up; a
// failure runs the session-expiry check (when a document came) and shows nothing else.

#include <memory>
#include <string_view>

#include "common/BackendCommand.h"
#include "dailyAchievements/DailyAchievementSignals.h"
#include "dailyAchievements/IDailyAchievementService.h"

namespace com::tarnwickgames::dailyAchievements::v2 {

// Publishes the day's missions on DailyAchievementDataSignal.
class GetDailyAchievementsCommand : public common::BackendCommand<GetDailyAchievementSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute() override;

private:
    std::shared_ptr<IDailyAchievementService> service;
    std::shared_ptr<DailyAchievementDataSignal> dailyAchievementDataSignal;
};

// The message shown for a claim that failed at the backend.
inline constexpr std::string_view kClaimFailedMessage = "The reward could not be claimed. Please try again.";

// Publishes a claim answer on DailyMissionClaimRewardsSignal, successful or not by its "Response";
// a claim the backend failed is published as refused.
class ClaimDailyAchievementCommand : public common::BackendCommand<DailyMissionClaimSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(DailyAchievement mission) override;

private:
    std::shared_ptr<IDailyAchievementService> service;
    std::shared_ptr<DailyMissionClaimRewardsSignal> claimRewardsSignal;
};

}  // namespace com::tarnwickgames::dailyAchievements::v2
