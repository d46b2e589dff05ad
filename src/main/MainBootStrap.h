#pragma once
// The root module's scene object: creates MainContext when it wakes and survives every scene load.

#include "ioc/SceneContextView.h"

namespace com::tarnwickgames::main {

class MainBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

}  // namespace com::tarnwickgames::main

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::main {

// Builds the root module's object (with its bootstrap) under `parent`, or at the scene root.
engine::GameObject& buildMainModule(engine::GameObject* parent = nullptr);

}  // namespace com::tarnwickgames::main
