#pragma once
// The drag side of a drag-and-click pair, as the click side sees it.

#include "StandaloneDrag/IDragRelease.h"
#include "StandaloneDrag/IDropRelease.h"

namespace engine {
struct PointerEventData;
}

namespace StandaloneDrag {

class IStandaloneDragModule : public IDragRelease, public IDropRelease {
public:
    // While dragging: the object snaps back onto its anchor and the drag ends.
    virtual void Detach() = 0;
    // The drag ended where no slot took the object.
    virtual void OnDropFailed(engine::PointerEventData& event) = 0;
};

}  // namespace StandaloneDrag
