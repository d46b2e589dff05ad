#pragma once
// Opens the daily bonus panel for its canvas type, fetches the calendar at start for a registered
// player (the panel then shows itself when a day is claimable) and pays a claim's reward once.

#include <memory>
#include <string>

#include "common/UIMediator.h"
#include "dailybonus/DailyBonusSignals.h"
#include "dailybonus/DailyBonusView.h"
#include "data/IPlayer.h"
#include "mainmenu/v2/CanvasType.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"

namespace com::tarnwickgames::dailybonus::v2 {

class DailyBonusMediator : public common::UIMediatorFor<DailyBonusView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onViewEnable() override;
    void onViewDisable() override;

    void onEnableView(const mainmenu::v2::CanvasType& type, const bool& show);
    void onDataResponse(const std::vector<IDailyBonusData>& list, const float& remainingTime, const std::string& message);
    void onClaimResponse(const DailybonusClaimData& claim);

private:
    std::shared_ptr<GetDailyBonusSignal> getDailyBonusSignal;
    std::shared_ptr<GetDailyBonusRewardSignal> getDailyBonusRewardSignal;
    std::shared_ptr<data::IPlayer> player;
    std::string type;
};

}  // namespace com::tarnwickgames::dailybonus::v2
