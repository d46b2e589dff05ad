/*
 * Creates the loader's root object with its bootstrap, then a child that carries the view and
 * takes over the scene list. The bootstrap supplies the AsyncContext when it awakes.
 */
#include "async/AsyncLoaderBootStrap.h"

#include "async/AsyncContext.h"
#include "async/AsyncLoaderView.h"
#include "engine/GameObject.h"
#include "ioc/Context.h"

namespace com::tarnwickgames::async {

void AsyncLoaderBootStrap::awake() { setContext(ioc::makeContext<AsyncContext>(this)); }

engine::GameObject& buildAsyncModule(engine::GameObject* parent, SceneSettings settings) {
    engine::GameObject& root = engine::GameObject::create("AsyncLoaderBootStrap", parent);
    root.addComponent<AsyncLoaderBootStrap>();
    engine::GameObject& loader = root.addChild("AsyncLoaderView");
    loader.addComponent<AsyncLoaderView>(std::move(settings));
    return root;
}

}  // namespace com::tarnwickgames::async
