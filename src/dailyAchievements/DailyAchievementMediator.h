#pragma once
// Opens the daily missions panel for its canvas type, asks for the day's missions, hands claim
// answers to the view, and routes each mission's action to the place where it is done.

#include <memory>
#include <string>
#include <vector>

#include "common/UIMediator.h"
#include "dailyAchievements/DailyAchievementSignals.h"
#include "dailyAchievements/DailyAchievementView.h"
#include "data/IPlayer.h"
#include "ioc/Signal.h"
#include "main/MainSignals.h"
#include "mainmenu/v2/CanvasType.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"

namespace com::tarnwickgames::dailyAchievements::v2 {

// The invitation shared by a friendJoin mission, with the player's referral code in place of "XXXX";
// without a code the sentence that asks for it is left out. The share sheet appends the store link.
std::string referralInvitation(const std::string& referralCode);

class DailyAchievementMediator : public common::UIMediatorFor<DailyAchievementView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;
    void onViewEnable() override;
    void onViewDisable() override;

    void onEnableCanvas(const mainmenu::v2::CanvasType& type, const bool& show);
    void onAchievementDataResponse(const std::vector<DailyAchievement>& list);
    void onDailyMissionsRewards(const claimRewards& rewards, const std::string& message, const bool& success);
    void OnMissionPLayClick(const std::string& missionName);

private:
    std::shared_ptr<GetDailyAchievementSignal> getDailyAchievementSignal;
    std::shared_ptr<DailyMissionClaimSignal> dailyMissionClaimSignal;
    std::shared_ptr<mainmenu::v2::UICanvasTypeSignal> uICanvasTypeSignal;
    std::shared_ptr<data::IPlayer> player;
    std::shared_ptr<main::MissionChallenegPlaySignal> missionChallenegPlaySignal;
    std::shared_ptr<main::MissionCreateTournamentSignal> missionCreateTournamentSignal;
    // Handed to the view; the login context's and the scene loader's may be missing in a test.
    std::shared_ptr<login::OnEnableLoginPanelSignal> onEnableLoginPanelSignal;
    std::shared_ptr<login::OnEnableRegisterPanelSignal> onEnableRegisterPanelSignal;
    std::shared_ptr<async::LoadSceneSignal> loadSceneSignal;
    std::shared_ptr<main::RateMeEnableSignal> rateMeEnableSignal;
    ioc::ScopedListener missionType_;
};

}  // namespace com::tarnwickgames::dailyAchievements::v2
