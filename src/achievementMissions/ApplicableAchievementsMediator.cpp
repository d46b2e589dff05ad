/*
 * Connects the panel view to the shared signals. The menu signal shows or hides the panel and, on
 * showing, sends the applicable-achievements request; a list handed over by a match shows the
 * panel and builds its rows. onRegister gives the view its player name, match info and menu signal
 * before it starts listening, so the handlers find them in place.
 */
#include "achievementMissions/ApplicableAchievementsMediator.h"

#include "common/ResourceProvide.h"
#include "common/UIPanelTracker.h"

namespace com::tarnwickgames::achievementMissions::v2 {

using mainmenu::v2::CanvasType;

void ApplicableAchievementsMediator::inject(ioc::Injector& in) {
    applicableAchievementSiganl = in.get<ApplicableAchievementSiganl>();
    uICanvasTypeSignal = in.get<mainmenu::v2::UICanvasTypeSignal>();
    player = in.get<data::IPlayer>();
    matchInfo = in.get<game::v2::IMatchInfo>();
}

void ApplicableAchievementsMediator::onRegister() {
    UIMediatorFor::onRegister();
    view().ShowPlayername(player->meta().displayName);
    view().matchInfo = matchInfo;
    view().uICanvcasTypeSignal = uICanvasTypeSignal;
    listenTo<mainmenu::v2::UICanvasTypeSignal>(&ApplicableAchievementsMediator::OnUIEnable);
    listenTo<main::GetAchievementRechableData>(&ApplicableAchievementsMediator::OnGetRechableData);
    listenTo<ApplicableAchievementDataResponseSiganl>(&ApplicableAchievementsMediator::OnApplicableAchievementsResponse);
}

void ApplicableAchievementsMediator::onViewEnable() {
    UIMediatorFor::onViewEnable();
    view().OnShow(true);
}

void ApplicableAchievementsMediator::onViewDisable() {
    UIMediatorFor::onViewDisable();
    view().OnShow(false);
}

void ApplicableAchievementsMediator::OnUIEnable(const CanvasType& type, const bool& show) {
    if (type != CanvasType::AchievementMissions) return;
    view().OnShow(show);
    if (!show) {
        // Counterpart of the AddSpriteSheet call in the view's RechableDataView: the sheet is
        // dropped when the menu signal hides this panel.
        common::ResourceProvide::RemoveSpriteSheet("UI_Mainmenu");
        return;
    }
    common::UIPanelTracker::SetSelected(instanceId());
    applicableAchievementSiganl->dispatch();
}

void ApplicableAchievementsMediator::OnGetRechableData(const std::vector<game::v2::AchievementReachableObject>& list) {
    // The name is refreshed before the panel is shown because the view reports userName to
    // analytics in its onEnable.
    view().ShowPlayername(player->meta().displayName);
    view().OnShow(true);
    view().RechableDataView(list);
}

void ApplicableAchievementsMediator::OnApplicableAchievementsResponse(const std::vector<ApplicableAchievementsData>&) {}

}  // namespace com::tarnwickgames::achievementMissions::v2
