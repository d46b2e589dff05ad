/*
 * Flips a boolean on a click while interactable and mirrors it in the graphic's enabled flag,
 * which is updated before listeners are told.
 */
#include "engine/Toggle.h"

#include "engine/ReferenceMap.h"

namespace engine {

void Toggle::setIsOn(bool on) {
    // Setting the current state again is silent, so a listener that writes the same value back
    // does not loop.
    if (isOn_ == on) return;
    setIsOnWithoutNotify(on);
    onValueChanged.invoke(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showState();
}

void Toggle::setGraphic(Graphic* g) {
    graphic_ = g;
    showState();
}

void Toggle::showState() {
    if (Graphic* g = graphic_.get()) g->setEnabled(isOn_);
}

void Toggle::onPointerClick(PointerEventData&) {
    if (isInteractable()) setIsOn(!isOn_);
}

void Toggle::remapReferences(const ReferenceMap& map) {
    Selectable::remapReferences(map);
    graphic_ = map(graphic_);
}

}  // namespace engine
