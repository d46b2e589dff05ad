#pragma once
// The scene loader's bootstrap, and the function that builds the module's scene objects.

#include "async/SceneSettings.h"
#include "ioc/SceneContextView.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::async {

class AsyncLoaderBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

// Builds the scene loader under `parent` (or at the scene root): its bootstrap and, below it,
// the loader view with the sign-in scene list. Build it after the root module.
engine::GameObject& buildAsyncModule(engine::GameObject* parent = nullptr, SceneSettings settings = {});

}  // namespace com::tarnwickgames::async
