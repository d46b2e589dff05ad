#pragma once
// Shows the offline popup on an offline report and hides it on an online one; Retry re-arms
// the poller.

#include <memory>
#include <string>

#include "internethandler/InternetErrorPopupView.h"
#include "internethandler/InternetHandlerSignals.h"
#include "ioc/Mediator.h"

namespace com::tarnwickgames::internethandler {

class InternetErrorPopupMediator : public ioc::MediatorFor<InternetErrorPopupView> {
public:
    // The popup's text for an offline report.
    static constexpr const char* kOfflineText = "No internet connection";

    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;

    // Online hides the popup; offline shows it.
    void OnNetworkConnected(bool connected);
    // Shows the popup with `msg` unless it is already up.
    void OnInternetErrorPopupShow(const std::string& msg);
    // Hides the popup and arms the poller.
    void OnRetry();

private:
    std::shared_ptr<StartInternetCheckerSignal> startInternetCheckerSignal_;
    ioc::ScopedListener retry_;
};

}  // namespace com::tarnwickgames::internethandler
