#pragma once
// Opens the achievements panel for its canvas type, asks for the list, and credits a successful
// claim's amount to the player once, as the answer arrives.

#include <memory>

#include "achievements/AchievementSignals.h"
#include "achievements/AchievementView.h"
#include "common/UIMediator.h"
#include "data/IPlayer.h"
#include "main/MainSignals.h"
#include "mainmenu/v2/CanvasType.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"

namespace com::tarnwickgames::achievements::v2 {

class AchievementMediator : public common::UIMediatorFor<AchievementView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onViewEnable() override;
    void onViewDisable() override;

    void onEnableCanvas(const mainmenu::v2::CanvasType& type, const bool& show);
    void onAchievementDataResponse(const std::vector<Achievement>& list);
    void onAchievementClaimDataResponse(const Rewards& rewards);
    void onApplicableAchievementResponse(const AchievementMissionData& data);

private:
    std::shared_ptr<GetAchievementSignal> getAchievementSignal;
    std::shared_ptr<GetAchievementRewardSignal> getAchievementRewardSignal;
    std::shared_ptr<mainmenu::v2::UICanvasTypeSignal> uICanvasTypeSignal;
    std::shared_ptr<data::IPlayer> player;
    std::shared_ptr<main::RateMeEnableSignal> rateMeEnableSignal;
};

}  // namespace com::tarnwickgames::achievements::v2
