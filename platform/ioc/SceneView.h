#pragma once
// A view in a scene: when it wakes it registers with the context of the nearest bootstrap
// above it (inactive ones included) or, when there is none, with the first context of the
// run; when it is destroyed its mediator is removed.

#include "engine/Behaviour.h"
#include "ioc/View.h"

namespace ioc {

class SceneView : public engine::Behaviour, public View {
public:
    SceneView() = default;
    SceneView(const SceneView& other) : engine::Behaviour(other), View(other) {}

protected:
    // Derived views that override these must call the base.
    void awake() override;
    void onDestroy() override;
};

// The context a view on `object` registers with; nullptr when there is no context at all.
Context* contextFor(const engine::GameObject& object);

}  // namespace ioc
