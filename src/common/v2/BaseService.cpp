/*
 * Sends one backend request and turns its answer into a ServiceResponse on a promise belonging to
 * that request alone. A missing client or an exception while sending ends in the same Fail result,
 * so callers handle one kind of outcome. The document a failure carries is chosen by the caller
 * through FailureDocument.
 */
#include "common/v2/BaseService.h"

#include <exception>

#include "log/Log.h"

namespace com::tarnwickgames::common::v2 {

ServiceResponse toServiceResponse(const backend::Response& answer, FailureDocument failure) {
    // Tested before hasErrors(), so an unsent request gives Fail with a null document whatever
    // `failure` asks for.
    if (!answer.wasSent()) return {backend::Document(), ServiceStatus::Fail};
    if (!answer.hasErrors()) return {answer.scriptData(), ServiceStatus::Success};
    switch (failure) {
    case FailureDocument::ErrorData: return {answer.errorData(), ServiceStatus::Fail};
    case FailureDocument::ScriptData: return {answer.scriptData(), ServiceStatus::Fail};
    case FailureDocument::ScriptDataIfAny: {
        backend::Document script = answer.scriptData();
        return {script.hasFields() ? script : answer.errorData(), ServiceStatus::Fail};
    }
    }
    return {backend::Document(), ServiceStatus::Fail};
}

ResponsePromise sendRequest(backend::Client* client, backend::Request request, FailureDocument failure) {
    ResponsePromise promise;
    if (client == nullptr) {
        logging::error("no backend client: " + request.describe() + " is not sent");
        // The promise completes before the caller can attach a handler to it.
        promise.dispatch(ServiceResponse{backend::Document(), ServiceStatus::Fail});
        return promise;
    }
    try {
        prepareRequest(request);
        // The callback holds its own promise and failure choice because it may run after this
        // function has returned.
        client->send(std::move(request), [promise, failure](const backend::Response& answer) mutable {
            promise.dispatch(toServiceResponse(answer, failure));
        });
    } catch (const std::exception& e) {
        logging::error(std::string("request could not be sent: ") + e.what());
        promise.dispatch(ServiceResponse{backend::Document(), ServiceStatus::Fail});
    }
    return promise;
}

}  // namespace com::tarnwickgames::common::v2
