#pragma once
// Mediates the registration panel: checked forms go to the validation command; the panel and
// its canvas show and hide with OnEnableRegisterPanelSignal.

#include <memory>
#include <optional>
#include <string>

#include "ioc/Mediator.h"
#include "login/LoginSignals.h"
#include "login/RegisterView.h"

namespace com::tarnwickgames::login {

class RegisterMediator : public ioc::MediatorFor<RegisterView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;

    // The user name of the last submitted form.
    std::optional<std::string> userName;

private:
    void onEnableRegisterPanel(bool show);
    void onRegisterResponse(const common::ServiceResponse& response, const backend::Document& data);

    std::shared_ptr<OnValidateFormSignal> onValidateFormSignal;
    std::shared_ptr<OnEnableLoginPanelSignal> onEnableLoginPanelSignal;
    ioc::ScopedListener formListener;
};

}  // namespace com::tarnwickgames::login
