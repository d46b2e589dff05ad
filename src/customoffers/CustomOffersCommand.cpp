/*
 * Runs the two backend exchanges of the offers panel: composing an offer and buying it. Each
 * command starts a service call, waits for the answer and reports through a signal, so neither
 * touches the panel. The callbacks use the command's own members, so it has to stay alive until
 * the answer comes.
 */
#include "customoffers/CustomOffersCommand.h"

#include "ioc/Injector.h"
#include "log/Log.h"

namespace com::tarnwickgames::customoffers {

void CustomOffersCommand::inject(ioc::Injector& in) {
    service = in.get<ICustomOffersService>();
    customOfferDataSignal = in.get<CustomOfferDataSignal>();
    player = in.get<gamemodels::IPlayer>();
}

void CustomOffersCommand::execute() {
    awaitThenRelease(service->CustomOffers(*player), [this](const common::ServiceResponse& record, const backend::Document& data) {
        // A refusal carries no offer: the panel keeps waiting rather than showing an empty one.
        if (record.serviceResponse != common::EnumServiceResponse::SUCCESS) {
            logging::warn("custom offers: the offer could not be made");
            return;
        }
        // An unreadable offer publishes nothing, but a readable one with no usable items still
        // publishes an empty list.
        if (auto items = offerItems(data)) customOfferDataSignal->dispatch(std::move(*items));
    });
}

void CustomOfferBuyCommand::inject(ioc::Injector& in) {
    service = in.get<ICustomOffersService>();
    customOfferBuyResponseSignal = in.get<CustomOfferBuyResponseSignal>();
}

// The signal carries no result, so listeners learn that the purchase was answered, not whether it
// succeeded.
void CustomOfferBuyCommand::execute(CustomOffers customOffers) {
    awaitThenRelease(service->CustomOfferClaim(customOffers),
                     [this](const common::ServiceResponse&, const backend::Document&) { customOfferBuyResponseSignal->dispatch(); });
}

}  // namespace com::tarnwickgames::customoffers
