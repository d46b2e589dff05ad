/*
 * Runs the base view's awake first, then marks the object as kept.
 */
#include "common/DontDestoyThis.h"

#include "engine/GameObject.h"

namespace com::tarnwickgames::common {

void DontDestoyThis::awake() {
    ioc::SceneView::awake();
    gameObject().keepAcrossLoads();
}

}  // namespace com::tarnwickgames::common
