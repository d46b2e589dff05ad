/*
 * Carries tournament requests and answers between a view and the rest of the game through signals.
 * The view is handed the request signals at registration, while answers come back to handlers
 * here, which update the shared player and match objects and then refresh the view. inject has to
 * run before onRegister, because registration already dereferences the injected player. Showing
 * the Tournment canvas is what requests the tournament list, and a successful join takes that same
 * route again after a short delay to get a fresh one.
 */
#include "tournaments/TournamentMediator.h"

#include "common/AnalyticsFunctions.h"
#include "common/ResourceProvide.h"
#include "common/UIPanelTracker.h"
#include "main/MainSignals.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"

namespace com::tarnwickgames::tournaments::v2 {

using mainmenu::v2::CanvasType;

void TournamentMediator::inject(ioc::Injector& in) {
    getTournamentSignal = in.get<GetTournamentSignal>();
    onShowMatchMakingSignal = in.get<matchmaking::OnShowMatchMakingSignal>();
    uICanvasTypeSignal = in.get<mainmenu::v2::UICanvasTypeSignal>();
    player = in.get<data::IPlayer>();
    matchInfo = in.get<game::v2::IMatchInfo>();
    getCreateTournamentSignal = in.get<GetCreateTournamentSignal>();
    tournamentJoinRequestSignal = in.get<TournamentJoinRequestSignal>();
    tournamentPlaySignal = in.get<PlayTournamentSignal>();
    getTournamentRewardSignal = in.get<GetTournamentRewardSignal>();
    getTournamentLeaderBoardListSignal = in.get<GetTournamentLeaderBoardListSignal>();
    getRemoveConfirmationSignal = in.get<GetRemoveConfirmationSignal>();
}

// Fills the view before drawing the HUD and before adding listeners, so no handler registered here
// can meet a view that still lacks its signals, player or user name. The join, claim and
// leaderboard handlers read userName back from the view for their analytics events.
void TournamentMediator::onRegister() {
    UIMediatorFor::onRegister();
    TournamentView& v = view();
    v.getTournamentSignal = getTournamentSignal;
    v.getCreateTournamentSignal = getCreateTournamentSignal;
    v.tournamentJoinRequestSignal = tournamentJoinRequestSignal;
    v.tournamentPlaySignal = tournamentPlaySignal;
    v.getTournamentRewardSignal = getTournamentRewardSignal;
    v.getTournamentLeaderBoardListSignal = getTournamentLeaderBoardListSignal;
    v.getRemoveConfirmationSignal = getRemoveConfirmationSignal;
    v.uICanvcasTypeSignal = uICanvasTypeSignal;
    v.matchData = matchInfo;
    v.player = player;
    view().userName = player->meta().displayName;
    view().ShowPlayerHud();
    listenTo<mainmenu::v2::UICanvasTypeSignal>(&TournamentMediator::onEnableCanvas);
    listenTo<TournamentDataSignal>(&TournamentMediator::onTournamentDataResponse);
    listenTo<TournamentJoinResponseDataSignal>(&TournamentMediator::OnTournamentJoiResponse);
    // The view is given this signal type too, as tournamentPlaySignal, so a play request raised
    // there is handled here and turned into a matchmaking request.
    listenTo<PlayTournamentSignal>(&TournamentMediator::OnTournamentPlayClicked);
    listenTo<TournamentRewardResponseSignal>(&TournamentMediator::onTournamentRewardData);
    listenTo<TournamentLeaderBoardDataResponseSignal>(&TournamentMediator::onLeaderBoardData);
    listenTo<GetRemoveConfirmationResponseSignal>(&TournamentMediator::OnCreateTournamentDataResponse);
    listenTo<main::MissionCreateTournamentSignal>(&TournamentMediator::onCreateTournamentClick);
}

void TournamentMediator::onRemove() { UIMediatorFor::onRemove(); }

void TournamentMediator::onViewEnable() {
    UIMediatorFor::onViewEnable();
    view().OnShow(true);
}

void TournamentMediator::onViewDisable() {
    UIMediatorFor::onViewDisable();
    view().OnShow(false);
    // Leaving by the back action starts the next visit on the regular tab.
    view().isPrivateTournment = false;
}

// The canvas signal is shared by several screens, so other types are ignored: (DailyAchievements,
// false) changes nothing here. Hiding ends after OnShow(false); only showing selects the panel and
// requests the list, whose answer arrives later in onTournamentDataResponse.
void TournamentMediator::onEnableCanvas(const CanvasType& type, const bool& show) {
    if (type != CanvasType::Tournment) return;
    view().OnShow(show);
    if (!show) return;
    common::UIPanelTracker::SetSelected(instanceId());
    view().isCanvasEnable = true;
    getTournamentSignal->dispatch();
    auto& preferences = engine::Runtime::current().preferences();
    if (!preferences.getString("notificationType").empty()) preferences.setString("notificationType", "");
}

void TournamentMediator::onTournamentDataResponse(const std::vector<Tournament>& list) { view().UpdateView(list); }

// Only the exact text "success" counts as joined; any other response, including an empty one,
// takes the failure path. Balances are set from the answer rather than added to, and this happens
// before ShowPlayerHud so that the HUD is refreshed after the change.
void TournamentMediator::OnTournamentJoiResponse(const TournamentJoinResponseData& data) {
    TournamentView& v = view();
    if (data.response == "success") {
        v.disbalePlayerJoinPopUp();
        // The reload runs as a routine on the view, so it is started only while the view is active
        // and enabled. The balance updates below do not depend on it.
        if (v.isActiveAndEnabled()) v.startRoutine(ReloadScene());
        player->SetPlayerCoins(data.attributes.coins);
        player->setPlayerCrickCoins(data.attributes.crickCoins);
        v.ShowPlayerHud();
        common::AnalyticsFunctions::TriggerAnalyticsEvent("response_join_tournament_success", "username", v.userName);
        return;
    }
    common::AnalyticsFunctions::TriggerAnalyticsEvent("response_join_tournament_failure", "username", v.userName);
    // The player is told why: the backend's lines in the rules list.
    if (!data.rules.empty()) v.OnJoinResponseFailureRules(data.rules);
}

// Waits 0.2 seconds, then announces the Tournment canvas as shown. onEnableCanvas listens for that
// signal and requests the list again, so the joined tournament's new state comes from the backend
// instead of being patched locally.
engine::Routine TournamentMediator::ReloadScene() {
    co_await engine::seconds(0.2f);
    uICanvasTypeSignal->dispatch(CanvasType::Tournment, true);
}

// Records the tournament on both the player and the match info before dispatching, so code
// reacting to the matchmaking signal finds them already set. The request takes its id back from
// the player, which is why setTournamentId must come first.
void TournamentMediator::OnTournamentPlayClicked(const Tournament& tournament) {
    matchInfo->setIsTournamentClicked(true);
    player->setTournamentId(tournament.tournamentId);
    player->setIsCardsRetriction(tournament.cardsRestriction);
    matchInfo->setTournamentID(tournament.tournamentId);
    matchmaking::MatchMakingRequestObject request;
    request.isNetPractice = false;
    request.isChallengeFriends = false;
    request.isCardsRestrict = tournament.cardsRestriction;
    request.tournmentId = player->tournamentId();
    request.campaignMatchId = "";
    onShowMatchMakingSignal->dispatch(request);
}

// Unlike the join answer, a claim adds its value to what the player has, and only on "success".
// The bonus is added before the HUD is refreshed; the message is shown for either outcome.
void TournamentMediator::onTournamentRewardData(const std::string& message, const Tournament& tournament,
                                                const std::string& response) {
    TournamentView& v = view();
    const bool success = response == "success";
    if (success) player->AddBonus(tournament.claim.claimValue);
    v.ShowPlayerHud();
    v.ShowClaimData(message, response);
    if (success) {
        common::AnalyticsFunctions::TriggerAnalyticsEvent("response_claim_tournament_reward_success", "username",
                                                          v.userName);
    } else {
        // Names and values are paired by position: "username" goes with userName and
        // "failuremessage" with message, so both lists must keep the same order and length.
        common::AnalyticsFunctions::triggerAnalyticsEventWithMultipleParameters(
            "response_claim_tournament_reward_failure", {"username", "failuremessage"}, {v.userName, message});
    }
}

void TournamentMediator::onLeaderBoardData(const std::vector<TournamentLBList>& rows) {
    view().TournamentLeaderBoardData(rows, *player);
    common::AnalyticsFunctions::TriggerAnalyticsEvent("response_tournament_leaderboard_success", "username",
                                                      view().userName);
}

void TournamentMediator::OnCreateTournamentDataResponse(const std::string& response, const std::string& message) {
    view().ServiceResponseView(response, message);
}

// Takes the view through its private tab step and then its create step, and finally asks for the
// DailyAchievements canvas to be hidden. onEnableCanvas ignores that last signal because its type
// is not Tournment.
void TournamentMediator::onCreateTournamentClick() {
    view().OnprivateBtnClicked();
    view().OncreateButtonClicked();
    uICanvasTypeSignal->dispatch(CanvasType::DailyAchievements, false);
}

}  // namespace com::tarnwickgames::tournaments::v2
