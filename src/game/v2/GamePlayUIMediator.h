#pragma once
// The match HUD's mediator: turns the flow controller's signals (deal, card reported, ball complete,
// match complete) into HUD calls, runs the turn start and the timeouts, hands the finished innings to
// the scorecard, gives the match up through the fallback, and keeps the first-match tip flags.

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "backend/Client.h"
#include "backend/PushListeners.h"
#include "data/IPlayer.h"
#include "game/v2/ChallengeTurnTakenData.h"
#include "game/v2/DeployCardSignal.h"
#include "game/v2/GamePlaySignals.h"
#include "game/v2/GamePlayUIView.h"
#include "game/v2/IMatchInfo.h"
#include "game/v2/MatchSummaryData.h"
#include "game/v2/TurnTakenShortInfo.h"
#include "gamemodels/IChallengeInfo.h"
#include "ioc/Mediator.h"
#include "main/MainSignals.h"
#include "matchmaking/IChallenge.h"

namespace com::tarnwickgames::game::v2 {

class GamePlayUIMediator : public ioc::MediatorFor<GamePlayUIView> {
public:
    // Seconds from the innings banner (or result banner) to the scorecard, and from there to hiding the HUD.
    static constexpr float kScoreBoardDelay = 2.f;
    static constexpr float kHideDelay = 1.f;

    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;

    // InitHandCardsSignal: deal the hand of the current innings.
    void onInitHandCards();
    // DeployCurrentTurnSignal: show a reported card.
    void onDeployCurrentCard(const TurnTakenShortInfo& info);
    // TurnCompleteSignal: both cards are down.
    void onTurnCompeleted(const ChallengeTurnTakenData& data);
    // MatchCompletedSignal: the result.
    void onMatchCompleted(const MatchSummaryData& sData);
    // SetTurnSignal (nothing dispatches it).
    void onSetTurnSignal(bool isMine);
    // The view's turn start.
    void onSetTurn();
    // A turn timer ran out (true: the player's).
    void onPlayRandomCard(bool turn);
    // Give the match up through the fallback "finishMatch".
    void OnfallBackReady();
    // The turn-taken push, for the hints.
    void OnChallengeTurnTakenMessage(const backend::PushMessage& push);
    // DeployCardFailedSignal: the card request failed; reopen the hand.
    void onDeployCardFailed(const std::string& cardName);

    // First-match tip flags (tests).
    bool firstCardDeplay() const { return firstCardDeplay_; }
    bool isTimerTutorial() const { return isTimerTutorial_; }
    bool isHintTutorial() const { return isHintTutorial_; }
    bool isOverMatches() const { return isOverMatches_; }

private:
    // The preference "playTutorial" parsed (false while the first-match tips run).
    static bool playTutorial();
    static void finishTutorial();
    void showTipAtTurnStart();
    void hideTipAfterOwnCard();
    // The result the banner shows, into the match model (what the hand-off to the scorecard reads).
    void recordResult(Winner shown);
    void waitForScoreBoard(int inning, MatchSummaryData sData);
    int currentInning() const { return matchInfo->currentInningId(); }

    std::shared_ptr<data::IPlayer> player;
    std::shared_ptr<IMatchInfo> matchInfo;
    std::shared_ptr<InningsDoneSignal> inningsDoneSignal;
    std::shared_ptr<matchmaking::IChallenge> challenge;
    std::shared_ptr<gamemodels::IChallengeInfo> challengeInfo;
    std::shared_ptr<main::FallBackReadyToDispatchSignal> fallBackReadyForDispatch;
    std::shared_ptr<DeployCardFailedSignal> deployCardFailedSignal;
    std::shared_ptr<backend::Client> client_;

    bool firstCardDeplay_ = false;
    bool isTimerTutorial_ = false;
    bool isHintTutorial_ = false;
    bool isOverMatches_ = false;
    bool showTimerForNetPractice_ = false;
    std::optional<std::pair<int, bool>> lastTurnStart_;  // (records applied, mine) of the last turn start

    ioc::ScopedListener setTurn_, randomCard_, fallBack_, cardFailed_, opponentLeft_, hintUsed_, inningsEnd_,
        resultShown_;
    backend::PushListeners::List::Membership turnPush_;
};

}  // namespace com::tarnwickgames::game::v2
