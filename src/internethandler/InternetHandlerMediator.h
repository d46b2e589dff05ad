#pragma once
// Turns the poller's reports into the module's connectivity signal and arms it on request.

#include <memory>

#include "internethandler/InternetHandlerSignals.h"
#include "internethandler/InternetHandlerView.h"
#include "ioc/Mediator.h"

namespace com::tarnwickgames::internethandler {

class InternetHandlerMediator : public ioc::MediatorFor<InternetHandlerView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;

    // Arms (true) or stops (false) the poller.
    void OnStartInternetChecketResponse(bool check);

private:
    std::shared_ptr<OnNetworkConnectedSignal> onNetworkConnectedSignal_;
    ioc::ScopedListener error_;
    ioc::ScopedListener connected_;
};

}  // namespace com::tarnwickgames::internethandler
