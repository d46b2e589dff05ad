#pragma once
// The owner of a card's pointer input (its card view): hears every gesture on that card.

namespace StandalonePointer {

class IPointerListener {
public:
    virtual ~IPointerListener() = default;
    // A press began (the card may be dragged from here).
    virtual void onPointerInitialize() = 0;
    virtual void onBeginDrag() = 0;
    virtual void onDrag() = 0;
    // A drag ended without a slot taking the card.
    virtual void onEndDrag() = 0;
    // A drop slot took the card.
    virtual void onDropSuccess() = 0;
    // A drag was released where no slot took the card.
    virtual void onDropFailed() = 0;
    virtual void onMousePress() = 0;
    virtual void onMouseLeave() = 0;
    virtual void onMouseClick() = 0;
    virtual void onMouseDoubleClick() = 0;
};

}  // namespace StandalonePointer
