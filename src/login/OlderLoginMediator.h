#pragma once
// Mediates the older login form. When it registers it either notes a legacy sign-in, registers a
// first-time guest (password from the deployment settings), or prepares the form.

#include <memory>

#include "ioc/Mediator.h"
#include "login/BootstrapAccount.h"
#include "login/LoginSignals.h"
#include "login/OlderLoginView.h"

namespace com::tarnwickgames::login {

class OlderLoginMediator : public ioc::MediatorFor<OlderLoginView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override {}

private:
    void registerGuest();

    std::shared_ptr<TutorialRegisterRequestSignal> tutorialRegisterRequestSignal_;
    DeploymentSettingsFile settings_;
};

}  // namespace com::tarnwickgames::login
