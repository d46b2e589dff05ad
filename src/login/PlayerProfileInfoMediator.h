#pragma once
// Mediates the first-time profile form: hands its record to PlayerProfileInfoRequestSignal and, on a
// successful answer, hides the form and asks for the player record.

#include <memory>

#include "ioc/Mediator.h"
#include "login/LoginSignals.h"
#include "login/PlayerProfileInfoView.h"
#include "main/MainSignals.h"

namespace com::tarnwickgames::gamemodels {
class IPlayer;
}

namespace com::tarnwickgames::login {

class PlayerProfileInfoMediator : public ioc::MediatorFor<PlayerProfileInfoView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;

private:
    void onAnswer(bool success);

    std::shared_ptr<PlayerProfileInfoRequestSignal> playerProfileInfoRequestSignal_;
    std::shared_ptr<PlayerProfileInfoResponseSignal> playerProfileInfoResponseSignal_;
    std::shared_ptr<main::GetPlayerInfoRequestSignal> getPlayerInfoRequestSignal_;
    std::shared_ptr<gamemodels::IPlayer> player_;
    ioc::ScopedListener nameWanted_;
    ioc::ScopedListener profileClicked_;
    ioc::ScopedListener answered_;
};

// Builds the form (hidden until the older sign-in opens it) under `parent`.
engine::GameObject& buildPlayerProfileForm(engine::GameObject& parent);

}  // namespace com::tarnwickgames::login
