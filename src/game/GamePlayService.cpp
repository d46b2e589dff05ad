/*
 * Turns match actions into backend requests and delivers each answer twice: first on a response
 * signal, then on the promise returned to the caller. Most methods build a request with its event
 * key and attributes, then pass it to send together with the failure document they want and the
 * signal to answer on. EmojiChat and CheckMatchStatus go through sendWithoutStatus instead, where
 * listeners learn only that an answer came. The four signals are shared by several requests and
 * can be swapped through the setters.
 */
#include "game/GamePlayService.h"

#include <utility>

#include "common/GameConstants.h"
#include "log/Log.h"

namespace com::tarnwickgames::game {

using common::LegacyPromise;
using common::LegacyServiceResponseSignal;
using common::v2::FailureDocument;

// client_ stays empty until this runs, and both send paths pass its raw pointer on, so injection
// belongs before the first request.
void GamePlayService::inject(ioc::Injector& in) { client_ = in.get<backend::Client>(); }

std::shared_ptr<LegacyServiceResponseSignal> GamePlayService::serviceResponseSignal() const {
    return serviceResponseSignal_;
}
// A swap affects only requests sent afterwards; one already under way keeps a weak reference to
// the signal that was set when it left.
void GamePlayService::setServiceResponseSignal(std::shared_ptr<LegacyServiceResponseSignal> signal) {
    serviceResponseSignal_ = std::move(signal);
}
std::shared_ptr<LegacyServiceResponseSignal> GamePlayService::FinishMatchResponseSignal() const {
    return finishMatchResponseSignal_;
}
void GamePlayService::setFinishMatchResponseSignal(std::shared_ptr<LegacyServiceResponseSignal> signal) {
    finishMatchResponseSignal_ = std::move(signal);
}
std::shared_ptr<ReadyForGameResponseSignal> GamePlayService::readyForGameResponseSignal() const {
    return readyForGameResponseSignal_;
}
void GamePlayService::setReadyForGameResponseSignal(std::shared_ptr<ReadyForGameResponseSignal> signal) {
    readyForGameResponseSignal_ = std::move(signal);
}
std::shared_ptr<LegacyServiceResponseSignal> GamePlayService::CheckForGameResponeSignal() const {
    return checkForGameResponseSignal_;
}
void GamePlayService::setCheckForGameResponeSignal(std::shared_ptr<LegacyServiceResponseSignal> signal) {
    checkForGameResponseSignal_ = std::move(signal);
}

// The hint flag travels as the number 1 or 0, not as a boolean. The game code key is all lower
// case here, while the other requests that carry it spell it gameCode. A failure brings the
// ErrorData document.
LegacyPromise GamePlayService::PlayCard(const std::string& cardName, const std::string& challengeId,
                                        bool isHintUsed) {
    auto request = backend::Request::challengeEvent("PlayCard", challengeId)
                       .with("cardname", cardName)
                       .with("IsHintUsed", std::int64_t{isHintUsed ? 1 : 0})
                       .with("gamecode", common::GameConstants::GameCode);
    return send(std::move(request), FailureDocument::ErrorData, serviceResponseSignal_);
}

LegacyPromise GamePlayService::GetScoreCard(const std::string& challengeId) {
    return send(backend::Request::event("GetScoreCard").with("challengeId", challengeId), FailureDocument::ScriptData,
                serviceResponseSignal_);
}

// Answers on its own signal, so listeners of the general service signal do not hear the end of a
// match.
LegacyPromise GamePlayService::FinishMatch(const std::string& challengeId, int turncount) {
    auto request = backend::Request::event("FinishMatch")
                       .with("challengeId", challengeId)
                       .with("turnCount", std::int64_t{turncount})
                       .with("gameCode", common::GameConstants::GameCode);
    return send(std::move(request), FailureDocument::ScriptData, finishMatchResponseSignal_);
}

// Sends the same request as GetScoreCard on the same signal, so a signal listener cannot tell from
// the event which of the two methods asked; the returned promise can.
LegacyPromise GamePlayService::GetLostTurnData(const std::string& challengeId, int currentTurn) {
    (void)currentTurn;  // the backend answers with its latest turn record whatever the client saw last
    return send(backend::Request::event("GetScoreCard").with("challengeId", challengeId), FailureDocument::ScriptData,
                serviceResponseSignal_);
}

// The answer goes out on checkForGameResponseSignal_. The similarly named
// readyForGameResponseSignal_ serves EmojiChat and CheckMatchStatus.
LegacyPromise GamePlayService::ReadyForGame(const std::string& challengeId) {
    return send(backend::Request::event("SetMatchFlag").with("challengeId", challengeId), FailureDocument::ScriptData,
                checkForGameResponseSignal_);
}

// Shares its signal with CheckMatchStatus, and that signal carries no data, so a caller that must
// know which request was answered has to use the promise.
CompletionPromise GamePlayService::EmojiChat(const std::string& challengeId, const std::string& emoji) {
    auto request = backend::Request::event("SendChatMessage").with("challengeId", challengeId).with("textName", emoji);
    return sendWithoutStatus(std::move(request), readyForGameResponseSignal_);
}

CompletionPromise GamePlayService::CheckMatchStatus(const std::string& challengeId) {
    logging::info("checking the status of challenge " + challengeId);
    return sendWithoutStatus(backend::Request::event("CheckMatchStatus").with("challengeId", challengeId),
                             readyForGameResponseSignal_);
}

LegacyPromise GamePlayService::MatchSummaryFriendRequest(const std::string& name) {
    auto request =
        backend::Request::event("InviteFriend").with("friendName", name).with("gameCode", common::GameConstants::GameCode);
    return send(std::move(request), FailureDocument::ScriptData, serviceResponseSignal_);
}

LegacyPromise GamePlayService::GetListOfFriends() {
    return send(backend::Request::event("GetFriendsData").with("gameCode", common::GameConstants::GameCode),
                FailureDocument::ErrorData, serviceResponseSignal_);
}

// Sending does not wait for the answer: the promise is returned at once and completed by the
// callback, which holds its own copy.
LegacyPromise GamePlayService::send(backend::Request request, FailureDocument failure,
                                    const std::shared_ptr<LegacyServiceResponseSignal>& publishOn) {
    LegacyPromise promise;
    // The signal may be replaced or the service dropped before the answer comes; the answer still
    // reaches its caller.
    std::weak_ptr<LegacyServiceResponseSignal> signal = publishOn;
    common::v2::sendRequest(client_.get(), std::move(request), failure)
        .then([promise, signal](const common::v2::ServiceResponse& answer) mutable {
            // Two outcomes remain here: Success maps to SUCCESS and any other status to FAILURE.
            // The details of a failure are in the document passed beside the record.
            const common::ServiceResponse record{answer.status == common::v2::ServiceStatus::Success
                                                     ? common::EnumServiceResponse::SUCCESS
                                                     : common::EnumServiceResponse::FAILURE,
                                                 ""};
            // Signal listeners run before the caller's own handler, so the handler sees whatever
            // state they have changed.
            if (auto s = signal.lock()) s->dispatch(record, answer.responseData);
            promise.dispatch(record, answer.responseData);
        });
    return promise;
}

// Completes on failure as well as on success, because the callback ignores the answer. Completion
// therefore means answered, not accepted.
CompletionPromise GamePlayService::sendWithoutStatus(backend::Request request,
                                                     const std::shared_ptr<ReadyForGameResponseSignal>& publishOn) {
    CompletionPromise promise;
    // Held weakly for the same reason as in send: a signal released in the meantime is skipped and
    // the promise still completes.
    std::weak_ptr<ReadyForGameResponseSignal> signal = publishOn;
    common::v2::sendRequest(client_.get(), std::move(request), FailureDocument::ErrorData)
        .then([promise, signal](const common::v2::ServiceResponse&) mutable {
            if (auto s = signal.lock()) s->dispatch();
            promise.dispatch();
        });
    return promise;
}

}  // namespace com::tarnwickgames::game
