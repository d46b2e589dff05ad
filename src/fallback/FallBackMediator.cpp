/*
 * Relays step ids between shared signals and the countdown view. A request starts the view's
 * countdown and a disable signal cancels it. When the view reports that time is over, the id goes
 * out on the ready signal.
 */
#include "fallback/FallBackMediator.h"

#include "ioc/Injector.h"

namespace com::tarnwickgames::fallback {

void FallBackMediator::inject(ioc::Injector& in) {
    fallBackSignal_ = in.get<FallBackSignal>();
    disableFallBackSignal_ = in.get<DisableFallBackSignal>();
    fallBackReadyToDispatch_ = in.get<main::FallBackReadyToDispatchSignal>();
}

void FallBackMediator::onRegister() {
    view().Initialize();
    // Hooked before the request signal, so an expiry cannot come before its listener.
    timerOver_ = view().fallBackTimerOver->scoped([this](const std::string& id) { OnFallBackDispatch(id); });
    fallBackSignal_->addListener(this, &FallBackMediator::OnFallBackRequest);
    disableFallBackSignal_->addListener(this, &FallBackMediator::OnDisableFallBack);
}

void FallBackMediator::onRemove() {
    timerOver_.reset();
    // The injected signals are shared and can outlive this mediator; a listener left behind would
    // call a destroyed object.
    fallBackSignal_->removeListener(this, &FallBackMediator::OnFallBackRequest);
    disableFallBackSignal_->removeListener(this, &FallBackMediator::OnDisableFallBack);
}

void FallBackMediator::OnFallBackRequest(const std::string& id) { view().ThrowInFallBack(id); }

void FallBackMediator::OnDisableFallBack() { view().CancelFallBack(); }

void FallBackMediator::OnFallBackDispatch(const std::string& id) { fallBackReadyToDispatch_->dispatch(id); }

}  // namespace com::tarnwickgames::fallback
