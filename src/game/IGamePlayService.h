#pragma once
// The match service: sends every backend request of a match. It is a first-generation service: each
// answer is published as (result record, answer document) on the response signal the request answers
// on, and the same answer completes the promise the call returns, so the command that sent a request
// takes exactly its own answer whatever else is in flight. The live match context binds it; the root
// does not.

#include <memory>
#include <string>

#include "common/LegacyService.h"
#include "game/ReadyForGameResponseSignal.h"
#include "ioc/Promise.h"

namespace com::tarnwickgames::game {

// Completes when an answer without a published status comes.
using CompletionPromise = ioc::Promise<>;

class IGamePlayService {
public:
    virtual ~IGamePlayService() = default;

    // Answers of "PlayCard", "GetScoreCard", "InviteFriend" and "GetFriendsData".
    virtual std::shared_ptr<common::LegacyServiceResponseSignal> serviceResponseSignal() const = 0;
    virtual void setServiceResponseSignal(std::shared_ptr<common::LegacyServiceResponseSignal> signal) = 0;
    // Answers of "FinishMatch".
    virtual std::shared_ptr<common::LegacyServiceResponseSignal> FinishMatchResponseSignal() const = 0;
    virtual void setFinishMatchResponseSignal(std::shared_ptr<common::LegacyServiceResponseSignal> signal) = 0;
    // Answers of "SendChatMessage" and "CheckMatchStatus" (no status).
    virtual std::shared_ptr<ReadyForGameResponseSignal> readyForGameResponseSignal() const = 0;
    virtual void setReadyForGameResponseSignal(std::shared_ptr<ReadyForGameResponseSignal> signal) = 0;
    // Answers of "SetMatchFlag".
    virtual std::shared_ptr<common::LegacyServiceResponseSignal> CheckForGameResponeSignal() const = 0;
    virtual void setCheckForGameResponeSignal(std::shared_ptr<common::LegacyServiceResponseSignal> signal) = 0;

    // "PlayCard" on the challenge: the card and whether a hint was used for it. A failure carries the
    // error data.
    virtual common::LegacyPromise PlayCard(const std::string& cardName, const std::string& challengeId,
                                           bool isHintUsed) = 0;
    // "GetScoreCard": the last turn record of the challenge.
    virtual common::LegacyPromise GetScoreCard(const std::string& challengeId) = 0;
    // "FinishMatch": gives the match up at turn `turncount`.
    virtual common::LegacyPromise FinishMatch(const std::string& challengeId, int turncount) = 0;
    // "GetScoreCard" for the catch-up after a lost connection; `currentTurn` is not sent.
    virtual common::LegacyPromise GetLostTurnData(const std::string& challengeId, int currentTurn) = 0;
    // "SetMatchFlag": the client is ready to play.
    virtual common::LegacyPromise ReadyForGame(const std::string& challengeId) = 0;
    // "SendChatMessage" with the emoji's name.
    virtual CompletionPromise EmojiChat(const std::string& challengeId, const std::string& emoji) = 0;
    // "CheckMatchStatus".
    virtual CompletionPromise CheckMatchStatus(const std::string& challengeId) = 0;
    // "InviteFriend" from the match summary.
    virtual common::LegacyPromise MatchSummaryFriendRequest(const std::string& name) = 0;
    // "GetFriendsData". A failure carries the error data.
    virtual common::LegacyPromise GetListOfFriends() = 0;
};

}  // namespace com::tarnwickgames::game
