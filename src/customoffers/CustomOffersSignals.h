#pragma once
// The custom offers module's signals (the list request, GettingCustomOffersListSignal, is the
// root's: main/MainSignals.h).

#include <vector>

#include "customoffers/CustomOffers.h"
#include "ioc/Signal.h"

namespace com::tarnwickgames::customoffers {

// The items of the offer the backend composed.
struct CustomOfferDataSignal : ioc::Signal<std::vector<CustomOffers>> {};
// Buys the offer the item belongs to: starts CustomOfferBuyCommand.
struct GetCustomOfferBuySignal : ioc::Signal<CustomOffers> {};
// A purchase was answered (whatever the answer); nothing hears it yet.
struct CustomOfferBuyResponseSignal : ioc::Signal<> {};
// Declared for a claim of an offer item; nothing raises or hears it.
struct GetClaimCustomOfferSignal : ioc::Signal<CustomOffers> {};

}  // namespace com::tarnwickgames::customoffers
