#pragma once
// Where a guest who taps a signed-in feature goes: the login or the registration panel, on a clean
// slate (menu music paused, the stored "*.dat" files deleted, the main-menu scene unloaded).

#include "async/AsyncSignals.h"
#include "login/LoginSignals.h"

namespace Utitlity {

class GuestRedirect {
public:
    GuestRedirect() = delete;

    // Shows the registration panel when `toRegister`, else the login panel; a missing signal is
    // skipped.
    static void Show(bool toRegister, com::tarnwickgames::login::OnEnableLoginPanelSignal* loginPanel,
                     com::tarnwickgames::login::OnEnableRegisterPanelSignal* registerPanel,
                     com::tarnwickgames::async::LoadSceneSignal* loadScene);
};

}  // namespace Utitlity
