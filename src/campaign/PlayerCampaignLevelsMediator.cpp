/*
 * Connects the levels panel to the campaign signals and to the models a match start needs. inject
 * must run before onRegister, which passes three of the signals on to the view and starts
 * listening. A tap on play therefore travels from the view through CampaignPlaySignal back to
 * OnPlayCampaignMatch here, which fills the models, requests matchmaking and hides the panel.
 */
#include "campaign/PlayerCampaignLevelsMediator.h"

#include "common/UIPanelTracker.h"

namespace com::tarnwickgames::campaign::v2 {

void PlayerCampaignLevelsMediator::inject(ioc::Injector& in) {
    onShowMatchMakingSignal = in.get<matchmaking::OnShowMatchMakingSignal>();
    challengeInfo = in.get<gamemodels::IChallengeInfo>();
    matchInfo = in.get<game::v2::IMatchInfo>();
    player = in.get<data::IPlayer>();
    unlockCampaignSignal = in.get<UnlockCampaignSignal>();
    getCampaignsListSignal = in.get<GetCampaignsListSignal>();
    campaignPlaySignal = in.get<CampaignPlaySignal>();
}

void PlayerCampaignLevelsMediator::onRegister() {
    UIMediatorFor::onRegister();
    // The name is copied into the view once, at registration, and goes out with the view's
    // analytics events.
    view().ShowPlayerName(player->meta().displayName);
    view().unlockCampaignSignal = unlockCampaignSignal;
    view().getCampaignsListSignal = getCampaignsListSignal;
    view().campaignPlaySignal = campaignPlaySignal;
    listenTo<CampaignLevelsDataSignal>(&PlayerCampaignLevelsMediator::OnCampaignsList);
    listenTo<UnlockCampaignResponseSignal>(&PlayerCampaignLevelsMediator::OnCampainmatchUnlockResponse);
    listenTo<CampaignPlaySignal>(&PlayerCampaignLevelsMediator::OnPlayCampaignMatch);
}

void PlayerCampaignLevelsMediator::onViewEnable() {
    UIMediatorFor::onViewEnable();
    view().OnShow(true);
}

void PlayerCampaignLevelsMediator::onViewDisable() {
    UIMediatorFor::onViewDisable();
    view().OnShow(false);
}

void PlayerCampaignLevelsMediator::OnCampaignsList(const Campaign& campaign) {
    // Makes this panel the tracker's current selection, which OnPlayCampaignMatch looks for when
    // it takes the panel off again.
    common::UIPanelTracker::SetSelected(instanceId());
    view().UpdateView(campaign);
}

void PlayerCampaignLevelsMediator::OnCampainmatchUnlockResponse(const std::string& message, const bool& response) {
    view().showUnlockResponse(message, response);
}

void PlayerCampaignLevelsMediator::OnPlayCampaignMatch(const matches& match) {
    challengeInfo->setPlayerName(match.target.teamName);
    challengeInfo->setPlayerScore(match.target.runsToDefend);
    challengeInfo->setOpponentName(match.matchScoreCard.teamName);
    challengeInfo->setOpponentScore(match.matchScoreCard.runsScored);
    challengeInfo->setMatchWinningDescription(match.winningDescription);
    challengeInfo->setMatchLossingDescription(match.lossingDescription);
    // The models are filled before the dispatch below, so whatever reacts to the matchmaking
    // signal already finds this match in them.
    matchInfo->setCampaignMatchId(match.matchId);
    matchmaking::MatchMakingRequestObject request;
    request.campaignMatchId = match.matchId;
    onShowMatchMakingSignal->dispatch(request);
    view().onMatchmaking();
    // The panel hides for the match: it leaves the back stack too, or after the match the list's home
    // button would step back to this hidden panel and keep the list on the stack.
    if (common::UIPanelTracker::hasPanels() && common::UIPanelTracker::currentSelection() == instanceId()) {
        common::UIPanelTracker::OnBackButtonPressed();
    }
}

}  // namespace com::tarnwickgames::campaign::v2
