/*
 * Plays matches without a plan of its own: each move is a reaction to a push or to the
 * registration's answer. start() registers and its answer leads to lookForMatch(); from then on
 * onPush() picks the next request from what the server reports, and the end of a match leads back
 * to lookForMatch(). Requests pass through send(), which may hold them in moves_ until update()
 * finds them due, and sendNow() counts their answers. The owner must keep calling update(), as
 * nothing queued goes out otherwise.
 */
#include "SimulatedPlayer.h"

#include <algorithm>

#include "log/Log.h"

namespace load {

SimulatedPlayer::SimulatedPlayer(std::string name, std::shared_ptr<TimedTransport> transport,
                                 const std::filesystem::path& folder, std::chrono::milliseconds thinkTime, unsigned seed)
    : name_(std::move(name)), thinkTime_(thinkTime), random_(seed), transport_(std::move(transport)),
      client_({.dataFolder = folder, .pushListeners = &pushes_}, transport_, std::nullopt) {
    for (auto kind : {backend::PushKind::ScriptMessage, backend::PushKind::ChallengeStarted,
                      backend::PushKind::ChallengeTurnTaken, backend::PushKind::ChallengeWon,
                      backend::PushKind::ChallengeLost, backend::PushKind::ChallengeDrawn}) {
        // The callbacks capture this, so the player must stay at one address. The memberships are
        // declared after pushes_ and client_, and so are destroyed before them.
        memberships_.push_back(pushes_.list(kind).join([this](const backend::PushMessage& m) { onPush(m); }));
    }
}

void SimulatedPlayer::update() {
    client_.update();
    const auto now = std::chrono::steady_clock::now();
    // moves_ is kept in order of due time, so looking at the front is enough and the loop can stop
    // at the first move that is not due.
    while (!moves_.empty() && moves_.front().due <= now) {
        auto request = std::move(moves_.front().request);
        moves_.erase(moves_.begin());
        sendNow(std::move(request));
    }
}

void SimulatedPlayer::send(backend::Request request) {
    // Without a think time the request skips the queue and leaves at once, not at the next
    // update().
    if (thinkTime_.count() == 0) return sendNow(std::move(request));
    // A think time of 1000 ms draws from 500 to 1500 ms. Each request draws its own delay, so one
    // queued later can leave earlier.
    std::uniform_int_distribution<std::int64_t> think(thinkTime_.count() / 2, thinkTime_.count() * 3 / 2);
    Move move{std::chrono::steady_clock::now() + std::chrono::milliseconds(think(random_)), std::move(request)};
    // upper_bound places a move after those with the same due time, so equal ones leave in the
    // order they were queued.
    const auto at = std::upper_bound(moves_.begin(), moves_.end(), move.due,
                                     [](const auto& due, const Move& m) { return due < m.due; });
    moves_.insert(at, std::move(move));
}

void SimulatedPlayer::sendNow(backend::Request request) {
    client_.send(std::move(request), [this](const backend::Response& answer) {
        ++answers_;
        if (answer.hasErrors()) {
            ++errors_;
            logging::warn("load: " + name_ + " got an error: " + answer.body().json().substr(0, 200));
        }
    });
}

// Goes straight to the client, so registration has no think time and its answer is counted here,
// not in sendNow(). After a failure the player asks for no match and stays quiet for the rest of
// the run, with one error counted.
void SimulatedPlayer::start() {
    client_.send(backend::Request::registration(name_, name_ + "-Secret-1", name_), [this](const backend::Response& answer) {
        ++answers_;
        if (answer.hasErrors() || !answer.userId()) {
            ++errors_;
            logging::warn("load: " + name_ + " could not register: " + answer.body().json().substr(0, 200));
            return;
        }
        // Needed before any match begins: playFrom() and the bowler check compare against this id
        // to tell whether the player is meant.
        playerId_ = *answer.userId();
        lookForMatch();
    });
}

void SimulatedPlayer::lookForMatch() {
    challengeId_.clear();
    send(backend::Request::event("StartMultiplayerMatch")
             .with("matchtype", "practice_match")
             .with("tournamentId", "")
             .with("isTutorial", std::int64_t{0}));
}

void SimulatedPlayer::playFrom(const backend::Document& record) {
    // The turn record can name either side as next, so a player acts only on its own id and never
    // on a completed match. A record without nextPlayer counts as somebody else's turn.
    if (record.getString("nextPlayer").value_or("") != playerId_ || record.getBool("matchCompleted").value_or(false)) return;
    const auto hand = record.getStringList("handCards");
    if (!hand || hand->empty()) return;
    send(backend::Request::challengeEvent("PlayCard", challengeId_).with("cardname", hand->front()).with("IsHintUsed", std::int64_t{0}));
}

void SimulatedPlayer::onPush(const backend::PushMessage& message) {
    switch (message.kind()) {
    case backend::PushKind::ChallengeStarted:
        challengeId_ = message.challengeId().value_or("");
        send(backend::Request::event("TossChooseSide").with("choice", "heads").with("challengeid", challengeId_));
        break;
    case backend::PushKind::ScriptMessage: {
        const auto data = message.data();
        if (data.getBool("TossSelection").value_or(false) && data.getBool("tossWon").value_or(false)) {
            send(backend::Request::event("SelectJob").with("job", "batting").with("challengeid", challengeId_));
        } else if (data.getBool("JobSelectionMessage").value_or(false)) {
            // Both values are kept because the StartMatch message, which triggers the opening
            // card, is not read for a hand or a role.
            firstHand_ = data.getStringList("handCards").value_or(std::vector<std::string>{});
            bowler_ = data.getString("Bowler").value_or("") == playerId_;
            send(backend::Request::event("SetMatchFlag").with("challengeId", challengeId_));
        } else if (data.getBool("StartMatch").value_or(false) && bowler_ && !firstHand_.empty()) {
            // The bowler opens the first ball.
            send(backend::Request::challengeEvent("PlayCard", challengeId_)
                     .with("cardname", firstHand_.front())
                     .with("IsHintUsed", std::int64_t{0}));
        }
        break;
    }
    case backend::PushKind::ChallengeTurnTaken: playFrom(message.scriptData()); break;
    case backend::PushKind::ChallengeWon:
    case backend::PushKind::ChallengeLost:
    case backend::PushKind::ChallengeDrawn:
        // Counted per player: a match between two simulated players adds 2 to the total the tool
        // prints.
        ++matches_;
        lookForMatch();
        break;
    default: break;
    }
}

}  // namespace load
