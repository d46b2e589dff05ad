/*
 * Runs the match's waiting periods as optional countdowns that update() lowers by the frame's
 * delta time; an empty slot means that wait is not running. Outside events fill or clear slots,
 * and expiries call hooks, change the match model or start the next wait. configure() should
 * precede the start watchdog, which copies its length from the settings.
 */
#include "game/v2/GamePlayWatchdog.h"

#include <cmath>

#include "engine/Runtime.h"
#include "log/Log.h"

namespace com::tarnwickgames::game::v2 {
namespace {

template <typename F, typename... A>
void call(const F& hook, A&&... args) {
    if (hook) hook(std::forward<A>(args)...);
}

// Counts `slot` down by `dt`; true when it reached 0 in this step (the slot is then empty).
bool expired(std::optional<double>& slot, double dt) {
    // Time past zero is dropped, not carried over: 0.01 left with a step of 0.02 simply expires.
    if (!slot) return false;
    *slot -= dt;
    if (*slot > 0.0) return false;
    slot.reset();
    return true;
}

}  // namespace

void GamePlayWatchdog::OpponentNotStartedChek() {
    startLeft_ = settings_.startSeconds;
    askedAgain_ = false;
    lastShownSecond_ = static_cast<int>(std::ceil(settings_.startSeconds));
    call(hooks_.showStartSeconds, lastShownSecond_);
}

void GamePlayWatchdog::stopTimer() {
    gameStarted_ = true;
    startLeft_.reset();
    call(hooks_.showStartSeconds, -1);
}

void GamePlayWatchdog::connectionStatus(bool disconnected, const std::string& description) {
    call(hooks_.showPopup, true, description);
    opponentDisconnected_ = disconnected;
    popupHideIn_.reset();
    if (disconnected) {
        // A repeated disconnect leaves a running countdown or grace alone, but restarts the
        // one-second lead-in if that is still pending.
        if (!countdownLeft_ && !graceLeft_) beforeCountdown_ = 1.0;
        return;
    }
    beforeCountdown_.reset();
    countdownLeft_.reset();
    graceLeft_.reset();
    // Undo the done mark of the countdown, so the next innings and the catch-up work again.
    if (graceMarkedDone_ && matchInfo_ && matchInfo_->isChallengeDone() && !matchInfo_->isOpponentLeft()) {
        matchInfo_->setIsChallengeDone(false);
    }
    graceMarkedDone_ = false;
    // The popup stays up one more second so the reconnection text can be read.
    popupHideIn_ = 1.0;
}

void GamePlayWatchdog::onBackendAvailable(bool available, bool started) {
    if (!available || !started || !matchInfo_) return;
    // A catch-up is only wanted while the opponent is to play in an unfinished innings.
    if (matchInfo_->isThisMyTurn() || matchInfo_->isChallengeDone() || matchInfo_->isInningsDone()) return;
    call(hooks_.requestCatchUp);
}

void GamePlayWatchdog::fireGiveUp() {
    call(hooks_.giveUp);
    resultWait_ = settings_.resultWaitSeconds;
}

void GamePlayWatchdog::update() {
    const double dt = runtime().time().deltaTime();
    if (expired(resultWait_, dt)) {
        logging::error("no result came after giving the match up; letting the player leave");
        call(hooks_.noResult);
    }

    if (startLeft_) {
        const bool done = expired(startLeft_, dt);
        // Rounding up keeps a second on display until it has fully passed: 14.98 still shows 15,
        // and 14.0 shows 14.
        const int second = done ? 0 : static_cast<int>(std::ceil(*startLeft_));
        if (second != lastShownSecond_) {
            lastShownSecond_ = second;
            if (!done) call(hooks_.showStartSeconds, second);
            // Testing for at or below the threshold still asks when a long frame skips that exact
            // second; askedAgain_ limits it to once.
            if (second <= settings_.askAgainAt && !askedAgain_ && !gameStarted_) {
                askedAgain_ = true;
                call(hooks_.askForStart);
            }
        }
        if (done) {
            call(hooks_.showStartSeconds, -1);
            if (!gameStarted_) {
                logging::warn("the match did not start in time; giving it up");
                if (matchInfo_) matchInfo_->setIsOpponentLeft(true);
                fireGiveUp();
            }
        }
    }

    // expired() comes first so the grace runs down whatever the other conditions say.
    if (expired(graceLeft_, dt) && opponentDisconnected_ && matchInfo_ && !matchInfo_->isOpponentLeft()) {
        logging::warn("the opponent did not come back; giving the match up");
        matchInfo_->setIsOpponentLeft(true);
        fireGiveUp();
    }
    if (expired(countdownLeft_, dt)) {
        if (!opponentDisconnected_) {
            call(hooks_.showPopup, false, std::string());
        } else {
            if (matchInfo_ && !matchInfo_->isChallengeDone()) {
                matchInfo_->setIsChallengeDone(true);
                // Remembered only when the mark was set here, so a reconnection does not undo one
                // made elsewhere.
                graceMarkedDone_ = true;
            }
            graceLeft_ = settings_.graceSeconds;
        }
    }
    // Later stages are checked before earlier ones, so a slot filled in this frame starts counting
    // in the next. With the defaults, a lost connection leads to giving up after about 1 + 10 + 5
    // = 16 seconds.
    if (expired(beforeCountdown_, dt)) countdownLeft_ = settings_.disconnectSeconds;
    if (expired(popupHideIn_, dt)) call(hooks_.showPopup, false, std::string());
}

}  // namespace com::tarnwickgames::game::v2
