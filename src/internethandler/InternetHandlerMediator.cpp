/*
 * Links the poller to the module's signals: the view's two argument-free signals become one signal
 * carrying false or true, and arming requests travel the other way, into the view.
 */
#include "internethandler/InternetHandlerMediator.h"

#include "ioc/Injector.h"

namespace com::tarnwickgames::internethandler {

void InternetHandlerMediator::inject(ioc::Injector& in) {
    onNetworkConnectedSignal_ = in.get<OnNetworkConnectedSignal>();
}

void InternetHandlerMediator::onRegister() {
    // Must come first: it creates the two signals that the next lines subscribe to.
    view().Initialize();
    error_ = view().errorSignal->scoped([signal = onNetworkConnectedSignal_] { signal->dispatch(false); });
    connected_ = view().onConnectedSignal->scoped([signal = onNetworkConnectedSignal_] { signal->dispatch(true); });
    listenTo<StartInternetCheckerSignal>(&InternetHandlerMediator::OnStartInternetChecketResponse);
}

void InternetHandlerMediator::onRemove() {
    error_.reset();
    connected_.reset();
}

void InternetHandlerMediator::OnStartInternetChecketResponse(bool check) { view().StartTracking(check); }

}  // namespace com::tarnwickgames::internethandler
