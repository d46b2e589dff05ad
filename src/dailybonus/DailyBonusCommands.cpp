/*
 * Runs the two daily bonus requests and passes their parsed answers on as signals. Both commands
 * take their services and signals in inject, which has to run before execute.
 */
#include "dailybonus/DailyBonusCommands.h"

#include "common/AnalyticsFunctions.h"

namespace com::tarnwickgames::dailybonus::v2 {

void DailyBonusCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    service = in.get<IDailyBonusService>();
    responseSignal = in.get<DailyBonusDataResponseSignal>();
}

void DailyBonusCommand::execute(bool) {
    // The callback captures this command, so the command must stay alive until the answer arrives.
    await(service->GetDailyBonus(), [this](const common::v2::ServiceResponse& response) {
        // value() throws when there is no document, so this callback relies on being run only with
        // one.
        const DeserialzeBonusData data = DeserialzeBonusData::fromJson(response.responseData.value());
        std::vector<IDailyBonusData> list;
        data.data.MergeAll(list);
        responseSignal->dispatch(list, data.remainingTime, data.message);
    });
}

void ClaimDailyBonusCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    service = in.get<IDailyBonusService>();
    rewardSignal = in.get<DailyBonusRewardDataSignal>();
    player = in.get<data::IPlayer>();
}

void ClaimDailyBonusCommand::execute() {
    await(
        service->GetDailyBonusConsumption(),
        [this](const common::v2::ServiceResponse& response) {
            rewardSignal->dispatch(DailybonusClaimData::fromJson(response.responseData.value()));
        },
        [this](const common::v2::ServiceResponse&) {
            // A failed claim is recorded for analytics and dispatches no reward signal, so
            // listeners for rewards hear nothing.
            common::AnalyticsFunctions::TriggerAnalyticsEvent("response_claim_daily_bonus_failure", "username",
                                                              player->meta().displayName);
        },
        {.checkSessionExpiry = true, .spinner = false});
}

}  // namespace com::tarnwickgames::dailybonus::v2
