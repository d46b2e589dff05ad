/*
 * Carries the match screen's requests to the match service and writes turns into the older match
 * record. Requests read the challenge id from the challenge record when they run. Where the answer
 * matters, awaitThenRelease gives it to a handler that dispatches a response signal for the match
 * flow; PlayCardCommand also takes the card out of the recorded hand. UpdateMatchDataCommand makes
 * no request: it turns the card names and flags of a turn into record entries.
 */
#include "game/GamePlayCommands.h"

#include "ioc/Injector.h"
#include "log/Log.h"

namespace com::tarnwickgames::game {

using common::EnumServiceResponse;
using common::ServiceResponse;

void ChallengeFallbackCommand::inject(ioc::Injector& in) {
    challegeTurnFallBackResponseSignal = in.get<ChallegeTurnFallBackResponseSignal>();
    gamePlayService = in.get<IGamePlayService>();
    challengeInfo = in.get<gamemodels::IChallengeInfo>();
}

void ChallengeFallbackCommand::execute() {
    // The handler holds its own copy of the signal pointer and does not capture the command, so it
    // uses no member of the command when the answer comes.
    awaitThenRelease(gamePlayService->GetScoreCard(challengeInfo->ChallengeId()),
                     [signal = challegeTurnFallBackResponseSignal](const ServiceResponse& status, const backend::Document& data) {
                         if (status.serviceResponse == EnumServiceResponse::SUCCESS) signal->dispatch(data);
                     });
}

void CheckMatchStatusCommand::inject(ioc::Injector& in) {
    gamePlayService = in.get<IGamePlayService>();
    challengeInfo = in.get<gamemodels::IChallengeInfo>();
}

void CheckMatchStatusCommand::execute() { gamePlayService->CheckMatchStatus(challengeInfo->ChallengeId()); }

void EmojiChatCommand::inject(ioc::Injector& in) {
    gamePlayService = in.get<IGamePlayService>();
    challengeInfo = in.get<gamemodels::IChallengeInfo>();
}

void EmojiChatCommand::execute(std::string emoji) { gamePlayService->EmojiChat(challengeInfo->ChallengeId(), emoji); }

void ClearMatchDataCommand::inject(ioc::Injector& in) {
    challengeInfo = in.get<gamemodels::IChallengeInfo>();
    matchData = in.get<gamemodels::IMatchData>();
}

void ClearMatchDataCommand::execute() {
    challengeInfo->Clear();
    matchData->Clear();
}

void ReadyForGameCommand::inject(ioc::Injector& in) {
    checkReadyForGameResponseSignal = in.get<CheckReadyForGameResponseSignal>();
    gamePlayService = in.get<IGamePlayService>();
    challengeInfo = in.get<gamemodels::IChallengeInfo>();
}

void ReadyForGameCommand::execute() {
    awaitThenRelease(gamePlayService->ReadyForGame(challengeInfo->ChallengeId()),
                     [signal = checkReadyForGameResponseSignal](const ServiceResponse& status, const backend::Document& data) {
                         if (status.serviceResponse == EnumServiceResponse::SUCCESS) signal->dispatch(data);
                     });
}

void PlayCardCommand::inject(ioc::Injector& in) {
    gamePlayService = in.get<IGamePlayService>();
    challengeInfo = in.get<gamemodels::IChallengeInfo>();
    matchData = in.get<gamemodels::IMatchData>();
    player = in.get<gamemodels::IPlayer>();
    fallBackReadyToDispatch = in.get<main::FallBackReadyToDispatchSignal>();
    cardPlayedResponseSignal = in.get<CardPlayedResponseSignal>();
    notYourTurnSignal = in.get<NotYourTurnSignal>();
}

void PlayCardCommand::execute(std::string cardName) {
    // Unlike the other handlers this one captures the command itself, whose members must still be
    // alive when the answer comes. A status other than SUCCESS or FAILURE changes nothing.
    awaitThenRelease(gamePlayService->PlayCard(cardName, challengeInfo->ChallengeId(), false),
                     [this, cardName](const ServiceResponse& status, const backend::Document&) {
                         if (status.serviceResponse == EnumServiceResponse::FAILURE) {
                             fallBackReadyToDispatch->dispatch(std::string("finishMatch"));
                             notYourTurnSignal->dispatch(cardName);
                         } else if (status.serviceResponse == EnumServiceResponse::SUCCESS) {
                             // The record changes before the signal goes out, so listeners see a
                             // hand without the played card.
                             matchData->RemoveCardInHand(player->GetCardFromName(cardName));
                             cardPlayedResponseSignal->dispatch(cardName);
                         }
                     });
}

// A missing list reads as an empty one, so a caller cannot tell the two apart.
std::vector<std::string> PlayCardCommand::GetHandCards(const backend::Document& data) {
    return data.getStringList("handCards").value_or(std::vector<std::string>{});
}

std::vector<std::string> PlayCardCommand::GetNextCards(const backend::Document& data) {
    return data.getStringList("nextCard").value_or(std::vector<std::string>{});
}

void UpdateMatchDataCommand::inject(ioc::Injector& in) {
    matchData = in.get<gamemodels::IMatchData>();
    player = in.get<gamemodels::IPlayer>();
}

void UpdateMatchDataCommand::execute(gamemodels::TurnData data) { apply(data, *matchData, *player); }

void UpdateMatchDataCommand::apply(const gamemodels::TurnData& data, gamemodels::IMatchData& match,
                                   const gamemodels::IPlayer& player) {
    // A missing match flag stops the turn before anything is written, while the innings and turn
    // flags simply count as false when absent.
    if (!data.matchCompleted) {
        logging::warn("first-generation match: a turn without its match flag; record unchanged");
        return;
    }
    const gamemodels::CardList hand = player.GetCardsFromNames(data.handCards);
    const gamemodels::CardList next = player.GetCardsFromNames(data.nextCard);
    bool challengeDone = *data.matchCompleted;
    bool inningsDone = data.inningsDone.value_or(false);
    bool turnCompleted = data.turnCompleted.value_or(false);
    // The flags build on each other, so the order matters: an interruption ends innings and match,
    // and a finished innings completes the turn. An interrupted match whose push has all three
    // flags false is thus recorded with all three true, and its ball goes on the scoreboard.
    if (match.IsMatchInterrupted()) inningsDone = challengeDone = true;
    if (inningsDone) turnCompleted = true;
    match.UpdateMatchData(hand, next, data.playedCard, turnCompleted, inningsDone, challengeDone);
    // Until the turn is completed there is no ball to record; the hand, played card and flags are
    // already written.
    if (!turnCompleted) return;
    const gamemodels::CurrentScoreBoard ball(data.ballsPlayed, data.result);
    match.UpdateScoreBoardPerTurn(data.battingCard, data.bowlingCard, data.inning, data.ballsPlayed, data.result,
                                  data.runs, ball);
}

}  // namespace com::tarnwickgames::game
