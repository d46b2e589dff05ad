#pragma once
// Something whose drag can be ended from outside.

namespace StandaloneDrag {

class IDragRelease {
public:
    virtual ~IDragRelease() = default;
    // Ends the drag bookkeeping.
    virtual void OnDragRelease() = 0;
};

}  // namespace StandaloneDrag
