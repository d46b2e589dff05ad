#pragma once
// Mediates the older login form. When it registers it either notes a legacy sign-in, registers a
// first-time guest (password from the deployment settings), or prepares the form.

#include <memory>

#include "common/ServiceResponse.h"
#include "gamemodels/IPlayer.h"
#include "ioc/Mediator.h"
#include "main/MainSignals.h"
#include "login/BootstrapAccount.h"
#include "login/LoginSignals.h"
#include "login/OlderLoginView.h"

namespace com::tarnwickgames::login {

class OlderLoginMediator : public ioc::MediatorFor<OlderLoginView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override {}

    // Answer handlers the older form declares but never attaches (the live panels handle sign-in);
    // kept callable so the form stays complete.
    // A sign-in answer: on success hides the form and opens the first-time profile form when no
    // playing style is set, else loads the main menu through the first-generation loader.
    void OnLoginResponse(const common::ServiceResponse& response);
    // A player-record answer: reports a failure for 1 second, or asks for the player's details.
    void OnGetLoginResponse(bool success);

private:
    void registerGuest();

    std::shared_ptr<TutorialRegisterRequestSignal> tutorialRegisterRequestSignal_;
    DeploymentSettingsFile settings_;
    std::shared_ptr<gamemodels::IPlayer> player_;
    std::shared_ptr<main::LoadSceneAsyncRequestSignal> loadSceneAsyncRequestSignal_;
    std::shared_ptr<main::GetPlayerInfoRequestSignal> getPlayerInfoRequestSignal_;
};

}  // namespace com::tarnwickgames::login
