/*
 * Passes pointer clicks and presses from code through one interactable check.
 */
#include "engine/Button.h"

namespace engine {

void Button::onPointerClick(PointerEventData&) { press(); }

void Button::press() {
    if (isInteractable()) onClick.invoke();
}

}  // namespace engine
