/*
 * Connects the registration panel to the rest of the login flow. A form raised by the view is
 * noted by user name and passed on for validation; the later response either closes the panel or
 * puts its message in the view's error line. The noted name links the two halves, since the
 * response handler reports it to analytics.
 */
#include "login/RegisterMediator.h"

#include "ioc/Injector.h"
#include "login/LoginDefaults.h"

namespace com::tarnwickgames::login {

void RegisterMediator::inject(ioc::Injector& in) {
    onValidateFormSignal = in.get<OnValidateFormSignal>();
    onEnableLoginPanelSignal = in.get<OnEnableLoginPanelSignal>();
}

void RegisterMediator::onRegister() {
    view().onEnableLoginPanelSignal = onEnableLoginPanelSignal;
    formListener = view().onFormValidateRequestSignal.scoped([this](const FormDataPtr& form) {
        // Stored before the dispatch, so the name is already set if the response arrives while the
        // dispatch is still running.
        if (const auto* data = dynamic_cast<const RegisterFormData*>(form.get())) userName = data->userName;
        onValidateFormSignal->dispatch(form);
    });
    listenTo<OnEnableRegisterPanelSignal>(&RegisterMediator::onEnableRegisterPanel);
    listenTo<RegisterResponseSignal>(&RegisterMediator::onRegisterResponse);
}

// Dropping the listener ends the view's hold on a lambda that captured this mediator.
void RegisterMediator::onRemove() { formListener = {}; }

void RegisterMediator::onEnableRegisterPanel(bool show) {
    view().gameObject().setActive(show);
    if (engine::GameObject* canvas = view().gameObject().parent()) canvas->setActive(show);
}

void RegisterMediator::onRegisterResponse(const common::ServiceResponse& response, const backend::Document& data) {
    // Empty when a response arrives before any form was submitted.
    const std::string name = userName.value_or("");
    if (response.serviceResponse == common::EnumServiceResponse::SUCCESS) {
        analyticsEvent("response_register_success", {{"username", name}});
        onEnableRegisterPanel(false);
        return;
    }
    const std::string message = data.getString("Message").value_or("");
    analyticsEvent("response_register_failure", {{"username", name}, {"failuremessage", message}});
    // The login label can hide the panel while a request is pending, so it is shown again before
    // the message is set.
    view().gameObject().setActive(true);
    view().showError(message);
}

}  // namespace com::tarnwickgames::login
