/*
 * Ties a scene view's registration to its waking and destruction, choosing the context by walking
 * up from its own object through the parents.
 */
#include "ioc/SceneView.h"

#include "engine/GameObject.h"
#include "ioc/Context.h"
#include "ioc/SceneContextView.h"
#include "log/Log.h"

namespace ioc {

Context* contextFor(const engine::GameObject& object) {
    for (const engine::GameObject* o = &object; o != nullptr; o = o->parent()) {
        // A bootstrap whose context is not set yet is skipped, and the search continues above it.
        if (auto* root = o->getComponent<SceneContextView>(); root != nullptr && root->context() != nullptr) {
            return root->context();
        }
    }
    return Context::first();
}

void SceneView::awake() {
    if (Context* context = contextFor(gameObject())) {
        registerWith(*context);
    } else {
        logging::warn("view on '" + gameObject().name() + "' woke before any context existed");
    }
}

void SceneView::onDestroy() { unregister(); }

}  // namespace ioc
