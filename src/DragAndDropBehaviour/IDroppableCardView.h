#pragma once
// What a drop slot needs of the card view on a dragged object: the card's pointer input, which
// the slot tells that it took the card, and the card's rectangle, which it announces.
// The match card view implements it.

#include "StandalonePointer/StandalonePointerInput.h"
#include "engine/RectTransform.h"

namespace DragAndDropBehaviour {

class IDroppableCardView {
public:
    virtual ~IDroppableCardView() = default;
    // The pointer input on the card's object; null when the card has none.
    virtual StandalonePointer::StandalonePointerInput* input() = 0;
    // The card's own placement.
    virtual engine::RectTransform& cardRect() = 0;
};

}  // namespace DragAndDropBehaviour
