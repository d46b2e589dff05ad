/*
 * Computes a UI rectangle from its anchors, pivot, anchored position and size delta. Nothing is
 * cached: size() asks parentRect(), which asks the parent's rect(), and so on up the chain, so a
 * change in a parent shows at the next call. While attached, the component takes over x and y from
 * the object's Transform, which keeps z; detaching() hands them back. World corners come from the
 * local rectangle passed through that Transform.
 */
#include "engine/RectTransform.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

RectTransform::RectTransform(const RectTransform& other)
    : Component(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      anchoredPosition_(other.anchoredPosition_),
      sizeDelta_(other.sizeDelta_),
      copied_(true) {}

void RectTransform::attached() {
    Transform& t = gameObject().transform();
    const Vec3 local = t.localPosition_;
    t.rect_ = this;
    // A fresh rectangle keeps the object where it was; a copy keeps its own anchored position.
    if (!copied_) anchoredPosition_ = local.xy() - anchorReference();
    copied_ = false;
    // x and y now live in anchoredPosition_, so the transform's own field keeps only z.
    t.localPosition_ = {0.f, 0.f, local.z};
}

void RectTransform::detaching() {
    Transform& t = gameObject().transform();
    // Another rectangle may have registered itself since; its link must stay.
    if (t.rect_ != this) return;
    // Read while rect_ is still set, because the raw field holds no x and y; storing the result
    // afterwards keeps the object in place.
    const Vec3 local = t.localPosition();
    t.rect_ = nullptr;
    t.localPosition_ = local;
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition_ - sizeDelta_.scaled(pivot_); }

Vec2 RectTransform::offsetMax() const { return anchoredPosition_ + sizeDelta_.scaled(Vec2{1.f, 1.f} - pivot_); }

void RectTransform::setOffsetMin(Vec2 v) {
    const Vec2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    // The pivot moves by its share of the change, so the opposite corner stays. With size 100,
    // pivot 0.5 and position 0, moving the minimum from -50 to -70 gives size 120 and position
    // -10; the maximum remains 50.
    anchoredPosition_ += offset.scaled(Vec2{1.f, 1.f} - pivot_);
}

void RectTransform::setOffsetMax(Vec2 v) {
    const Vec2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += offset.scaled(pivot_);
}

Rect RectTransform::parentRect() const {
    const GameObject* parent = gameObject().parent();
    if (!parent || !parent->rectTransform()) return {};
    return parent->rectTransform()->rect();
}

Vec2 RectTransform::size() const {
    const Rect parent = parentRect();
    // Anchors 0 to 1 in a parent 800 wide with sizeDelta -20 give 780. When both anchors are equal
    // the parent's size drops out and sizeDelta is the size.
    return parent.size().scaled(anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::rect() const {
    const Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float value) {
    const Rect parent = parentRect();
    if (axis == Axis::Horizontal) sizeDelta_.x = value - parent.width * (anchorMax_.x - anchorMin_.x);
    else sizeDelta_.y = value - parent.height * (anchorMax_.y - anchorMin_.y);
}

Vec2 RectTransform::anchorReference() const {
    const Rect p = parentRect();
    // The pivot picks a point between the anchors: a parent from x -400, 800 wide, with anchors 0
    // to 0.5 and pivot 0.5 gives -400 + 800 * 0.25 = -200.
    return {p.x + p.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
            p.y + p.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    const Rect r = rect();
    const Transform& t = gameObject().transform();
    return {t.transformPoint({r.xMin(), r.yMin(), 0.f}), t.transformPoint({r.xMin(), r.yMax(), 0.f}),
            t.transformPoint({r.xMax(), r.yMax(), 0.f}), t.transformPoint({r.xMax(), r.yMin(), 0.f})};
}

Rect RectTransform::worldRect() const {
    const auto c = worldCorners();
    // Takes the extremes of all four corners, since rotation or negative scale can make any of
    // them the lowest or highest.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec3& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
