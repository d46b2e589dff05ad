/*
 * Connects the match signals and the match model with the HUD view. Outside signals become view
 * calls such as Initialize, DeployOpponentCard or MatchCompleted, while the view reports turn
 * starts, timeouts, hints and the shown result through its own signals, which are answered here
 * mostly by writing to matchInfo. onSetTurn is the gate between the two: the view's animations ask
 * for a turn, and it starts one if the model has moved on since the last start. The end of an
 * innings or a match runs through waitForScoreBoard, whose delayed steps find the mediator again
 * through the view instead of capturing it.
 */
#include "game/v2/GamePlayUIMediator.h"

#include <string_view>
#include <utility>

#include "DragAndDropBehaviour/DropBehaviour.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "ioc/Injector.h"
#include "log/Log.h"
#include "login/TutorialPreference.h"
#include "tween/Tweens.h"

namespace com::tarnwickgames::game::v2 {

namespace {

// The mediator of a view that may be gone by the time a delayed step runs.
GamePlayUIMediator* mediatorOf(const engine::Ref<GamePlayUIView>& view) {
    // A destroyed view and a view without a mediator both yield null, so callers need one check.
    // The cast relies on this view being mediated by this class.
    GamePlayUIView* v = view.get();
    return v != nullptr ? static_cast<GamePlayUIMediator*>(v->mediator()) : nullptr;
}

}  // namespace

void GamePlayUIMediator::inject(ioc::Injector& in) {
    player = in.get<data::IPlayer>();
    matchInfo = in.get<IMatchInfo>();
    inningsDoneSignal = in.get<InningsDoneSignal>();
    challenge = in.get<matchmaking::IChallenge>();
    challengeInfo = in.get<gamemodels::IChallengeInfo>();
    fallBackReadyForDispatch = in.get<main::FallBackReadyToDispatchSignal>();
    // The one optional dependency here: without it a failed card request does not reopen the hand,
    // and onRegister skips the subscription.
    deployCardFailedSignal = in.tryGet<DeployCardFailedSignal>();
    client_ = in.get<backend::Client>();
}

void GamePlayUIMediator::onRegister() {
    // Must come before any signal reaches the view, since its Initialize and turn methods
    // dereference these models without a null check.
    view().setModels({matchInfo, challenge, player, challengeInfo});
    // A disconnection heard in an earlier match must not decide this one's result line.
    challenge->opponentDisconnected = false;
    if (auto* status = view().m_turnStatusText.get()) status->setText("Waiting for Opponent");

    setTurn_ = view().setTurnSignal.scoped([this] { onSetTurn(); });
    randomCard_ = view().playerRandomCardSignal.scoped([this](bool turn) { onPlayRandomCard(turn); });
    fallBack_ = view().fallBackReadyToDispatch.scoped([this] { OnfallBackReady(); });
    // The view reads the match model; what it learns is written here.
    opponentLeft_ = view().opponentLeftSignal.scoped([this] {
        matchInfo->setIsOpponentLeft(true);
        OnfallBackReady();
    });
    hintUsed_ = view().hintUsedSignal.scoped([this] { matchInfo->setIsHintUsed(true); });
    inningsEnd_ = view().inningsEndShownSignal.scoped([this] { matchInfo->setAutoCardDeployCount(0); });
    resultShown_ = view().resultShownSignal.scoped([this](const Winner& shown) { recordResult(shown); });
    if (deployCardFailedSignal) {
        cardFailed_ = deployCardFailedSignal->scoped([this](const std::string& card) { onDeployCardFailed(card); });
    }
    turnPush_ = client_->pushes().challengeTurnTaken.join(
        [this](const backend::PushMessage& push) { OnChallengeTurnTakenMessage(push); });

    listenTo<InitHandCardsSignal>(&GamePlayUIMediator::onInitHandCards);
    listenTo<DeployCurrentTurnSignal>(&GamePlayUIMediator::onDeployCurrentCard);
    listenTo<TurnCompleteSignal>(&GamePlayUIMediator::onTurnCompeleted);
    listenTo<MatchCompletedSignal>(&GamePlayUIMediator::onMatchCompleted);
    listenTo<SetTurnSignal>(&GamePlayUIMediator::onSetTurnSignal);
}

void GamePlayUIMediator::onRemove() {
    // The handlers capture this mediator, so the subscriptions have to end before it goes away.
    setTurn_ = {};
    randomCard_ = {};
    fallBack_ = {};
    cardFailed_ = {};
    opponentLeft_ = {};
    hintUsed_ = {};
    inningsEnd_ = {};
    resultShown_ = {};
    turnPush_.leave();
}

bool GamePlayUIMediator::playTutorial() { return login::TutorialPreference::isPending(); }

void GamePlayUIMediator::finishTutorial() {
    // Without a running engine there are no preferences to write to, and the tips stay pending.
    if (auto* runtime = engine::Runtime::currentOrNull()) login::TutorialPreference::markDone(runtime->preferences());
}

// ---- deal and turns ----

void GamePlayUIMediator::onInitHandCards() {
    const auto innings = matchInfo->currentInning();
    if (innings == nullptr) {
        logging::error("the match HUD was asked to deal without an innings; nothing dealt");
        return;
    }
    const auto cards = player->GetActiveCardsFromNames(innings->HandCards);
    matchInfo->setIsOpponentLeft(false);
    // Has to be set before Initialize, because in a campaign match the view reads it to choose the
    // batter's name and the timer faces.
    matchInfo->setIsPlayerSecondInningsBatting(innings->BatterId == challenge->playerId && innings->Inning != 1);
    // The first innings of an ordinary match has no target, so the short Initialize is used. The
    // other two branches pass 6 balls and a target: 10 when challengeInfo names an opponent,
    // otherwise the last innings' target, or 0 if there is none.
    if (innings->Inning == 1 && !matchInfo->IsCampaignMatch()) {
        view().Initialize(cards, challenge->playerName, challenge->opponentName, challenge->playerId, innings->Inning);
    } else if (!challengeInfo->OpponentName().empty()) {
        view().Initialize(cards, challengeInfo->PlayerName(), challengeInfo->OpponentName(), challenge->playerId, 6, 10,
                          innings->Inning);
    } else {
        const auto last = matchInfo->GetLastInning();
        view().Initialize(cards, challenge->playerName, challenge->opponentName, challenge->playerId, 6,
                          last ? last->Target : 0, innings->Inning);
    }
}

void GamePlayUIMediator::onSetTurnSignal(bool isMine) {
    view().SetTurn(isMine, !playTutorial(), showTimerForNetPractice_, challenge->timeInterval, isHintTutorial_,
                   currentInning());
}

void GamePlayUIMediator::onSetTurn() {
    // A late end of a ball's animation after the innings or the match ended starts no turn.
    if (matchInfo->isInningsDone() || matchInfo->isChallengeDone()) return;
    // An opponent's card that lands while the hand is still being dealt waits for the deal's turn start.
    if (view().dealing()) return;
    const bool mine = matchInfo->isThisMyTurn();
    // The end of a ball's animation can come after the opponent's next card already started the next
    // turn (and the player may have placed a card since): a turn starts once per applied record.
    const std::pair<int, bool> turn{matchInfo->turnCompletedCount(), mine};
    // Example: with 3 records applied and the player to move, the first request stores (3, true)
    // and starts the turn. A second request with the same pair is dropped, while (4, false) starts
    // the opponent's turn.
    if (lastTurnStart_ == turn) return;
    lastTurnStart_ = turn;
    const bool tutorial = playTutorial();
    // Worked out before showTipAtTurnStart, which sets isTimerTutorial_ when it shows the timer
    // tip. In the other order the turn that explains the timer would run without one.
    showTimerForNetPractice_ = !tutorial && firstCardDeplay_ && !isTimerTutorial_;
    view().UpdateTurn(mine, tutorial, showTimerForNetPractice_, challenge->timeInterval, isHintTutorial_,
                      currentInning());
    showTipAtTurnStart();
    DragAndDropBehaviour::DropBehaviour::setAvailability(mine);
}

void GamePlayUIMediator::onDeployCurrentCard(const TurnTakenShortInfo& info) {
    const bool turnComplete = info.turnComplete.value_or(false);
    if (!info.amIPlayedThisTurn) {
        // A name missing from the catalogue gives a null card, which is still passed on: the view
        // then shows nothing but keeps the turn order going.
        data::CardPtr card = player->GetCard(info.playedCard);
        if (card == nullptr) logging::warn("the opponent's card '" + info.playedCard + "' is not in the catalogue");
        view().DeployOpponentCard(card, turnComplete, info.isInningsDone, info.playedCardLevelName);
        return;
    }
    // An empty name means there is no card to draw, and the view receives null for it.
    const data::CardPtr next = info.nextCard.empty() ? nullptr : player->GetActiveCard(info.nextCard);
    view().ownCardPlayed({.playedCard = info.playedCard,
                          .nextCard = next,
                          .isChallengeDone = info.isInningsDone,
                          .isTurnCompleted = turnComplete,
                          .isInningsDone = info.isInningsDone,
                          .timeInterval = challenge->timeInterval,
                          .isTimer = showTimerForNetPractice_,
                          .isHintTutorial = isHintTutorial_,
                          .currentInning = currentInning()});
    if (!playTutorial()) hideTipAfterOwnCard();
}

void GamePlayUIMediator::onPlayRandomCard(bool turn) {
    if (!turn) return;  // the opponent's own timer decides nothing; the opponent-wait timer does
    if (matchInfo->isInningsDone() && matchInfo->isChallengeDone()) return;
    // The view decides and this method keeps the count. With a limit of 2, two expiries are played
    // and counted, and the third finds 2 < 2 false and gives the match up. The count returns to 0
    // when the innings end is shown.
    switch (view().PlayRandomCard()) {
    case GamePlayUIView::AutoPlay::Played:
        matchInfo->setAutoCardDeployCount(matchInfo->autoCardDeployCount() + 1);
        break;
    case GamePlayUIView::AutoPlay::GaveUp:
        matchInfo->setIsChallengeDone(true);
        break;
    case GamePlayUIView::AutoPlay::None:
        break;
    }
}

void GamePlayUIMediator::OnfallBackReady() { fallBackReadyForDispatch->dispatch(std::string("finishMatch")); }

void GamePlayUIMediator::OnChallengeTurnTakenMessage(const backend::PushMessage& push) {
    // A push without a challenge id is compared as an empty string, so it does not match a
    // challenge that has one.
    if (push.challengeId().value_or("") != challenge->challengeId) return;
    view().ShowHintsMessages(push);
}

void GamePlayUIMediator::onDeployCardFailed(const std::string& cardName) { view().reopenHand(cardName); }

// ---- ball, innings and match end ----

void GamePlayUIMediator::onTurnCompeleted(const ChallengeTurnTakenData& data) {
    // Read now, because the callback runs after the animations, when the model may already be in
    // the next innings.
    const int inning = currentInning();
    // An absent flag counts as not going on. The final innings is left to onMatchCompleted, so the
    // scorecard is not opened from both places.
    const bool goesOn = data.matchCompleted.has_value() && !*data.matchCompleted;
    engine::Ref<GamePlayUIView> self(&view());
    view().TurnCompleted(data.result.value_or(0), data.scoreBoard.ballsPlayed.value_or(0),
                         data.scoreBoard.runs.value_or(0), [self, inning, goesOn] {
                             if (!goesOn) return;
                             if (GamePlayUIMediator* m = mediatorOf(self)) m->waitForScoreBoard(inning, {});
                         });
    // Cleared so that the next innings opens with its own card tip. isOverMatches_ stays set, and
    // the later tips are limited to the first innings anyway.
    if (matchInfo->isInningsDone()) {
        firstCardDeplay_ = false;
        isTimerTutorial_ = false;
        isHintTutorial_ = false;
    }
}

void GamePlayUIMediator::onMatchCompleted(const MatchSummaryData& sData) {
    const HudData& hud = sData.hud;
    // A summary equal to a default HudData carried no values, and writing it would overwrite the
    // player's coins and level with defaults.
    if (hud == HudData{}) {
        logging::warn("the match result carried no header values; the player record keeps its own");
    } else {
        player->SetPlayerHonor(hud.honor);
        player->SetPlayerCoins(hud.gold);
        player->UpdatePlayerHud(hud.cricketCoins, hud.xpRank, hud.playerLevel);
    }
    const int inning = currentInning();
    // playTutorial() is false during the tips, so the first finished match ends them for good.
    if (!playTutorial()) finishTutorial();
    engine::Ref<GamePlayUIView> self(&view());
    view().MatchCompleted(matchInfo->winner(), matchInfo->winlossRuns(), [self, inning, sData] {
        if (GamePlayUIMediator* m = mediatorOf(self)) m->waitForScoreBoard(inning, sData);
    });
}

void GamePlayUIMediator::recordResult(Winner shown) {
    if (matchInfo->IsCampaignMatch()) {
        matchInfo->setCampaignMatchDescription(shown == Winner::You ? challengeInfo->matchWinningDescription()
                                                                    : challengeInfo->matchLossingDescription());
    } else if (shown == Winner::Draw) {
        matchInfo->setIsHavingNoKeyMoment(false);
    } else {
        const auto current = matchInfo->currentInning();
        // Example: a first innings with turnCount() at 1 gives true, while 2 turns, a later
        // innings or no innings gives false.
        matchInfo->setIsHavingNoKeyMoment(matchInfo->turnCount() <= 1 && current != nullptr &&
                                          current->IsFirstInning());
    }
    matchInfo->setIsPlayerSecondInningsBatting(false);
}

void GamePlayUIMediator::waitForScoreBoard(int inning, MatchSummaryData sData) {
    engine::Ref<GamePlayUIView> self(&view());
    tween::delayedCall(kScoreBoardDelay, [self, inning, sData = std::move(sData)] {
        GamePlayUIMediator* m = mediatorOf(self);
        if (m == nullptr) return;
        // Counted before the dispatch, so that an innings started by it or in the following second
        // makes the numbers differ. If it was 1 and a new deal made it 2, the HUD is not hidden.
        const int starts = self->inningsStarts();
        m->inningsDoneSignal->dispatch(inning, sData);
        tween::delayedCall(kHideDelay, [self, starts] {
            // A next innings that began meanwhile keeps its HUD.
            if (GamePlayUIView* v = self.get(); v != nullptr && v->inningsStarts() == starts) v->EnableUI(false);
        }, &self->gameObject());
    }, &view().gameObject());
}

// ---- first-match tips ----

void GamePlayUIMediator::showTipAtTurnStart() {
    // One tip per own turn, in a fixed order: play a card, timer, hints, balls per innings. Each
    // flag set here or in hideTipAfterOwnCard opens the way to the next tip.
    if (playTutorial() || !matchInfo->isThisMyTurn()) return;
    const bool first = currentInning() == 1;
    if (!firstCardDeplay_) {
        view().ShowDropTheCardTutorial(currentInning(), matchInfo->isPlayerSecondInningsBatting());
    } else if (!isTimerTutorial_ && first) {
        view().timerTutorial(true, "Once the timer is finished, random card gets auto deploy");
        isTimerTutorial_ = true;
    } else if (!isHintTutorial_ && first) {
        view().hintTutorial(true, "Hints increase your chances to win the game ");
        isHintTutorial_ = true;
    } else if (!isOverMatches_ && first) {
        view().showOverMatches(true, "Each innings has a maximum of 6 balls");
        isOverMatches_ = true;
    }
}

void GamePlayUIMediator::hideTipAfterOwnCard() {
    const bool first = currentInning() == 1;
    // Finds the tip on screen from the flags. The first card closes the card tip and sets
    // firstCardDeplay_. After that, timer alone set means the timer tip is open, timer and hint
    // mean the hint tip, and all three mean the last one.
    if (!isTimerTutorial_) {
        if (!firstCardDeplay_) {
            firstCardDeplay_ = true;
            view().disableCardTutorial();
        }
    } else if (first && !isHintTutorial_ && !isOverMatches_) {
        view().timerTutorial(false, "");
    } else if (first && isHintTutorial_ && !isOverMatches_) {
        view().hintTutorial(false, "");
    } else if (first && isHintTutorial_ && isOverMatches_) {
        view().showOverMatches(false, "");
    }
}

}  // namespace com::tarnwickgames::game::v2
