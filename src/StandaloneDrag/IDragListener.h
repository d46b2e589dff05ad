#pragma once
// Hears the gestures of one StandaloneDragModule.

namespace StandaloneDrag {

class IDragListener {
public:
    virtual ~IDragListener() = default;
    virtual void OnPointerInitialize() = 0;
    virtual void OnBeginDrag() = 0;
    virtual void OnDrag() = 0;
    virtual void OnEndDrag() = 0;
    // A drop slot took the object.
    virtual void OnDropSuccess() = 0;
    // The drag ended where no slot took the object.
    virtual void OnDropFailed() = 0;
};

}  // namespace StandaloneDrag
