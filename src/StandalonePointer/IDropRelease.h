#pragma once
// What a drop slot calls on an item it takes.

namespace engine {
class RectTransform;
}

namespace StandalonePointer {

class IDropRelease {
public:
    virtual ~IDropRelease() = default;
    // The slot whose rectangle is `dropTransform` takes the item.
    virtual void onDropRelease(engine::RectTransform& dropTransform) = 0;
};

}  // namespace StandalonePointer
