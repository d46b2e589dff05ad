#pragma once
// Layout rectangle of a UI object, measured in its parent's rectangle:
//   size            = parent size * (anchorMax - anchorMin) + sizeDelta
//   anchor point    = parent rect min + parent size * (anchorMin + (anchorMax - anchorMin) * pivot)
//   local position  = anchor point + anchoredPosition (where the pivot sits)
//   rect            = (-pivot * size, size), local to the pivot.
// A parent without a rectangle counts as an empty rectangle at its origin.

#include <array>

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace engine {

class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    RectTransform() = default;
    // A copy keeps its layout values exactly.
    RectTransform(const RectTransform& other);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(Vec2 v) { anchorMin_ = v; }
    void setAnchorMax(Vec2 v) { anchorMax_ = v; }
    void setAnchors(Vec2 min, Vec2 max) { anchorMin_ = min; anchorMax_ = max; }
    void setPivot(Vec2 v) { pivot_ = v; }
    void setAnchoredPosition(Vec2 v) { anchoredPosition_ = v; }
    void setSizeDelta(Vec2 v) { sizeDelta_ = v; }

    // Lower-left corner relative to the lower-left anchor, and upper-right relative to the
    // upper-right anchor. Setting one moves that corner only.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 v);
    void setOffsetMax(Vec2 v);

    // The rectangle this one is laid out in (empty when the parent has none).
    Rect parentRect() const;
    // The resulting size and the rectangle local to the pivot.
    Vec2 size() const;
    Rect rect() const;
    // Sets the size along one axis, keeping anchors (sizeDelta absorbs the difference).
    void setSizeWithCurrentAnchors(Axis axis, float size);
    // The anchor point in the parent's space from which anchoredPosition is measured.
    Vec2 anchorReference() const;

    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vec3, 4> worldCorners() const;
    // The world-space bounding rectangle (screen pixels under a screen-space canvas).
    Rect worldRect() const;
    bool containsWorldPoint(Vec2 p) const { return worldRect().contains(p); }

private:
    void attached() override;
    void detaching() override;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100.f, 100.f};
    bool copied_ = false;
};

}  // namespace engine
