#pragma once
// The state of the pointer during one gesture, handed to every pointer handler. A handler
// may change it: a drop handler that sets `pointerDrag` to nullptr releases the drag, so
// no end-of-drag follows.

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"

namespace engine {

struct PointerEventData {
    Vec2 position{};       // screen pixels, origin lower-left
    Vec2 delta{};          // movement since the previous pointer event
    Vec2 pressPosition{};  // where the press began
    int clickCount = 0;    // presses in quick succession on the same object
    double clickTime = 0.0;
    bool dragging = false;
    bool eligibleForClick = false;
    // false lets a drag begin with the first movement (sliders ask for it).
    bool useDragThreshold = true;

    Ref<GameObject> pointerCurrentRaycast;  // the front-most object under the pointer
    Ref<GameObject> pointerEnter;           // the object the pointer entered last
    Ref<GameObject> pointerPress;           // the object that took the press
    Ref<GameObject> rawPointerPress;        // the object hit by the press
    Ref<GameObject> pointerClick;           // the click handler under the press
    Ref<GameObject> pointerDrag;            // the object being dragged, if any
};

}  // namespace engine
