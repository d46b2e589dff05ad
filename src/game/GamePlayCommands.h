#pragma once
// The commands of the first-generation match screen. Each request goes through the match service and
// takes its own answer (the service's promise), so overlapping requests never swap answers.

#include <memory>
#include <string>

#include "common/AwaitingCommand.h"
#include "game/GamePlaySignals.h"
#include "game/IGamePlayService.h"
#include "gamemodels/IChallengeInfo.h"
#include "gamemodels/IMatchData.h"
#include "gamemodels/IPlayer.h"
#include "main/MainSignals.h"

namespace com::tarnwickgames::game {

// After the network came back: asks for the latest turn record ("GetScoreCard") and hands a successful
// answer to the flow; a failed one is dropped.
class ChallengeFallbackCommand : public common::AwaitingCommand<ChallegeTurnFallBackSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute() override;

private:
    std::shared_ptr<ChallegeTurnFallBackResponseSignal> challegeTurnFallBackResponseSignal;
    std::shared_ptr<IGamePlayService> gamePlayService;
    std::shared_ptr<gamemodels::IChallengeInfo> challengeInfo;
};

// Sends "CheckMatchStatus"; the answer is not read.
class CheckMatchStatusCommand : public ioc::Command<CheckMatchStatusSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute() override;

private:
    std::shared_ptr<IGamePlayService> gamePlayService;
    std::shared_ptr<gamemodels::IChallengeInfo> challengeInfo;
};

// Sends the emoji to the opponent ("SendChatMessage"); the answer is not read.
class EmojiChatCommand : public ioc::Command<GetEmojiSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(std::string emoji) override;

private:
    std::shared_ptr<IGamePlayService> gamePlayService;
    std::shared_ptr<gamemodels::IChallengeInfo> challengeInfo;
};

// Clears the older challenge and match records; bound to no signal.
class ClearMatchDataCommand : public ioc::Command<main::ClearMatchDataSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute() override;

private:
    std::shared_ptr<gamemodels::IChallengeInfo> challengeInfo;
    std::shared_ptr<gamemodels::IMatchData> matchData;
};

// Tells the backend the client is ready ("SetMatchFlag"); a successful answer goes to the flow.
class ReadyForGameCommand : public common::AwaitingCommand<GetReadyForGameSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute() override;

private:
    std::shared_ptr<CheckReadyForGameResponseSignal> checkReadyForGameResponseSignal;
    std::shared_ptr<IGamePlayService> gamePlayService;
    std::shared_ptr<gamemodels::IChallengeInfo> challengeInfo;
};

// Plays a card ("PlayCard", no hint). Taken: the card leaves the record's hand and the flow hears it.
// Refused: the match is finished through the root fallback and the card goes back to the hand.
class PlayCardCommand : public common::AwaitingCommand<PlayCardSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(std::string cardName) override;

    // The string lists "handCards" and "nextCard" of an answer; nothing calls them.
    static std::vector<std::string> GetHandCards(const backend::Document& data);
    static std::vector<std::string> GetNextCards(const backend::Document& data);

private:
    std::shared_ptr<IGamePlayService> gamePlayService;
    std::shared_ptr<gamemodels::IChallengeInfo> challengeInfo;
    std::shared_ptr<gamemodels::IMatchData> matchData;
    std::shared_ptr<gamemodels::IPlayer> player;
    std::shared_ptr<main::FallBackReadyToDispatchSignal> fallBackReadyToDispatch;
    std::shared_ptr<CardPlayedResponseSignal> cardPlayedResponseSignal;
    std::shared_ptr<NotYourTurnSignal> notYourTurnSignal;
};

// Writes one applied turn into the older match record: hand, next card, played card and flags, and the
// ball of a completed turn. An interrupted match makes every turn end the innings and the match.
class UpdateMatchDataCommand : public ioc::Command<UpdateGameDataSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(gamemodels::TurnData data) override;

    static void apply(const gamemodels::TurnData& data, gamemodels::IMatchData& match, const gamemodels::IPlayer& player);

private:
    std::shared_ptr<gamemodels::IMatchData> matchData;
    std::shared_ptr<gamemodels::IPlayer> player;
};

}  // namespace com::tarnwickgames::game
