#pragma once
// What a drop slot calls on an object it takes.

namespace engine {
class RectTransform;
}

namespace StandaloneDrag {

class IDropRelease {
public:
    virtual ~IDropRelease() = default;
    // The slot whose rectangle is `dropTransform` takes the object.
    virtual void OnDropRelease(engine::RectTransform& dropTransform) = 0;
};

}  // namespace StandaloneDrag
