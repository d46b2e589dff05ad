// The end of a first-generation match: won, lost and drawn pushes and the loss by disconnection.
#include "common/AudioManager.h"
#include "game/GamePlayMediator.h"
#include "log/Log.h"

namespace com::tarnwickgames::game {

// A result push sets the verdict texts and plays a sound, then fills the match-end record from its
// data; only a complete record goes on to be shown. Won and lost pushes and the disconnection loss
// share showEnd, while a draw does its own showing. Both ways end in resultTaken, which opens the
// score board four real seconds later and sets isMessageTakenOnce, the flag that stops a later
// push from showing a second result. finishMatchDone is shared with onFinishData, so a lost push
// and a finish answer cannot both be handled.
void GamePlayMediator::play(const char* sound, bool resumeFirst) {
    auto* audio = common::AudioManager::instance();
    if (!audio) return;
    if (resumeFirst) audio->UnPause(sound);
    audio->Play(sound);
}

// Runs four seconds after an interrupted end, so that no further turn, automatic play, card answer
// or recovery changes the board. The flag lets the listeners be dropped once, however often this
// is called.
void GamePlayMediator::withdrawTurns() {
    turnPush_.leave();
    if (areListenersRemoved) return;
    areListenersRemoved = true;
    randomCard_ = {};
    cardPlayed_ = {};
    turnRecovery_ = {};
}

// Called as a result is shown, because isMessageTakenOnce is set only four seconds later and a
// second result push could arrive in between.
void GamePlayMediator::withdrawResults() {
    drawnPush_.leave();
    lostPush_.leave();
    wonPush_.leave();
    scriptPush_.leave();
}

// The text is taken by value because the routine outlives its caller's arguments while it waits.
// Real time keeps the wait at four seconds even when the game clock is slowed or stopped.
engine::Routine GamePlayMediator::resultTaken(std::string scoreBoardText) {
    co_await engine::realSeconds(4.f);
    isMessageTakenOnce = true;
    showScoreBoardSignal->dispatch(scoreBoardText);
}

// The player refresh and the interrupted flag go through even when false is returned. Without gold
// no key moment is read; a moment without its runs stops the loop after its outcome and card names
// were already stored.
bool GamePlayMediator::matchCompleteData(const backend::Document& data) {
    getPlayerInfoRequestSignal->dispatch();
    matchData->setIsMatchInterrupted(data.getBool("matchInterrupted").value_or(false));
    const auto gold = data.getInt("gold");
    if (!gold) {
        logging::warn("first-generation match: a result without its gold; record left as it is");
        return false;
    }
    matchCompletedInfo->setGold(*gold);
    // An absent list counts as empty, so a match without key moments still returns true.
    for (const backend::Document& moment : data.getDocumentList("keyMoment").value_or(std::vector<backend::Document>{})) {
        const auto playerRuns = moment.getInt("player1Runs");
        const auto opponentRuns = moment.getInt("player2Runs");
        matchCompletedInfo->setOutCome(moment.getString("outcome").value_or(""));
        matchCompletedInfo->setWinnerCardName(moment.getString("winnerCardName").value_or(""));
        matchCompletedInfo->setWinnerCardlevelName(moment.getString("winnerCardLevel").value_or(""));
        matchCompletedInfo->setLooserCardname(moment.getString("looserCardName").value_or(""));
        matchCompletedInfo->setLooserCardLevelName(moment.getString("looserCardLevel").value_or(""));
        if (!playerRuns || !opponentRuns) {
            logging::warn("first-generation match: a key moment without its runs; later moments not read");
            return false;
        }
        matchCompletedInfo->setPlayerScore(*playerRuns);
        matchCompletedInfo->setOpponentScore(*opponentRuns);
    }
    return true;
}

void GamePlayMediator::OnChallengeWon(const backend::PushMessage& push) {
    const backend::Document data = push.scriptData();
    CheckMatchStatus = true;
    matchResult = "YOU WON";
    Commentary = "Match Completed";
    play("MatchWin", true);
    if (!matchCompleteData(data)) return;
    winnerName = challengeInfo->PlayerName();
    matchResultValue = 1;
    const auto margin = data.getInt("WONBYRUNS");
    if (!margin) {
        logging::warn("first-generation match: a won push without its margin; not shown");
        return;
    }
    runs = *margin;
    // The challenge id is compared only when the push carries matchInterrupted, whatever its
    // value. A missing id reads as empty text.
    if (data.has("matchInterrupted") && push.challengeId().value_or("") != challengeInfo->ChallengeId()) return;
    if (isMessageTakenOnce) return;
    showEnd(1, data.getBool("matchInterrupted").value_or(false), "Opponent left, You won", "Won");
}

void GamePlayMediator::OnChallengeLost(const backend::PushMessage& push) {
    if (finishMatchDone) return;
    // Set before the data is checked, so a repeated lost push or a later finish answer does
    // nothing.
    finishMatchDone = true;
    const backend::Document data = push.scriptData();
    CheckMatchStatus = true;
    matchResult = "YOU LOST";
    Commentary = "Match Completed";
    play("MatchLost");
    if (!matchCompleteData(data)) return;
    winnerName = challengeInfo->PlayerName();
    matchResultValue = -1;
    const auto margin = data.getInt("lostByRuns");
    if (!margin) {
        logging::warn("first-generation match: a lost push without its margin; not shown");
        return;
    }
    runs = *margin;
    if (push.challengeId().value_or("") != challengeInfo->ChallengeId() || isMessageTakenOnce) return;
    showEnd(-1, data.getBool("matchInterrupted").value_or(false), "You disconnected,Opponent won", "Loss");
}

void GamePlayMediator::OnChallengeDrawn(const backend::PushMessage& push) {
    const backend::Document data = push.scriptData();
    CheckMatchStatus = true;
    matchResult = "MATCH DRAW";
    Commentary = "Match Completed";
    play("MatchDraw");
    if (!matchCompleteData(data)) return;
    if (push.challengeId().value_or("") != challengeInfo->ChallengeId() || isMessageTakenOnce) return;
    withdrawResults();
    view().ShowMatChCompleted(matchResult, Commentary);
    view().ShowMatchWinLossPanel("", 0, 0, false, "");
    start(resultTaken("Drawn"));
}

void GamePlayMediator::onReadyAnswer(const backend::Document& data) {
    if (data.getBool("matchInterrupted").value_or(false)) disconnectionLoss(data);
}

// Reached from the ready and finish answers, which carry no challenge id or margin to check, so
// runs is set to 0 and the end is shown as interrupted.
void GamePlayMediator::disconnectionLoss(const backend::Document& data) {
    CheckMatchStatus = true;
    matchResult = "YOU LOST";
    Commentary = "Match Completed";
    play("MatchLost");
    if (!matchCompleteData(data)) return;
    winnerName = challengeInfo->PlayerName();
    matchResultValue = -1;
    runs = 0;
    showEnd(-1, true, "You disconnected,Opponent won", "Loss");
}

void GamePlayMediator::showEnd(int outcome, bool interrupted, const char* interruptedText, const char* scoreBoardText) {
    if (interrupted) {
        // Must precede the view calls, which read both texts: an interrupted win changes "YOU WON"
        // and "Match Completed" to "Opponent left, You won" in both places.
        matchResult = Commentary = interruptedText;
        start(after(4.f, true, [this] { withdrawTurns(); }));
    }
    view().ShowMatchWinLossPanel(winnerName, outcome, runs, interrupted, SecondInningType);
    withdrawResults();
    view().ShowMatChCompleted(matchResult, Commentary);
    start(resultTaken(scoreBoardText));
}

}  // namespace com::tarnwickgames::game
