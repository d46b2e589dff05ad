/*
 * Runs the module's signals as commands. Three of them call the service, wait for the answer and
 * publish its parsed records on a response signal; the fourth needs no request and converts a
 * pushed message directly. The callbacks capture the command itself and use its injected members,
 * so inject() has to come before execute() and the command must outlive its wait.
 */
#include "achievements/AchievementCommands.h"

#include "common/AnalyticsFunctions.h"
#include "log/Log.h"

namespace com::tarnwickgames::achievements::v2 {

void GetAchievementsCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    service = in.get<IAchievementService>();
    achievementDataSignal = in.get<AchievementDataSignal>();
}

void GetAchievementsCommand::execute() {
    // No failure handler or options are passed, so this wait runs with the defaults of await,
    // unlike the two below that turn the spinner off.
    await(service->GetAchievement(), [this](const common::v2::ServiceResponse& response) {
        achievementDataSignal->dispatch(achievementList(response.responseData.value()));
    });
}

void ClaimAchievementCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    service = in.get<IAchievementService>();
    achievementRewardDataSignal = in.get<AchievementRewardDataSignal>();
    player = in.get<data::IPlayer>();
}

void ClaimAchievementCommand::execute(std::string achievementName) {
    await(
        service->GetAchievementReward(achievementName),
        [this](const common::v2::ServiceResponse& response) {
            achievementRewardDataSignal->dispatch(Rewards::fromJson(response.responseData.value()));
        },
        [this](const common::v2::ServiceResponse&) {
            // A failed claim dispatches nothing on the reward signal; it is reported to analytics
            // with the player's display name.
            common::AnalyticsFunctions::TriggerAnalyticsEvent("response_claim_achievement_reward_failure", "username",
                                                              player->meta().displayName);
        },
        {.checkSessionExpiry = true, .spinner = false});
}

void GetApplicableAchievementsCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    service = in.get<IAchievementService>();
    responseSignal = in.get<ApplicableAchievementResponseSignal>();
}

void GetApplicableAchievementsCommand::execute() {
    // The empty braces stand for the failure handler: a failure publishes nothing, so listeners
    // should not count on an answer for each request.
    await(
        service->GetApplicableAchievement(),
        [this](const common::v2::ServiceResponse& response) {
            responseSignal->dispatch(AchievementMissionData::fromJson(response.responseData.value()));
        },
        {}, {.checkSessionExpiry = true, .spinner = false});
}

void AchievementEarnedCommand::inject(ioc::Injector& in) { earnedDataSignal = in.get<AchievementEarnedDataSignal>(); }

void AchievementEarnedCommand::execute(backend::PushMessage message) {
    const auto type = achievementTypeNamed(message.body().getString("achievementShortCode").value_or(""));
    const auto claimable = message.scriptData().getBool("isAvailableToClaim");
    // Tests whether the flag is present, not whether it is true: a message with
    // "isAvailableToClaim" false passes and is dispatched with false, while one without the flag
    // is dropped.
    if (!type || !claimable) {
        logging::warn("achievements: an earned message without a known kind or claim flag is ignored");
        return;
    }
    // The signal carries a list, so the single entry is wrapped in a vector. A missing achievement
    // name becomes an empty text and does not stop the message.
    earnedDataSignal->dispatch(std::vector<AchievementEarnedData>{
        {message.achievementName().value_or(""), *type, *claimable}});
}

}  // namespace com::tarnwickgames::achievements::v2
