#pragma once
// Shows or hides the session-expired panel when a screen request names it.

#include "ioc/Mediator.h"
#include "mainmenu/v2/CanvasType.h"
#include "sessionExpire/SessionExpiredView.h"

namespace com::tarnwickgames::sessionExpire::v2 {

class SessionExpiredMediator : public ioc::MediatorFor<SessionExpiredView> {
public:
    void onRegister() override;

    // SessionExpired shows or hides the panel; every other type is ignored.
    void onEnableCanvas(mainmenu::v2::CanvasType type, bool show);
};

}  // namespace com::tarnwickgames::sessionExpire::v2
