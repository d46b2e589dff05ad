/*
 * Keeps a value inside a range and mirrors it in the fill's anchors. A pointer position becomes a
 * fraction from 0 to 1, then a value, and goes through setValue, which constrains it, drops it if
 * unchanged, and otherwise moves the fill before listeners run.
 */
#include "engine/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ReferenceMap.h"

namespace engine {

void Slider::setRange(float min, float max) {
    // Ends given in reverse are swapped, (10, 0) becoming 0 to 10, because std::clamp in
    // constrained needs min_ <= max_.
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    setValue(value_);
}

void Slider::setWholeNumbers(bool v) {
    wholeNumbers_ = v;
    setValue(value_);
}

float Slider::constrained(float v) const {
    v = std::clamp(v, min_, max_);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::setValue(float v) {
    const float next = constrained(v);
    if (next == value_) return;
    value_ = next;
    showValue();
    onValueChanged.invoke(value_);
}

void Slider::setValueWithoutNotify(float v) {
    value_ = constrained(v);
    showValue();
}

// An empty range gives 0 instead of dividing by zero; 5 in 0 to 20 gives 0.25.
float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.f; }

void Slider::setFillRect(RectTransform* r) {
    fillRect_ = r;
    showValue();
}

void Slider::showValue() {
    if (RectTransform* fill = fillRect_.get()) {
        fill->setAnchorMin({0.f, fill->anchorMin().y});
        fill->setAnchorMax({normalizedValue(), fill->anchorMax().y});
    }
}

void Slider::setFromPointer(const PointerEventData& event) {
    const RectTransform* rect = gameObject().rectTransform();
    if (!rect || !isInteractable()) return;
    const Rect area = rect->worldRect();
    if (area.width <= 0.f) return;
    // With a left edge at 100 and a width of 200, a pointer at 150 gives 0.25; a drag beyond
    // either edge holds that end.
    setNormalizedValue(std::clamp((event.position.x - area.x) / area.width, 0.f, 1.f));
}

void Slider::onPointerDown(PointerEventData& event) {
    Selectable::onPointerDown(event);
    setFromPointer(event);
}

void Slider::onInitializePotentialDrag(PointerEventData& event) { event.useDragThreshold = false; }

void Slider::onDrag(PointerEventData& event) { setFromPointer(event); }

void Slider::remapReferences(const ReferenceMap& map) {
    Selectable::remapReferences(map);
    fillRect_ = map(fillRect_);
}

}  // namespace engine
