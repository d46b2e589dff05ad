#pragma once
// The first-generation services publish every answer as (result record, answer document) on one
// response signal. Each request also completes its own promise, so the command that sent it
// takes exactly its own answer whatever else is in flight.

#include "backend/Client.h"
#include "common/ServiceResponse.h"
#include "ioc/Promise.h"
#include "ioc/Signal.h"

namespace com::tarnwickgames::common {

struct LegacyServiceResponseSignal : ioc::Signal<ServiceResponse, backend::Document> {};
using LegacyPromise = ioc::Promise<ServiceResponse, backend::Document>;

// Sends `request` (game code and durable flag added). The answer is SUCCESS with the script data or
// FAILURE with the error data; a request that could not be sent is FAILURE with no data, so its
// command still ends. Each answer is also published on `publishOn` when given.
LegacyPromise sendLegacyRequest(backend::Client* client, backend::Request request,
                                LegacyServiceResponseSignal* publishOn);

}  // namespace com::tarnwickgames::common
