/*
 * Converts between a cell's edges in its parent's space and the anchored position and size delta
 * that its layout rectangle stores. The getters add the pivot-relative rect edge to the anchored
 * position, and the setters solve the same sum for the position, so both depend on the current
 * size.
 */
#include "CustomLayout/BaseLayoutCell.h"

#include "engine/GameObject.h"

namespace CustomLayout {

engine::RectTransform& BaseLayoutCell::rectTransform() const { return *gameObject().rectTransform(); }

float BaseLayoutCell::width() const { return rectTransform().sizeDelta().x; }
float BaseLayoutCell::height() const { return rectTransform().sizeDelta().y; }

void BaseLayoutCell::setWidth(float value) {
    engine::RectTransform& r = rectTransform();
    r.setSizeDelta({value, r.sizeDelta().y});
}

void BaseLayoutCell::setHeight(float value) {
    engine::RectTransform& r = rectTransform();
    r.setSizeDelta({r.sizeDelta().x, value});
}

float BaseLayoutCell::left() const { return rectTransform().anchoredPosition().x + rectTransform().rect().xMin(); }
float BaseLayoutCell::right() const { return rectTransform().anchoredPosition().x + rectTransform().rect().xMax(); }
float BaseLayoutCell::top() const { return rectTransform().anchoredPosition().y + rectTransform().rect().yMax(); }
float BaseLayoutCell::bottom() const { return rectTransform().anchoredPosition().y + rectTransform().rect().yMin(); }

// With a rect from -50 to 50, setLeft(20) stores x = 70, and left() then reads 70 - 50 = 20.
// Resize before placing, and set cross-axis offsets afterwards, because y is overwritten with 0
// here.
void BaseLayoutCell::setLeft(float value) { rectTransform().setAnchoredPosition({value - rectTransform().rect().xMin(), 0.f}); }
void BaseLayoutCell::setRight(float value) { rectTransform().setAnchoredPosition({value - rectTransform().rect().xMax(), 0.f}); }
void BaseLayoutCell::setTop(float value) { rectTransform().setAnchoredPosition({0.f, value - rectTransform().rect().yMax()}); }
void BaseLayoutCell::setBottom(float value) { rectTransform().setAnchoredPosition({0.f, value - rectTransform().rect().yMin()}); }

void BaseLayoutCell::setAnchors(engine::Vec2 min, engine::Vec2 max) { rectTransform().setAnchors(min, max); }

// Offsets are signed along the axes, so an inset from the upper line is negative: top = 10 stores
// offsetMax.y = -10.
void BaseLayoutCell::setOffsetVertical(float top, float bottom) {
    engine::RectTransform& r = rectTransform();
    r.setOffsetMin({r.offsetMin().x, bottom});
    r.setOffsetMax({r.offsetMax().x, -top});
}

void BaseLayoutCell::setOffsetHorizontal(float left, float right) {
    engine::RectTransform& r = rectTransform();
    r.setOffsetMin({left, r.offsetMin().y});
    r.setOffsetMax({-right, r.offsetMax().y});
}

}  // namespace CustomLayout
