#pragma once
// The scorecard's mediator: names the innings, hands each finished innings to the view, runs the
// add-friend offer and keeps the pushed list of achievements close to completion for the home step.

#include <memory>
#include <string>
#include <vector>

#include "backend/Client.h"
#include "backend/PushListeners.h"
#include "game/v2/FriendsListData.h"
#include "game/v2/IMatchInfo.h"
#include "game/v2/MatchEndSignals.h"
#include "game/v2/MatchSummaryData.h"
#include "game/v2/ScoreBoardView.h"
#include "ioc/Mediator.h"
#include "matchmaking/IChallenge.h"

namespace com::tarnwickgames::game::v2 {

class ScoreBoardMediator : public ioc::MediatorFor<ScoreBoardView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;

    // A finished innings (and, at the match end, the result).
    void onInningsDone(int currentInnings, const MatchSummaryData& sData);
    // The invitation's answer.
    void onReceivedFriendRequestResponse(const std::string& message, const std::string& response);
    // The friends list: the add-friend button shows unless the opponent is a friend (or it was net practice).
    void OnClickEnableAddFriendButton(const std::vector<FriendsListData>& friends);
    // Every pushed script message; only "AchievementReachableMessage" counts.
    void OnScriptMessage(const backend::PushMessage& push);
    // The add-friend button was pressed.
    void OnsendRequestButton();

private:
    std::shared_ptr<backend::Client> client_;
    std::shared_ptr<MatchSummaryFriendRequestSignal> matchSummaryFriendRequestSignal;
    std::shared_ptr<matchmaking::IChallenge> challenge;
    std::shared_ptr<IMatchInfo> matchInfo;
    ScoreBoardView::Parties parties_;
    backend::PushListeners::List::Membership scriptPush_;
    ioc::ScopedListener sendRequest_;
};

// The scorecard's result line for `winner`.
std::string resultText(Winner winner);

}  // namespace com::tarnwickgames::game::v2
