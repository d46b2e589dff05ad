#pragma once
// The toolkit's drag module with a switch: an object set for double clicks skips the base
// end-of-drag handling (its card was already taken by the slot).

#include "StandaloneDrag/StandaloneDragModule.h"

namespace com::tarnwickgames::game::v2 {

class CustomDragModule : public StandaloneDrag::StandaloneDragModule {
public:
    // Set by the scene: the object is played by double click.
    bool doubleClick = false;

    void onEndDrag(engine::PointerEventData& event) override;
};

}  // namespace com::tarnwickgames::game::v2
