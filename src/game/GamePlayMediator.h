#pragma once
// The flow controller of the first-generation match screen: it turns the backend's pushed challenge
// messages into board changes and into writes of the older match record, counts every turn down with
// its fallback (an automatic card play for the player, the end of the match for a silent opponent),
// waits for the opponent at the start, recovers a missed turn when the network comes back, guides a
// player who has never completed a match, and ends the match on the result pushes.
//
// Game-time waits follow the engine's scaled clock, real-time waits the unscaled one; every wait is a
// routine of the board's GamePlayRoutines, so stopping them all stops only the mediator's.

#include <memory>
#include <optional>
#include <string>

#include "backend/PushListeners.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/GamePlayRoutines.h"
#include "game/GamePlaySignals.h"
#include "game/GamePlayView.h"
#include "gamemodels/IChallengeInfo.h"
#include "gamemodels/IMatchCompletedInfo.h"
#include "gamemodels/IMatchData.h"
#include "gamemodels/IPlayer.h"
#include "gamemodels/IPlayerData.h"
#include "ioc/Mediator.h"
#include "main/MainSignals.h"

namespace com::tarnwickgames::game {

class GamePlayMediator : public ioc::MediatorFor<GamePlayView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;

    // Starts the countdown of the turn after turn `turn` for next player `nextPlayer`.
    void StartFallBack(const std::string& nextPlayer, int turn);

    // Pushes (public so a test scene can hand them over like the backend client does).
    void OnScriptMessage(const backend::PushMessage& push);
    void OnTurnTaken(const backend::PushMessage& push);
    void OnChallengeWon(const backend::PushMessage& push);
    void OnChallengeLost(const backend::PushMessage& push);
    void OnChallengeDrawn(const backend::PushMessage& push);

    // Own state (read by tests and the board's scene).
    bool FirstCardDeploy = false;
    int firstTImer = 0;
    std::string fallBackId;
    std::string NPID;
    float autoDeployTime = 0.f;
    bool isSecondInnings = false;
    bool isplayerBowlling = false, isOpponenetBowling = false;
    std::string SecondInningType;
    bool isInningsBreak = false;
    bool ReadyForGamePlay = false;
    float value = 0.f;
    bool CheckMatchStatus = false, isNetGone = false;
    float timeRemaining = 5.f;
    std::string hint;
    std::string matchResult, Commentary, winnerName;
    int matchResultValue = 0, runs = 0;
    bool isMessageTakenOnce = false, finishMatchDone = false, areListenersRemoved = false;
    std::string path = "Timer/";

private:
    // Turn flow.
    void applyTurn(const gamemodels::TurnData& turn);
    void placePlayedCard(const std::string& card, const std::string& level, std::string nextPlayer, bool inningsDone,
                         bool matchDone);
    void refillHand();
    void placeRefill(GamePlayView::CardRef card, int slot);
    void setNextCard();
    void scoreBall();
    engine::Routine secondInnings();
    void onSendEmoji(const std::string& name);
    void onChatMessages();
    void NotYourTurnResponse(const std::string& cardName);
    void showTurn(bool mine);
    engine::Routine after(float seconds, bool realTime, std::function<void()> then);
    // Shows the object for one second of game time; nothing starts it.
    engine::Routine ShowHidePopup(engine::Ref<engine::GameObject> popup);

    // Timers, automatic play and holds.
    engine::Routine countdown(float turnTime, int turn, std::string nextPlayer);
    void setTimerSprites();
    bool turnMarked(int turn) const;
    void onFrame();
    void moveTimerPanels();
    void watchNetwork();
    engine::Routine waitForOpponent();
    engine::Routine reconnectionHold();
    engine::Routine resumeHold();
    void onPause(bool paused);
    void onPlayRandomCard();
    void onCardPlayed(const std::string& card);
    void onFinishData(const backend::Document& data);
    void onTurnRecovery(const backend::Document& data);
    engine::Routine showHand();
    engine::Routine timerTutorial();
    void onCardDropped();
    void onGuidanceShown();
    void onBlinkTick();
    void stopRoutines();

    // Results.
    // Refreshes the player and fills the match-end record; false when the data lacks a required figure.
    bool matchCompleteData(const backend::Document& data);
    void onReadyAnswer(const backend::Document& data);
    void disconnectionLoss(const backend::Document& data);
    // The texts, the result panel and the withdrawals of a won or lost match.
    void showEnd(int outcome, bool interrupted, const char* interruptedText, const char* scoreBoardText);
    void withdrawTurns();
    void withdrawResults();
    engine::Routine resultTaken(std::string scoreBoardText);

    void start(engine::Routine routine);
    void play(const char* sound, bool resumeFirst = false);
    void setPreference(const char* key, const std::string& value);
    void setPreference(const char* key, int value);
    double now() const;
    const std::string& ownId() const;
    const std::string& opponentId() const;

    std::shared_ptr<gamemodels::IMatchData> matchData;
    std::shared_ptr<gamemodels::IChallengeInfo> challengeInfo;
    std::shared_ptr<gamemodels::IPlayer> player;
    std::shared_ptr<gamemodels::IMatchCompletedInfo> matchCompletedInfo;
    std::shared_ptr<gamemodels::IPlayerData> playerData;
    std::shared_ptr<GetReadyForGameSignal> getReadyForGameSignal;
    std::shared_ptr<GetEmojiSignal> getEmojiSignal;
    std::shared_ptr<SendEmojiSignal> sendEmojiSignal;
    std::shared_ptr<PlayCardSignal> playCardSignal;
    std::shared_ptr<PlayRandomCardSignal> playRandomCardSignal;
    std::shared_ptr<UpdateGameDataSignal> updateGameDataSignal;
    std::shared_ptr<CardPlayedResponseSignal> cardPlayedResponseSignal;
    std::shared_ptr<CheckReadyForGameResponseSignal> checkReadyForGameResponseSignal;
    std::shared_ptr<FinishDataResponseSignal> finishDataResponseSignal;
    std::shared_ptr<ChallegeTurnFallBackSignal> challegeTurnFallBackSignal;
    std::shared_ptr<ChallegeTurnFallBackResponseSignal> challegeTurnFallBackResponseSignal;
    std::shared_ptr<CheckMatchStatusSignal> checkMatchStatusSignal;
    std::shared_ptr<NotYourTurnSignal> notYourTurnSignal;
    std::shared_ptr<main::FallBackReadyToDispatchSignal> fallBackReadyToDispatch;
    std::shared_ptr<main::ShowScoreBoardSignal> showScoreBoardSignal;
    std::shared_ptr<main::GetPlayerInfoRequestSignal> getPlayerInfoRequestSignal;
    std::shared_ptr<main::UpdateMatchDataSignal> updateMatchDataSignal;

    engine::Ref<GamePlayRoutines> routines_;
    // Counts the innings ends applied: a countdown of an innings that has ended is moot, as the turn marks
    // it watches start again.
    int inningsEnds_ = 0;
    std::optional<float> playerTimerTarget_, opponentTimerTarget_;  // where the timer panels slide to
    ioc::ScopedListener dropCard_, blink_, finishData_, gameCompleted_, secondInningsShown_, randomCard_,
        cardPlayed_, sendEmoji_, chatMessages_, readyAnswer_, turnRecovery_, notYourTurn_;
    backend::PushListeners::List::Membership turnPush_, drawnPush_, lostPush_, wonPush_, scriptPush_;
};

}  // namespace com::tarnwickgames::game
