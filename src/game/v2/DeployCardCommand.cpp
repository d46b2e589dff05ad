/*
 * Sends the played card to the backend and handles the answer later, in a callback. The hint flag
 * travels with the request and is cleared only on success, while a failure is passed on through a
 * signal carrying the card name.
 */
#include "game/v2/DeployCardCommand.h"

#include "common/AnalyticsFunctions.h"
#include "ioc/Injector.h"
#include "log/Log.h"

namespace com::tarnwickgames::game::v2 {

void DeployCardCommand::inject(ioc::Injector& in) {
    gamePlayService = in.get<IGamePlayService>();
    challengeInfo = in.get<matchmaking::IChallenge>();
    matchInfo = in.get<IMatchInfo>();
    player = in.get<data::IPlayer>();
    // Fetched with tryGet because the binding may be absent; the pointer is tested before the
    // dispatch.
    deployCardFailedSignal = in.tryGet<DeployCardFailedSignal>();
}

void DeployCardCommand::execute(std::string cardName) {
    const std::string username = player->meta().displayName;
    // The callback uses the command's own members, so the command has to stay retained until the
    // answer arrives. The card name and username are captured by value because the locals are gone
    // by then.
    awaitThenRelease(
        gamePlayService->PlayCard(cardName, challengeInfo->challengeId, matchInfo->IsHintUsed()),
        [this, cardName, username](const common::ServiceResponse& status, const backend::Document& answer) {
            switch (status.serviceResponse) {
            case common::EnumServiceResponse::SUCCESS:
                // Cleared here and not at sending, so a card played again after a refusal still
                // reports the hint.
                matchInfo->setIsHintUsed(false);
                common::AnalyticsFunctions::TriggerAnalyticsEvent("response_play_card_success", "username", username);
                break;
            case common::EnumServiceResponse::FAILURE:
                common::AnalyticsFunctions::TriggerAnalyticsEvent("response_play_card_failure", "username", username);
                // No turn record follows a refused card: the turn must be playable again.
                logging::warn("PlayCard for '" + cardName + "' failed (" +
                              (answer.isNull() ? std::string("not sent") : answer.getString("cardname").value_or("refused")) +
                              "); reopening the hand for this turn");
                if (deployCardFailedSignal) deployCardFailedSignal->dispatch(cardName);
                break;
            case common::EnumServiceResponse::NA:
                break;
            }
        });
}

}  // namespace com::tarnwickgames::game::v2
