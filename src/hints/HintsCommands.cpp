/*
 * Turns the fetch and purchase signals into service calls and publishes the answers. Both commands
 * pick up the service and their response signal in inject, start the request in execute, and
 * convert the answer to records inside the callback given to await, so listeners get plain values
 * rather than JSON.
 */
#include "hints/HintsCommands.h"

namespace com::tarnwickgames::hints::v2 {

void GetHintsCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    service = in.get<IHintsService>();
    responseSignal = in.get<GetsHintsDataResponseSiganal>();
}

void GetHintsCommand::execute() {
    // With no failure handler, a failed fetch dispatches no pack list from here, and the rows on
    // screen stay as they were.
    await(
        service->GetHints(),
        [this](const common::v2::ServiceResponse& response) {
            const GetHintItems items = GetHintItems::fromJson(response.responseData);
            responseSignal->dispatch(items.hints, items.availablePlayerHintTokens);
        },
        {}, {.checkSessionExpiry = true, .spinner = false});
}

void BuyHintsCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    service = in.get<IHintsService>();
    responseSignal = in.get<GetBuyHintPackResponseSignal>();
}

void BuyHintsCommand::execute(Hints hintItems) {
    // Handles success and failure alike, so a refusal reaches the panel with its message. The
    // status decides whether the amounts are read; listeners judge the outcome by the response
    // text.
    const auto publish = [this](const common::v2::ServiceResponse& response) {
        const bool success = response.status == common::v2::ServiceStatus::Success;
        const HintPackPurchase purchase = HintPackPurchase::fromAnswer(response.responseData, success);
        responseSignal->dispatch(purchase.message, purchase.hintsAdded, purchase.coinsSpent, purchase.response);
    };
    await(service->BuyHintsPack(hintItems), publish, publish, {.checkSessionExpiry = false, .spinner = false});
}

}  // namespace com::tarnwickgames::hints::v2
