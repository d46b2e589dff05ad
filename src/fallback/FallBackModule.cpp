/*
 * Creates the countdown's scene object under the given parent and attaches the view that does the
 * waiting.
 */
#include "fallback/FallBackModule.h"

#include "engine/GameObject.h"
#include "fallback/FallBackView.h"

namespace com::tarnwickgames::fallback {

engine::GameObject& buildFallBackView(engine::GameObject* parent) {
    engine::GameObject& object = engine::GameObject::create("FallBackView", parent);
    object.addComponent<FallBackView>();
    return object;
}

}  // namespace com::tarnwickgames::fallback
