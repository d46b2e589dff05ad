#pragma once
// Opens the achievement missions panel from the menu (and asks for the applicable achievements),
// and fills it with the list a match hands over when the player leaves its scorecard.

#include <memory>
#include <vector>

#include "achievementMissions/AchievementMissionSignals.h"
#include "achievementMissions/ApplicableAchievementsView.h"
#include "common/UIMediator.h"
#include "data/IPlayer.h"
#include "main/MainSignals.h"
#include "mainmenu/v2/CanvasType.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"

namespace com::tarnwickgames::achievementMissions::v2 {

class ApplicableAchievementsMediator : public common::UIMediatorFor<ApplicableAchievementsView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onViewEnable() override;
    void onViewDisable() override;

    void OnUIEnable(const mainmenu::v2::CanvasType& type, const bool& show);
    void OnGetRechableData(const std::vector<game::v2::AchievementReachableObject>& list);
    // The answer is read and published; the panel does not show it.
    void OnApplicableAchievementsResponse(const std::vector<ApplicableAchievementsData>& list);

private:
    std::shared_ptr<ApplicableAchievementSiganl> applicableAchievementSiganl;
    std::shared_ptr<mainmenu::v2::UICanvasTypeSignal> uICanvasTypeSignal;
    std::shared_ptr<data::IPlayer> player;
    std::shared_ptr<game::v2::IMatchInfo> matchInfo;
};

}  // namespace com::tarnwickgames::achievementMissions::v2
