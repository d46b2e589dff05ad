/*
 * Builds the match screen as one tree: a root object whose bootstrap creates the context, and
 * under it a canvas that holds the board.
 */
#include "game/GamePlayBootStrap.h"

#include "common/ShellWidgets.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "game/GamePlayContext.h"
#include "game/GamePlayView.h"
#include "ioc/Context.h"

namespace com::tarnwickgames::game {

void GamePlayBootStrap::awake() { setContext(ioc::makeContext<GamePlayContext>(this)); }

engine::GameObject& buildGamePlayModule(engine::GameObject* parent) {
    // Stays in scope until the function returns, so the whole tree is built before it ends.
    engine::DeferredWake wakeWhenBuilt(engine::Runtime::current());  // the context exists before the board wakes
    engine::GameObject& root = engine::GameObject::create("FirstGenerationGamePlayBootStrap", parent);
    root.addComponent<GamePlayBootStrap>();
    engine::GameObject& canvas = common::shellui::canvasRoot("FirstGenerationGamePlayCanvas", &root, 200);
    buildGamePlayView(canvas);
    return root;
}

}  // namespace com::tarnwickgames::game
