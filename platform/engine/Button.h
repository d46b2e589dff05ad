#pragma once
// A push button: a click while interactable raises onClick.

#include "engine/Event.h"
#include "engine/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    // A click as the pointer gives it (ignored while not interactable).
    void onPointerClick(PointerEventData& event) override;
    // Presses the button from code, with the same rule.
    void press();
};

}  // namespace engine
