/*
 * Drives the offline popup from network reports and explicit requests to show it. A retry press
 * travels from the view's own signal to this class, which hides the popup and starts the checker
 * again.
 */
#include "internethandler/InternetErrorPopupMediator.h"

#include "engine/GameObject.h"
#include "ioc/Injector.h"

namespace com::tarnwickgames::internethandler {

void InternetErrorPopupMediator::inject(ioc::Injector& in) {
    startInternetCheckerSignal_ = in.get<StartInternetCheckerSignal>();
}

void InternetErrorPopupMediator::onRegister() {
    // Creates the retry signal that the next line dereferences, so the order matters.
    view().Initialize();
    retry_ = view().retryClickedSignal->scoped([this] { OnRetry(); });
    listenTo<OnNetworkConnectedSignal>(&InternetErrorPopupMediator::OnNetworkConnected);
    listenTo<ShowInternetErrorPopupSignal>(&InternetErrorPopupMediator::OnInternetErrorPopupShow);
}

void InternetErrorPopupMediator::onRemove() { retry_.reset(); }

void InternetErrorPopupMediator::OnNetworkConnected(bool connected) {
    if (connected) {
        view().Hide();
    } else {
        view().Show(kOfflineText);
    }
}

void InternetErrorPopupMediator::OnInternetErrorPopupShow(const std::string& msg) {
    // A popup that is already up keeps its text here, whereas an offline report rewrites it.
    if (!view().gameObject().activeSelf()) view().Show(msg);
}

void InternetErrorPopupMediator::OnRetry() {
    view().Hide();
    startInternetCheckerSignal_->dispatch(true);
}

}  // namespace com::tarnwickgames::internethandler
