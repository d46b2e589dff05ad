#pragma once
// Something whose drag can be ended from outside.

namespace DragAndDropBehaviour {

class IDragRelease {
public:
    virtual ~IDragRelease() = default;
    // Ends the drag bookkeeping.
    virtual void OnDragRelease() = 0;
};

}  // namespace DragAndDropBehaviour
