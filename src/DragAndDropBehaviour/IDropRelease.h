#pragma once
// What a drop slot calls on an object it takes, and when a drag found no slot.

namespace engine {
class RectTransform;
struct PointerEventData;
}  // namespace engine

namespace DragAndDropBehaviour {

class IDropRelease {
public:
    virtual ~IDropRelease() = default;
    // The slot whose rectangle is `dropTransform` takes the object.
    virtual void OnDropRelease(engine::RectTransform& dropTransform) = 0;
    // The drag ended where no slot took the object.
    virtual void OnDropFailed(engine::PointerEventData& event) = 0;
};

}  // namespace DragAndDropBehaviour
