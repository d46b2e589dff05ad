/*
 * Sends the purchase through the menu service and reports back on one of two routes: the parsed
 * answer on the response signal, or a failure text on the banner.
 */
#include "mainmenu/HintConfirmationCommand.h"

#include "log/Log.h"

namespace com::tarnwickgames::mainmenu {

void HintConfirmationCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    mainmenuService = in.get<IMainmenuService>();
    hintConfirmationResponseSignal = in.get<HintConfirmationResponseSignal>();
    // The banner is optional: where no such signal is bound, a failure is logged and the purchase
    // still works.
    failureMessageSignal = in.tryGet<notification::SendFailureMessageSignal>();
}

void HintConfirmationCommand::execute() {
    await(
        mainmenuService->GetConfirmationHints(),
        [this](const common::v2::ServiceResponse& response) {
            // An answer that arrives can still refuse the purchase, so listeners have to check
            // succeeded() on the data.
            hintConfirmationResponseSignal->dispatch(HintConirmationData::fromDocument(response.responseData));
        },
        [this](const common::v2::ServiceResponse& response) {
            // The offer is already closed: say why no match starts.
            const std::string message =
                response.responseData.getString("Message").value_or("The hints could not be bought.");
            logging::warn("hint purchase failed: " + message);
            if (failureMessageSignal) failureMessageSignal->dispatch(message);
        },
        {.checkSessionExpiry = false, .spinner = false});
}

}  // namespace com::tarnwickgames::mainmenu
