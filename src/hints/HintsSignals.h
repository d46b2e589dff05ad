#pragma once
// The hint packs module's signals, singletons of its own context.

#include <string>
#include <vector>

#include "hints/HintsRecords.h"
#include "ioc/Signal.h"

namespace com::tarnwickgames::hints::v2 {

// Fetches the packs: starts GetHintsCommand.
struct GetHintsSignal : ioc::Signal<> {};
// The packs on offer and the player's hint tokens.
struct GetsHintsDataResponseSiganal : ioc::Signal<std::vector<Hints>, int> {};
// Buys a pack: starts BuyHintsCommand.
struct BuyHintsPackSignal : ioc::Signal<Hints> {};
// A purchase's message, hints added, coins spent and response.
struct GetBuyHintPackResponseSignal : ioc::Signal<std::string, int, int, std::string> {};
// A guest pressed buy: the login offer shows.
struct GetValidationPlayerSignal : ioc::Signal<> {};

}  // namespace com::tarnwickgames::hints::v2
