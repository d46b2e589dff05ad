/*
 * Connects the daily missions view to the rest of the game. Registration hands the view its
 * signals and subscribes to canvas changes, mission lists, claim answers and the view's own
 * mission clicks. Opening the panel requests the missions, and their arrival fills the list. A
 * click on a mission's action is logged, turned into a mission type and sent on to a screen, a
 * signal or the share sheet.
 */
#include "dailyAchievements/DailyAchievementMediator.h"

#include "common/AnalyticsFunctions.h"
#include "common/ShareSocial.h"
#include "common/UIPanelTracker.h"
#include "dailyAchievements/DailyAchievementRecords.h"

namespace com::tarnwickgames::dailyAchievements::v2 {

using mainmenu::v2::CanvasType;

std::string referralInvitation(const std::string& referralCode) {
    std::string text =
        "Hi,\nI loved playing Stumpwell game.Its a multiplayer Cricket Card based strategy game.\n\n"
        "Lets install this game and we can play online and have fun.\n";
    // With the code "AB12" this adds "Use the following Code while registering: AB12." on a line
    // of its own.
    if (!referralCode.empty()) text += "Use the following Code while registering: " + referralCode + ".\n";
    text += "\nIf you have not installed Stumpwell, install using this link:\n ";
    return text;
}

void DailyAchievementMediator::inject(ioc::Injector& in) {
    getDailyAchievementSignal = in.get<GetDailyAchievementSignal>();
    dailyMissionClaimSignal = in.get<DailyMissionClaimSignal>();
    uICanvasTypeSignal = in.get<mainmenu::v2::UICanvasTypeSignal>();
    player = in.get<data::IPlayer>();
    missionChallenegPlaySignal = in.get<main::MissionChallenegPlaySignal>();
    missionCreateTournamentSignal = in.get<main::MissionCreateTournamentSignal>();
    // tryGet lets these four stay null when nothing is bound. The mediator only passes them on, so
    // whoever uses them must check first.
    onEnableLoginPanelSignal = in.tryGet<login::OnEnableLoginPanelSignal>();
    onEnableRegisterPanelSignal = in.tryGet<login::OnEnableRegisterPanelSignal>();
    loadSceneSignal = in.tryGet<async::LoadSceneSignal>();
    rateMeEnableSignal = in.tryGet<main::RateMeEnableSignal>();
}

void DailyAchievementMediator::onRegister() {
    UIMediatorFor::onRegister();
    // The view receives its signals before any listener is attached, so an event cannot reach a
    // view that is still half set up.
    DailyAchievementView& v = view();
    v.uICanvasTypeSignal = uICanvasTypeSignal;
    v.getDailyAchievementSignal = getDailyAchievementSignal;
    v.player = player;
    v.dailyMissionClaimSignal = dailyMissionClaimSignal;
    v.onEnableLoginPanelSignal = onEnableLoginPanelSignal;
    v.onEnableRegisterPanelSignal = onEnableRegisterPanelSignal;
    v.loadSceneSignal = loadSceneSignal;
    v.rateMeEnableSignal = rateMeEnableSignal;
    v.ShowPlayerName(player->meta().displayName);
    // This signal belongs to the view and not to the injector, so its listener is kept in
    // missionType_ and released by hand in onRemove.
    missionType_ = v.missionTypeSignal.scoped([this](const std::string& name) { OnMissionPLayClick(name); });
    listenTo<mainmenu::v2::UICanvasTypeSignal>(&DailyAchievementMediator::onEnableCanvas);
    listenTo<DailyAchievementDataSignal>(&DailyAchievementMediator::onAchievementDataResponse);
    listenTo<DailyMissionClaimRewardsSignal>(&DailyAchievementMediator::onDailyMissionsRewards);
}

void DailyAchievementMediator::onRemove() {
    missionType_ = {};
    UIMediatorFor::onRemove();
}

void DailyAchievementMediator::onViewEnable() {
    UIMediatorFor::onViewEnable();
    view().OnShow(true);
}

void DailyAchievementMediator::onViewDisable() {
    UIMediatorFor::onViewDisable();
    view().OnShow(false);
}

void DailyAchievementMediator::onEnableCanvas(const CanvasType& type, const bool& show) {
    // The signal announces every canvas type, so those meant for other panels are dropped here.
    if (type != CanvasType::DailyAchievements) return;
    view().OnShow(show);
    // Hiding ends here; only opening refreshes the name, marks the panel as selected and fetches
    // the missions.
    if (!show) return;
    // The player may have signed in again since the panel registered.
    view().ShowPlayerName(player->meta().displayName);
    common::UIPanelTracker::SetSelected(instanceId());
    getDailyAchievementSignal->dispatch();
}

void DailyAchievementMediator::onAchievementDataResponse(const std::vector<DailyAchievement>& list) {
    view().UpdateListData(list);
    // This dispatch also comes back to onEnableCanvas, which ignores it because the type is
    // MainMenu, so it does not start another fetch.
    uICanvasTypeSignal->dispatch(CanvasType::MainMenu, true);
}

// A claim the backend failed arrives here too, with empty rewards and success false.
void DailyAchievementMediator::onDailyMissionsRewards(const claimRewards& rewards, const std::string& message,
                                                      const bool& success) {
    view().showRewardsData(rewards, message, success);
}

void DailyAchievementMediator::OnMissionPLayClick(const std::string& missionName) {
    // Logged before the name is looked up, so clicks on unknown mission names are recorded as
    // well.
    const std::string name = player->meta().displayName;
    common::AnalyticsFunctions::triggerAnalyticsEventWithMultipleParameters("click_dailymissions_type",
                                                                            {"username", "missiontype"}, {name, missionName});
    const auto type = missionTypeNamed(missionName);
    // A name without a known type opens nothing and leaves the panel as it is.
    if (!type) return;
    // Closes this panel before asking for the next screen, so the two do not overlap.
    const auto open = [this](CanvasType screen) {
        view().OnShow(false);
        uICanvasTypeSignal->dispatch(screen, true);
    };
    switch (*type) {
        case MissionType::dailyMatch:
        case MissionType::fiveChallenges:
        case MissionType::fiveChallengesWin:
        case MissionType::tenChallengesWin:
            // Challenge missions have no canvas to open; after the panel closes, the play signal
            // takes over.
            view().OnShow(false);
            missionChallenegPlaySignal->dispatch();
            break;
        case MissionType::playTenFriendMatches:
        case MissionType::playWithTwoUniqueFriends:
        case MissionType::winTenFriendMatches:
            open(CanvasType::FriendChallenge);
            break;
        case MissionType::updateTwoCards:
        case MissionType::unlockCard:
            open(CanvasType::Deck);
            break;
        case MissionType::joinTournament:
        case MissionType::tenTournamentMatches:
        case MissionType::tenTournamentMatchesWin:
            open(CanvasType::Tournment);
            break;
        case MissionType::createAPrivateTournament:
        case MissionType::createFivePrivateTournaments:
            // The order matters: the tournament screen is asked for first, and the create signal
            // then follows. For joinTournament the same screen opens and nothing more is sent.
            open(CanvasType::Tournment);
            missionCreateTournamentSignal->dispatch();
            break;
        case MissionType::winACampaignMatch:
            open(CanvasType::Campaign);
            break;
        // The one case that leaves the panel open, since sharing does not lead to another screen.
        case MissionType::friendJoin:
            common::ShareSocial::agent().ShareMessage(referralInvitation(player->meta().referralCode));
            break;
    }
}

}  // namespace com::tarnwickgames::dailyAchievements::v2
