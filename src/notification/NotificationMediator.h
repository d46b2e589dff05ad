#pragma once
// Shows the shared notification texts in the banner.

#include <string>

#include "ioc/Mediator.h"
#include "notification/NotificationView.h"

namespace com::tarnwickgames::notification {

class NotificationMediator : public ioc::MediatorFor<NotificationView> {
public:
    void onRegister() override;

    // Shows `msg` in the banner.
    void ShowNoficationResponse(const std::string& msg);
    // Hooked to nothing; does nothing.
    void CompleteNoficationResponse() {}
};

}  // namespace com::tarnwickgames::notification
