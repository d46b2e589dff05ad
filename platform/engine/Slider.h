#pragma once
// A horizontal value slider (left to right). Pressing or dragging sets the value from the
// pointer's place across its rectangle; its fill rectangle's right anchor follows the value.

#include "engine/Event.h"
#include "engine/RectTransform.h"
#include "engine/Selectable.h"

namespace engine {

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float min, float max);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool v);
    float value() const { return value_; }
    // Clamps (and rounds with wholeNumbers); raises onValueChanged when it changed.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    // The value's place in the range, 0 to 1.
    float normalizedValue() const;
    void setNormalizedValue(float t) { setValue(min_ + (max_ - min_) * t); }
    RectTransform* fillRect() const { return fillRect_.get(); }
    void setFillRect(RectTransform* r);
    Event<float> onValueChanged;

    void onPointerDown(PointerEventData& event) override;
    void onInitializePotentialDrag(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;
    void remapReferences(const ReferenceMap& map) override;

private:
    float constrained(float v) const;
    void setFromPointer(const PointerEventData& event);
    void showValue();

    float min_ = 0.f;
    float max_ = 1.f;
    bool wholeNumbers_ = false;
    float value_ = 0.f;
    Ref<RectTransform> fillRect_;
};

}  // namespace engine
