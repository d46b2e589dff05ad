#pragma once
// The login module's context: binds everything of sign-in and, once started, runs the start-up
// sign-in decision.

#include "common/BaseContext.h"

namespace com::tarnwickgames::login {

class LoginContext : public common::BaseContext {
public:
    // `verifyAtLaunch` false leaves the decision to verifyGuestUser(), so that the bootstrap can
    // register its panels first and they hear what the decision raises.
    explicit LoginContext(ioc::ContextView* view, bool verifyAtLaunch = true)
        : BaseContext(view), verifyAtLaunch_(verifyAtLaunch) {}

    // Raises OnVerifyGuestUserSignal: the start-up sign-in decision.
    void verifyGuestUser();

protected:
    void mapBindings() override;
    void launch() override;

private:
    bool verifyAtLaunch_;
};

}  // namespace com::tarnwickgames::login
