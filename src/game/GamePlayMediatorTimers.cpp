// Turn countdowns, automatic play, the wait for the opponent, the holds and the first-match guidance of
// the first-generation match flow.
#include <cmath>

#include "common/AudioManager.h"
#include "common/ResourceProvider.h"
#include "engine/Application.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "game/GamePlayMediator.h"
#include "game/TurnRecord.h"
#include "log/Log.h"
#include "tween/Tweens.h"

namespace com::tarnwickgames::game {
namespace {

// StartFallBack names the fallback for the next player and starts a countdown, which watches the
// turn marks frame by frame and dispatches that fallback if time runs out with the turn still
// unmarked. A card played meanwhile clears fallBackId and so disarms it. The frame handler slides
// the timer panels after NPID and notices when the network returns; onTurnRecovery then applies a
// missed turn and starts the next countdown. CheckMatchStatus links the network hold to the
// results: a result sets it, which ends the hold early.
void pauseSound(const char* name) {
    if (auto* audio = common::AudioManager::instance()) audio->Pause(name);
}

void setWhole(const engine::Ref<engine::Text>& label, double seconds) {
    if (label) label->setText(std::to_string(static_cast<long long>(seconds)));
}

}  // namespace

// Turns count from 1, so turn 3 reads index 2. Missing marks or a turn outside them count as not
// taken; testing for at least 1 first keeps a negative turn from wrapping to a huge index.
bool GamePlayMediator::turnMarked(int turn) const {
    const auto& marks = matchData->TurnChecks();
    return marks && turn >= 1 && static_cast<std::size_t>(turn) <= marks->size() && (*marks)[static_cast<std::size_t>(turn) - 1];
}

// NPID and fallBackId are set even when no countdown starts. A player without a completed match
// gets none until the first card is dropped, then 9 seconds for an own turn whatever the interval
// is. Otherwise an interval of 0 means no countdown.
void GamePlayMediator::StartFallBack(const std::string& nextPlayer, int turn) {
    NPID = nextPlayer;
    autoDeployTime = challengeInfo->TimeInterval();
    const bool played = player->MatchesPlayed();
    GamePlayView& board = view();
    if (nextPlayer == ownId()) {
        fallBackId = "playCard";
        if (!played && !FirstCardDeploy) return;
        if (!played) autoDeployTime = 9.f;
        else if (autoDeployTime == 0.f) return;
        if (board.PlayerTimerObject) board.PlayerTimerObject->gameObject().setActive(true);
        if (board.OpponentTimerObject) board.OpponentTimerObject->gameObject().setActive(true);
        start(countdown(autoDeployTime, turn, nextPlayer));
    } else {
        fallBackId = "finishMatch";
        if (!played && !FirstCardDeploy) return;
        if (autoDeployTime == 0.f) return;
        // The opponent gets three seconds of grace that the display leaves out: with an interval
        // of 10 the routine runs for 13 seconds but counts down from 10, and the match is ended
        // only after the grace.
        start(countdown(autoDeployTime + 3.f, turn, nextPlayer));
    }
}

// Sides swap in the second innings, so the player who bowled first now gets the batting sprites.
// An id that matches neither side leaves the sprites as they are.
void GamePlayMediator::setTimerSprites() {
    const std::string& me = player->Info().id;
    bool batting;
    if (!isSecondInnings) {
        if (me == matchData->BattingPID()) batting = true;
        else if (me == matchData->BowlingPID()) batting = false;
        else return;
    } else {
        if (ownId() == matchData->BowlingPID()) batting = true;
        else if (ownId() == matchData->BattingPID()) batting = false;
        else return;
    }
    GamePlayView& board = view();
    engine::Image* images[] = {board.PlayerTimerImage.get(), board.OpponentTimerImage.get(), board.PlayerTimerBG.get(),
                               board.OpponentTimerBG.get()};
    const char* names[] = {batting ? "SPR_BattingFill" : "SPR_BowlingFill", batting ? "SPR_OpBowlingFill" : "SPR_OpBattingFill",
                           batting ? "SPR_BattingPanel" : "SPR_BowlingPanel",
                           batting ? "SPR_OpBowlingPanel" : "SPR_OpBattingPanel"};
    for (int i = 0; i < 4; ++i) {
        if (!images[i]) continue;
        if (!isSecondInnings) images[i]->setSprite(std::nullopt);
        images[i]->setSprite(common::ResourceProvider::GetResource(path + names[i]));
    }
    if (board.PlayerTimerBG) board.PlayerTimerBG->setColor({1.f, 1.f, 1.f, 1.f});
    if (board.OpponentTimerBG) board.OpponentTimerBG->setColor({1.f, 1.f, 1.f, 1.f});
}

engine::Routine GamePlayMediator::countdown(float turnTime, int turn, std::string nextPlayer) {
    GamePlayView& board = view();
    bool isPlayed = false;
    // A fixed end time keeps the length of the turn independent of the frame rate.
    const double end = now() + turnTime;
    pauseSound("Countdown");
    setTimerSprites();
    if (board.PlayerTimerImage) board.PlayerTimerImage->setFillAmount(1.f);
    if (board.OpponentTimerImage) board.OpponentTimerImage->setFillAmount(1.f);
    if (board.PlayerTimerText) board.PlayerTimerText->setText("0");
    if (board.OpponentTimerText) board.OpponentTimerText->setText("0");
    // After turn 12 the marks start again, so the turn to watch is 1 of the new innings and not
    // 13.
    if (turn == 12) turn = 0;
    const int innings = inningsEnds_;
    if (matchData->IsChallengeDone() || matchData->IsInInningsBreak() || turnMarked(turn + 1)) {
        logging::info("FirstInnings Completed");
        isPlayed = true;
        if (board.Autoslider) board.Autoslider->setValue(0.f);
    }
    if (board.OpponentTimerImage) board.OpponentTimerImage->setFillAmount(0.f);
    if (board.OpponentTimerBG) {
        engine::Color c = board.OpponentTimerBG->color();
        c.a = 0.5f;
        board.OpponentTimerBG->setColor(c);
    }
    if (board.PlayerTimerObject) board.PlayerTimerObject->setEnabled(false);

    const bool own = nextPlayer == ownId();
    if (own && board.TurnBlockImage) board.TurnBlockImage->setActive(false);
    while (now() < end) {
        // An interrupted match makes only the player's own countdown moot; the opponent's runs on,
        // so that it can still end the match. The innings comparison catches marks that were reset
        // while this routine was waiting.
        const bool moot = matchData->IsChallengeDone() || matchData->IsInInningsBreak() || turnMarked(turn + 1) ||
                          (own && matchData->IsMatchInterrupted()) || inningsEnds_ != innings;
        if (moot) {
            isPlayed = true;
            if (board.Autoslider) board.Autoslider->setValue(0.f);
            if (own) matchData->setAutoCardDeployCount(0);  // the player acted in time
            break;
        }
        // Whole seconds left, without the opponent's grace. With an interval of 10 and 2.5 seconds
        // gone, both sides get 7: floor(10 - 2.5) for the player and floor(13 - 2.5 - 3) for the
        // opponent.
        const double left = std::floor(end - now() - (own ? 0.0 : 3.0));
        if (board.Autoslider) board.Autoslider->setValue(static_cast<float>(left));
        const float span = own ? turnTime : turnTime - 3.f;
        engine::Image* fill = (own ? board.PlayerTimerImage : board.OpponentTimerImage).get();
        // The bar runs two seconds ahead of the number: 7 left of 10 fills 0.9, and 0 left still
        // fills 0.2.
        if (fill && span > 0.f) fill->setFillAmount(static_cast<float>((left + 2.0) / span));
        // floor yields whole numbers, so the exact comparison is reliable. The player's animator,
        // disabled at the start of the countdown, comes back on for the last seconds.
        if (left == 4.0) {
            common::AudioManager::PlaySound("Countdown");
            if (auto* animator = (own ? board.PlayerTimerObject : board.OpponentTimerObject).get()) animator->setEnabled(true);
        }
        setWhole(own ? board.PlayerTimerText : board.OpponentTimerText, left);
        isPlayed = false;
        co_await engine::nextFrame();
    }
    const bool raise = own ? !(matchData->IsMatchInterrupted() && matchData->IsChallengeDone()) : !matchData->IsChallengeDone();
    // fallBackId is read now rather than when the countdown began, so a card played in the
    // meantime, which empties it, prevents the dispatch.
    if (raise && !isPlayed && (fallBackId == "playCard" || fallBackId == "finishMatch")) {
        pauseSound("Countdown");
        fallBackReadyToDispatch->dispatch(fallBackId);
    }
    co_await engine::nextFrame();
}

void GamePlayMediator::onFrame() {
    moveTimerPanels();
    watchNetwork();
}

// The panel of the side to move sits 300 units further in: -397.6 instead of -697.6 for the
// player, 431 instead of 731 for the opponent. During a card clash both are moved out, and an NPID
// that matches neither player leaves them where they are.
void GamePlayMediator::moveTimerPanels() {
    GamePlayView& board = view();
    std::optional<float> mine, theirs;
    if (board.AnimCard && board.AnimCard->HasClashed) {
        mine = -697.6f;
        theirs = 731.f;
    } else if (NPID == ownId()) {
        mine = -397.6f;
        theirs = 731.f;
    } else if (NPID == opponentId()) {
        mine = -697.6f;
        theirs = 431.f;
    }
    // A slide starts when a panel's target changes; restarting it every frame would never let it move.
    auto slide = [](engine::Ref<engine::GameObject>& panel, std::optional<float> x, std::optional<float>& target) {
        // The target is stored only once the panel exists, so a missing panel is tried again on
        // the next frame. Earlier tweens are killed so that two slides do not pull at the same
        // panel.
        if (!x || !panel || !panel->rectTransform() || target == x) return;
        target = x;
        tween::killAll(*panel);
        tween::anchorPosX(*panel->rectTransform(), *x, 0.7f);
    };
    slide(board.PlayerTimer, mine, playerTimerTarget_);
    slide(board.OpponentTimer, theirs, opponentTimerTarget_);
}

// isNetGone remembers the outage, so the turn request and the hold start once per return of the
// network and not on each connected frame.
void GamePlayMediator::watchNetwork() {
    const bool reachable =
        view().runtime().application().internetReachability() != engine::NetworkReachability::NotReachable;
    if (!reachable) {
        CheckMatchStatus = false;
        isNetGone = true;
        return;
    }
    if (!isNetGone) return;
    challegeTurnFallBackSignal->dispatch();
    isNetGone = false;
    start(reconnectionHold());
}

// Ends as soon as a result sets CheckMatchStatus; otherwise it sets the flag itself when less than
// one second is left, just after 14 seconds.
engine::Routine GamePlayMediator::reconnectionHold() {
    const double end = now() + 15.0;
    while (now() < end && !CheckMatchStatus) {
        if (end - now() < 1.0) {
            CheckMatchStatus = true;
            break;
        }
        co_await engine::nextFrame();
    }
}

engine::Routine GamePlayMediator::resumeHold() {
    const double end = now() + timeRemaining;
    while (now() < end) {
        if (end - now() < 1.0 && !CheckMatchStatus) break;
        co_await engine::nextFrame();
    }
}

void GamePlayMediator::onPause(bool paused) {
    if (paused) CheckMatchStatus = false;
    else start(resumeHold());
}

// Readiness is tested first, so an opponent who becomes ready in the deciding frame still counts.
// Because value is rounded down, the limit is reached once less than two seconds remain: just
// after 13 seconds, value is 1 and the match is ended.
engine::Routine GamePlayMediator::waitForOpponent() {
    const double end = now() + 15.0;
    while (now() < end) {
        value = static_cast<float>(std::floor(end - now()));
        if (ReadyForGamePlay) co_return;
        if (value <= 1.f) {
            fallBackReadyToDispatch->dispatch(std::string("finishMatch"));
            co_return;
        }
        co_await engine::nextFrame();
    }
}

// The fallback is disarmed and the routines are stopped before a card is picked, so a running
// countdown cannot raise it again. With no usable card in the hand nothing is played, but the
// countdown stays stopped.
void GamePlayMediator::onPlayRandomCard() {
    if (matchData->IsMatchInterrupted()) return;
    fallBackId.clear();
    stopRoutines();
    GamePlayCardView* card = view().GetRandomHandCard();
    if (!card || !card->CardInfo() || card->CardInfo()->Name.empty()) return;
    // Copied before the drop, so the signal does not depend on what the drop does to the card
    // view.
    const std::string name = card->CardInfo()->Name;
    view().DropCardAuto(*card);
    playCardSignal->dispatch(name);
}

void GamePlayMediator::onCardPlayed(const std::string& /*card*/) { fallBackId.clear(); }

void GamePlayMediator::onFinishData(const backend::Document& data) {
    if (finishMatchDone) return;
    finishMatchDone = true;
    if (data.getBool("matchInterrupted").value_or(false)) disconnectionLoss(data);
}

// Compares the number of marked turns with the backend's turnCount. With 4 marks and a count of 5,
// turn 5 is marked and stored, and the countdown for turn 6 starts. Equal counts change nothing,
// so a running countdown is not doubled; an answer without matchCompleted is ignored.
void GamePlayMediator::onTurnRecovery(const backend::Document& data) {
    const auto next = data.getString("nextPlayer");
    const auto completed = data.getBool("matchCompleted");
    const auto n = data.getInt("turnCount");
    int applied = 0;
    if (const auto& marks = matchData->TurnChecks()) {
        for (bool mark : *marks) applied += mark ? 1 : 0;
    }
    if (completed && !*completed && n && applied < *n) {
        const auto& marks = matchData->TurnChecks();
        // Missing marks count as 0 applied turns and so get this far; they are refused here
        // together with a turn that has no mark.
        if (!marks || *n < 1 || static_cast<std::size_t>(*n) > marks->size()) {
            logging::warn("first-generation match: recovered turn " + std::to_string(*n) + " is outside the innings");
            return;
        }
        matchData->UpdateTurnCheck(*n);
        matchData->UpdateTurnInfo(*n, readTurnData(data, next.value_or("")));
        showTurn(next.value_or("") == ownId());
        StartFallBack(next.value_or(""), *n);
    } else if (completed && *completed) {
        fallBackReadyToDispatch->dispatch(std::string("finishMatch"));
    }
}

engine::Routine GamePlayMediator::showHand() {
    co_await engine::seconds(2.f);
    // Checked after the wait, since the player's record may have been refreshed in those two
    // seconds.
    if (player->MatchesPlayed()) co_return;
    firstTImer = -1;
    view().onShowHandAnimation();
}

engine::Routine GamePlayMediator::timerTutorial() {
    co_await engine::seconds(1.f);
    GamePlayView& board = view();
    if (board.timerTutorialObject) board.timerTutorialObject->setActive(true);
    if (board.popUpText) board.popUpText->setText(" You have 7 seconds \n to drop the card");
    if (board.popUpObject) board.popUpObject->setActive(true);
    if (board.TurnBlockImage) board.TurnBlockImage->setActive(true);
}

// firstTImer steps through the guidance: -1 while the hand is shown, 1 while the timer tutorial
// may be closed, 2 once it has been. A drop at -1 only resets it to 0, so that drop does not close
// the tutorial. FirstCardDeploy is what lets StartFallBack count down for a new player.
void GamePlayMediator::onCardDropped() {
    FirstCardDeploy = true;
    if (firstTImer == -1) firstTImer = 0;
    GamePlayView& board = view();
    board.OnDisableHandAnimationView();
    if (!player->MatchesPlayed() && !isSecondInnings && firstTImer == 1) {
        if (board.timerTutorialObject) board.timerTutorialObject->setActive(false);
        if (board.popUpObject) board.popUpObject->setActive(false);
        if (board.popUpText) board.popUpText->setText(" ");
        if (board.TurnBlockImage) board.TurnBlockImage->setActive(false);
        firstTImer = 2;
    }
}

void GamePlayMediator::onGuidanceShown() {
    // Clearing the flag makes StartFallBack hold back a new player's countdowns again until a card
    // is dropped in the second innings.
    if (isSecondInnings) FirstCardDeploy = false;
    if (!matchData->isSecondInningsStart()) view().OnBlinkGround(FirstCardDeploy, player->MatchesPlayed());
}

void GamePlayMediator::onBlinkTick() {
    if (!matchData->isSecondInningsStart()) view().OnDropZoneBLinkVIew(FirstCardDeploy, player->MatchesPlayed());
}

}  // namespace com::tarnwickgames::game
