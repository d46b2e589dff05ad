#include "dailyAchievements/DailyAchievementCommands.h"

#include "common/JsonValues.h"

namespace com::tarnwickgames::dailyAchievements::v2 {

void GetDailyAchievementsCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    service = in.get<IDailyAchievementService>();
    dailyAchievementDataSignal = in.get<DailyAchievementDataSignal>();
}

void GetDailyAchievementsCommand::execute() {
    await(service->GetDailyAchievement(), [this](const common::v2::ServiceResponse& response) {
        dailyAchievementDataSignal->dispatch(DailyAchievementData::fromJson(response.responseData.value()).dailyAchievements);
    });
}

void ClaimDailyAchievementCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    service = in.get<IDailyAchievementService>();
    claimRewardsSignal = in.get<DailyMissionClaimRewardsSignal>();
}

void ClaimDailyAchievementCommand::execute(DailyAchievement mission) {
    await(
        service->ClaimDailyAchievement(mission),
        [this](const common::v2::ServiceResponse& response) {
            const nlohmann::json answer = response.responseData.value();
            const std::string message = common::json_values::text(answer, "Message");
            // Exactly "success": any other text, "SUCCESS" too, is a refusal.
            const bool success = common::json_values::text(answer, "Response") == "success";
            claimRewardsSignal->dispatch(claimResponse::fromJson(answer).rewards, message, success);
        },
        [this](const common::v2::ServiceResponse&) {
            // The row already reads "Claimed": a claim that got no answer is reported as refused, so
            // the panel fetches the missions again and nothing unpaid stays marked as paid.
            claimRewardsSignal->dispatch(claimRewards{}, std::string(kClaimFailedMessage), false);
        });
}

}  // namespace com::tarnwickgames::dailyAchievements::v2
