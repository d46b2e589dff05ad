/*
 * Builds the live match screen in code: a root object carrying the context, and under it one
 * canvas shared by the board, the flow view and the match-end widgets.
 */
#include "game/v2/GamePlayBootStrap.h"

#include "common/ShellWidgets.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "game/v2/GamePlayContext.h"
#include "game/v2/GamePlayUIView.h"
#include "game/v2/GamePlayView.h"
#include "game/v2/MatchEndModule.h"
#include "ioc/Context.h"

namespace com::tarnwickgames::game::v2 {

// The context is created on waking, so the match bindings do not exist until then.
void GamePlayBootStrap::awake() { setContext(ioc::makeContext<GamePlayContext>(this)); }

engine::GameObject& buildGamePlayModule(engine::GameObject* parent) {
    engine::DeferredWake wakeWhenBuilt(engine::Runtime::current());  // the context exists before the view wakes
    engine::GameObject& root = engine::GameObject::create("GamePlayBootStrap", parent);
    // Added before any view is built, so the root already carries the bootstrap when the views
    // wake.
    root.addComponent<GamePlayBootStrap>();
    engine::GameObject& canvas = common::shellui::canvasRoot("GamePlayCanvas", &root, 200);
    buildGamePlayView(canvas);
    buildGamePlayUIView(canvas);
    buildMatchEndWidgets(canvas);
    return root;
}

}  // namespace com::tarnwickgames::game::v2
