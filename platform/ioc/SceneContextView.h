#pragma once
// The scene component that owns a module's context: the root of the module's views.
// A module's bootstrap derives from it and creates its context when it wakes:
//
//   void LoginBootStrap::awake() { setContext(ioc::makeContext<LoginContext>(this)); }

#include "engine/Behaviour.h"
#include "ioc/View.h"

namespace ioc {

class SceneContextView : public engine::Behaviour, public ContextView {
public:
    SceneContextView() = default;
    // A copied bootstrap makes its own context when it wakes.
    SceneContextView(const SceneContextView& other) : engine::Behaviour(other), ContextView() {}
};

}  // namespace ioc
