#include "main/MainBootStrap.h"

#include "engine/GameObject.h"
#include "ioc/Context.h"
#include "log/Log.h"
#include "main/MainContext.h"

namespace com::tarnwickgames::main {

void MainBootStrap::awake() {
    if (ioc::Context::first() != nullptr) {
        // Every module resolves the root's shared bindings, so the root must be the first context.
        logging::error("MainBootStrap woke after another context; the shared bindings belong to that one");
    }
    setContext(ioc::makeContext<MainContext>(this));
    gameObject().keepAcrossLoads();
}

}  // namespace com::tarnwickgames::main

namespace com::tarnwickgames::main {

engine::GameObject& buildMainModule(engine::GameObject* parent) {
    engine::GameObject& root = engine::GameObject::create("MainBootStrap", parent);
    root.addComponent<MainBootStrap>();
    return root;
}

}  // namespace com::tarnwickgames::main
