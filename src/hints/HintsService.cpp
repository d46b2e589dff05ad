/*
 * Names the backend events for fetching and buying packs and sends both as durable requests.
 */
#include "hints/HintsService.h"

namespace com::tarnwickgames::hints::v2 {

common::v2::ResponsePromise HintsService::GetHints() {
    return send(backend::Request::event("GetHintPacks").markDurable());
}

common::v2::ResponsePromise HintsService::BuyHintsPack(const Hints& hintPack) {
    // Only the id goes out; the amounts booked later are those the answer names, not the ones
    // shown in the row.
    return send(backend::Request::event("BuyHintPacks").with("hintPackId", hintPack.id).markDurable(),
                common::v2::FailureDocument::ScriptDataIfAny);
}

}  // namespace com::tarnwickgames::hints::v2
