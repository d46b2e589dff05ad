#pragma once
// Starts and cancels the fallback countdown on the root's signals, and hands an expired step
// to the root's fallback command.

#include <memory>
#include <string>

#include "fallback/FallBackSignals.h"
#include "fallback/FallBackView.h"
#include "ioc/Mediator.h"
#include "main/MainSignals.h"

namespace com::tarnwickgames::fallback {

class FallBackMediator : public ioc::MediatorFor<FallBackView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;

    // A step must be waited for: (re)start its countdown.
    void OnFallBackRequest(const std::string& id);
    // Cancels the countdown.
    void OnDisableFallBack();
    // The countdown of `id` ran out.
    void OnFallBackDispatch(const std::string& id);

private:
    std::shared_ptr<FallBackSignal> fallBackSignal_;
    std::shared_ptr<DisableFallBackSignal> disableFallBackSignal_;
    std::shared_ptr<main::FallBackReadyToDispatchSignal> fallBackReadyToDispatch_;
    ioc::ScopedListener timerOver_;
};

}  // namespace com::tarnwickgames::fallback
