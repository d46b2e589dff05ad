#pragma once
// A view that keeps its object across scene loads.

#include "ioc/SceneView.h"

namespace com::tarnwickgames::common {

class DontDestoyThis : public ioc::SceneView {
protected:
    void awake() override;
};

}  // namespace com::tarnwickgames::common
