#pragma once
// Base of the second-generation services.
//
// A service sends a request and publishes the answer as a ServiceResponse on its one
// serviceResponseSignal. Several requests of one service may be in flight, so each request
// also completes the promise that send() returned: a command takes its own answer from that
// promise and never an answer meant for another request.

#include <memory>

#include "backend/Client.h"
#include "common/GameCodeAttribute.h"
#include "common/v2/ServiceResponse.h"
#include "ioc/Injector.h"
#include "ioc/Promise.h"
#include "ioc/Signal.h"

namespace com::tarnwickgames::common::v2 {

struct ServiceResponseSignal : ioc::Signal<ServiceResponse> {};
using ResponsePromise = ioc::Promise<ServiceResponse>;

class IBaseService {
public:
    virtual ~IBaseService() = default;
    virtual ServiceResponseSignal& serviceResponseSignal() = 0;
};

// Which document a failed answer hands on.
enum class FailureDocument {
    ErrorData,        // most requests
    ScriptData,       // sign-in requests, the player record, the match requests
    ScriptDataIfAny,  // the script data when it holds a field, else the error data
};

// The result a service publishes for one answer.
ServiceResponse toServiceResponse(const backend::Response& answer, FailureDocument failure);

// Sends `request` (game code and durable flag added) and completes the returned promise with
// its own answer. Without a client, or when the send fails, the answer is Fail with no data.
ResponsePromise sendRequest(backend::Client* client, backend::Request request, FailureDocument failure);

// Interface is the service's own interface, derived from IBaseService.
template <class Interface>
class BaseService : public Interface {
public:
    void inject(ioc::Injector& in) { client_ = in.get<backend::Client>(); }

    ServiceResponseSignal& serviceResponseSignal() override { return *signal_; }

protected:
    // Publishes a result on the service's signal.
    void dispatch(backend::Document responseData, ServiceStatus status) {
        signal_->dispatch(ServiceResponse{std::move(responseData), status});
    }

    // Sends `request` and publishes its answer on the signal; the promise carries the same answer.
    ResponsePromise send(backend::Request request, FailureDocument failure = FailureDocument::ErrorData) {
        ResponsePromise promise = sendRequest(client_.get(), std::move(request), failure);
        std::weak_ptr<ServiceResponseSignal> signal = signal_;
        promise.then([signal](const ServiceResponse& response) {
            if (auto s = signal.lock()) s->dispatch(response);
        });
        return promise;
    }

    backend::Client& client() { return *client_; }

private:
    std::shared_ptr<backend::Client> client_;
    std::shared_ptr<ServiceResponseSignal> signal_ = std::make_shared<ServiceResponseSignal>();
};

}  // namespace com::tarnwickgames::common::v2
