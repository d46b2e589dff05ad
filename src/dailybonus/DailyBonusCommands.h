#pragma once
// The daily bonus commands: the calendar fetch (with the spinner) and the claim (without). A failure
// runs the session-expiry check when a document came and shows nothing.

#include <memory>

#include "common/BackendCommand.h"
#include "dailybonus/DailyBonusSignals.h"
#include "dailybonus/IDailyBonusService.h"
#include "data/IPlayer.h"

namespace com::tarnwickgames::dailybonus::v2 {

class DailyBonusCommand : public common::BackendCommand<GetDailyBonusSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(bool) override;

private:
    std::shared_ptr<IDailyBonusService> service;
    std::shared_ptr<DailyBonusDataResponseSignal> responseSignal;
};

class ClaimDailyBonusCommand : public common::BackendCommand<GetDailyBonusRewardSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute() override;

private:
    std::shared_ptr<IDailyBonusService> service;
    std::shared_ptr<DailyBonusRewardDataSignal> rewardSignal;
    std::shared_ptr<data::IPlayer> player;
};

}  // namespace com::tarnwickgames::dailybonus::v2
