/*
 * Sends a request through the backend client and turns each outcome into one status with a
 * document. Every outcome goes through complete(), which dispatches to the shared signal first and
 * to the request's own promise second.
 */
#include "common/LegacyService.h"

#include <exception>

#include "common/GameCodeAttribute.h"
#include "log/Log.h"

namespace com::tarnwickgames::common {
namespace {

void complete(LegacyPromise& promise, LegacyServiceResponseSignal* publishOn, EnumServiceResponse status,
              const backend::Document& data) {
    ServiceResponse record{status, ""};
    if (publishOn != nullptr) publishOn->dispatch(record, data);
    promise.dispatch(record, data);
}

}  // namespace

LegacyPromise sendLegacyRequest(backend::Client* client, backend::Request request,
                                LegacyServiceResponseSignal* publishOn) {
    LegacyPromise promise;
    if (client == nullptr) {
        logging::error("no backend client: " + request.describe() + " is not sent");
        // Completes the promise before the caller receives it.
        complete(promise, publishOn, EnumServiceResponse::FAILURE, backend::Document());
        return promise;
    }
    try {
        prepareRequest(request);
        // The callback keeps its own copy of the promise but only a bare pointer to the signal, so
        // the signal must outlive the request.
        client->send(std::move(request), [promise, publishOn](const backend::Response& answer) mutable {
            // Checked first, so an unsent request ends with an empty document instead of error
            // data.
            if (!answer.wasSent()) {
                complete(promise, publishOn, EnumServiceResponse::FAILURE, backend::Document());
            } else if (answer.hasErrors()) {
                complete(promise, publishOn, EnumServiceResponse::FAILURE, answer.errorData());
            } else {
                complete(promise, publishOn, EnumServiceResponse::SUCCESS, answer.scriptData());
            }
        });
    } catch (const std::exception& e) {
        // Also reached when prepareRequest throws, before anything is handed to the client.
        logging::error(std::string("request could not be sent: ") + e.what());
        complete(promise, publishOn, EnumServiceResponse::FAILURE, backend::Document());
    }
    return promise;
}

}  // namespace com::tarnwickgames::common
