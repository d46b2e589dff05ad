#pragma once
// The login module's scene object: creates LoginContext when it wakes, registers the module's
// panels (built inactive) and then runs the start-up sign-in decision.

#include "ioc/SceneContextView.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::login {

class LoginBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

// Builds the login module under `parent` (or at the scene root): the bootstrap, the login canvas
// with the login panel and the registration canvas with the registration panel, laid out on the
// 720 x 1280 reference canvas. The root module must already exist.
engine::GameObject& buildLoginModule(engine::GameObject* parent = nullptr);

}  // namespace com::tarnwickgames::login
