#pragma once
// Binds what the login and scene-loader modules share, for tests of main-menu modules that run
// without them.

#include "async/AsyncSignals.h"
#include "ioc/Context.h"
#include "login/LoginSignals.h"

namespace testsupport {

class ShellStandInContext : public ioc::Context {
protected:
    void mapBindings() override {
        injectionBinder().bind<com::tarnwickgames::login::OnEnableLoginPanelSignal>().toSingleton().crossContext();
        injectionBinder().bind<com::tarnwickgames::login::OnEnableRegisterPanelSignal>().toSingleton().crossContext();
        injectionBinder().bind<com::tarnwickgames::async::LoadSceneSignal>().toSingleton().crossContext();
    }
};

}  // namespace testsupport
