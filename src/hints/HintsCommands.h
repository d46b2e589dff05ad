#pragma once
// The hint pack commands: the pack fetch and the purchase, neither with the spinner. A failed fetch
// opens the session-expired panel when the answer says so; a failed purchase reaches the panel as
// a failure with the backend's message.

#include <memory>

#include "common/BackendCommand.h"
#include "hints/HintsSignals.h"
#include "hints/IHintsService.h"

namespace com::tarnwickgames::hints::v2 {

class GetHintsCommand : public common::BackendCommand<GetHintsSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute() override;

private:
    std::shared_ptr<IHintsService> service;
    std::shared_ptr<GetsHintsDataResponseSiganal> responseSignal;
};

class BuyHintsCommand : public common::BackendCommand<BuyHintsPackSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(Hints hintItems) override;

private:
    std::shared_ptr<IHintsService> service;
    std::shared_ptr<GetBuyHintPackResponseSignal> responseSignal;
};

}  // namespace com::tarnwickgames::hints::v2
