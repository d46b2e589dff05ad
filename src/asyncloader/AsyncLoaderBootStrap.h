#pragma once
// The older loader's bootstrap (kept across scene loads), and the function that builds its screen.

#include "ioc/SceneContextView.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::asyncloader {

class AsyncLoaderBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

// Builds the bootstrap and, below it, the loader view with a hidden loading screen (progress bar,
// percentage, tip image and text). Build it after the root module.
engine::GameObject& buildAsyncLoaderModule(engine::GameObject* parent = nullptr);

}  // namespace com::tarnwickgames::asyncloader
