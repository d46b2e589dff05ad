/*
 * Turns each matchmaking step into a named backend event with its attributes and hands it to the
 * shared legacy sender, along with the signal the answer is published on. Toss, job, deck,
 * opponent and match-start answers share one signal, the hand cards have their own, and finishing
 * a match names none. Signals are made on demand, so requests do not depend on Initialize, but
 * inject has to come first because the client is null until then.
 */
#include "matchmaking/MatchMakingService.h"

#include <cstdint>

#include "common/GameConstants.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "login/TutorialPreference.h"

namespace com::tarnwickgames::matchmaking {
namespace {

using common::GameConstants;

// Null when no engine runtime is current, so each caller carries a default: the tutorial flag
// becomes 1 and the winner flag 0.
engine::Preferences* preferences() {
    auto* runtime = engine::Runtime::currentOrNull();
    return runtime != nullptr ? &runtime->preferences() : nullptr;
}

}  // namespace

void MatchMakingService::inject(ioc::Injector& in) {
    client_ = in.get<backend::Client>();
    matchData_ = in.tryGet<gamemodels::IMatchData>();
}

// A second run changes nothing, since filled slots are left alone.
void MatchMakingService::Initialize() {
    created(serviceResponse_);
    created(matchmakingResponse_);
    created(handCardsResponse_);
}

// A filled slot is never replaced, so a reference handed out earlier still names the signal that
// later requests publish on.
common::LegacyServiceResponseSignal& MatchMakingService::created(SignalSlot& slot) {
    if (!slot) slot = std::make_unique<common::LegacyServiceResponseSignal>();
    return *slot;
}

// Zero needs both a runtime and a preference that reads true; without a runtime the match counts
// as a tutorial.
int MatchMakingService::tutorialFlag() {
    auto* prefs = preferences();
    return prefs != nullptr && login::TutorialPreference::read(*prefs) ? 0 : 1;
}

// The signal stays owned by the service; null means the answer is published on none.
common::LegacyPromise MatchMakingService::send(backend::Request request,
                                               common::LegacyServiceResponseSignal* publishOn) {
    return common::sendLegacyRequest(client_.get(), std::move(request), publishOn);
}

// An empty id is still sent as tournamentId, and the match type goes out as the caller chose it.
common::LegacyPromise MatchMakingService::StartMatchMaking(const std::string& id, const std::string& matchType) {
    auto request = backend::Request::event("StartMultiplayerMatch")
                       .with("matchtype", matchType)
                       .with("gamecode", GameConstants::GameCode)
                       .with("tournamentId", id)
                       .with("isTutorial", std::int64_t{tutorialFlag()});
    return send(std::move(request), &serviceResponseSignal());
}

common::LegacyPromise MatchMakingService::TossChoose(const std::string& choice, const std::string& challengeId) {
    auto request = backend::Request::event("TossChooseSide")
                       .with("choice", choice)
                       .with("challengeid", challengeId)
                       .with("gamecode", GameConstants::GameCode);
    return send(std::move(request), &serviceResponseSignal());
}

// The toss result must be stored under IsWinnerKey before this call, because the flag is read
// while the request is built.
common::LegacyPromise MatchMakingService::SelectJob(const std::string& job, const std::string& challengeId) {
    auto* prefs = preferences();
    const std::int64_t isWinner = prefs != nullptr ? prefs->getInt(IsWinnerKey) : 0;
    auto request = backend::Request::event("SelectJob")
                       .with("job", job)
                       .with("challengeid", challengeId)
                       .with("gamecode", GameConstants::GameCode)
                       .with("isWinner", isWinner);
    return send(std::move(request), &serviceResponseSignal());
}

common::LegacyPromise MatchMakingService::GetHandCards(const std::string& challengeId) {
    return send(backend::Request::event("GetHandCards").with("challengeid", challengeId),
                &getHandCardsServiceResponseSignal());
}

common::LegacyPromise MatchMakingService::SetDeck(const std::string& challengeId, const std::string& jsonDeck) {
    auto request = backend::Request::event("SetDeck")
                       .with("challengeid", challengeId)
                       .with("cardnames", jsonDeck)
                       .with("gamecode", GameConstants::GameCode);
    return send(std::move(request), &serviceResponseSignal());
}

common::LegacyPromise MatchMakingService::GetJob(const std::string& challengeId) {
    auto request =
        backend::Request::event("GetJob").with("challengeid", challengeId).with("gamecode", GameConstants::GameCode);
    return send(std::move(request), &serviceResponseSignal());
}

// This event spells its key challengeId, while the toss, job and deck events use challengeid;
// making them uniform would change what is sent.
common::LegacyPromise MatchMakingService::GetOpponentOption(const std::string& challengeID) {
    return send(backend::Request::event("SelectOpponentToss").with("challengeId", challengeID),
                &serviceResponseSignal());
}

// Listeners of the shared signal do not hear this answer; the caller has the returned promise.
common::LegacyPromise MatchMakingService::FinishMatch(const std::string& challengeId, int turncount) {
    auto request = backend::Request::event("FinishMatch")
                       .with("challengeId", challengeId)
                       .with("turnCount", std::int64_t{turncount})
                       .with("gameCode", GameConstants::GameCode);
    return send(std::move(request), nullptr);
}

}  // namespace com::tarnwickgames::matchmaking
