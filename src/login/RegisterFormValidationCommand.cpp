/*
 * Turns a submitted registration form into a request record and passes it on by signal. The
 * entries come from the form, while the device id, version and player type are added here.
 */
#include "login/RegisterFormValidationCommand.h"

#include "common/GameConstants.h"
#include "engine/Application.h"
#include "engine/Runtime.h"
#include "ioc/Injector.h"
#include "log/Log.h"

namespace com::tarnwickgames::login {

void RegisterFormValidationCommand::inject(ioc::Injector& in) {
    showNotificationSignal = in.get<ShowNotificationSignal>();
    registerRequestSignal = in.get<RegisterRequestSignal>();
}

void RegisterFormValidationCommand::onVerify() {
    const auto* form = dynamic_cast<const RegisterFormData*>(m_data.get());
    // The cast gives null both for absent data and for another kind of form; either way no notice
    // and no request go out.
    if (form == nullptr) {
        logging::error("registration form check without a registration form");
        return;
    }
    showNotificationSignal->dispatch(readyNotice);
    engine::Application& app = engine::Runtime::current().application();
    common::Register data;
    data.userName = form->userName;
    // The form's user name doubles as the login name: "ravi" fills both userName and email.
    data.email = form->userName;
    data.mobile = form->mobile;
    data.password = form->password;
    data.reedemCode = form->reedemCode.value_or("");
    data.deviceId = app.deviceUniqueIdentifier();
    data.appVersion = app.version();
    data.type = std::string(common::GameConstants::FREE_PLAYER);
    registerRequestSignal->dispatch(data);
}

}  // namespace com::tarnwickgames::login
