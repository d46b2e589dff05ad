/*
 * Moves a content rectangle behind a viewport as the pointer drags it, and brings it back when it
 * passes an end. Positions are compared in the viewport's local space: viewBounds() and
 * contentBounds() measure, offset() gives the correction still needed, and moveContent() applies a
 * shift. onBeginDrag() must have recorded the starting points before onDrag() does anything. Once
 * the drag ends, lateUpdate() removes the remaining overshoot, and it alone raises onValueChanged,
 * by comparing world rectangles with those last remembered.
 */
#include "engine/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

float axis(Vec2 v, int a) { return a == 0 ? v.x : v.y; }
void setAxisOf(Vec2& v, int a, float value) { (a == 0 ? v.x : v.y) = value; }

// Resistance of an elastic pull: the further past the end, the less the content follows.
float rubber(float overStretch, float viewSize) {
    // The result keeps the sign and approaches viewSize without reaching it: 100 past the end of a
    // view of 100 gives (1 - 1 / 1.55) * 100, about 35.5. An empty view returns early to avoid
    // dividing by zero.
    if (viewSize <= 0.f) return 0.f;
    return (1.f - 1.f / (std::fabs(overStretch) * 0.55f / viewSize + 1.f)) * viewSize * (overStretch < 0.f ? -1.f : 1.f);
}

}  // namespace

void ScrollRect::setContent(RectTransform* content) {
    content_ = content;
    // Remembering the new rectangles keeps the swap itself from counting as a movement in
    // lateUpdate().
    remember();
}

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return gameObject().rectTransform();
}

void ScrollRect::setViewport(RectTransform* viewport) {
    viewport_ = viewport;
    remember();
}

ScrollRect::Bounds ScrollRect::viewBounds() const {
    const RectTransform* v = viewport();
    if (!v) return {};
    const Rect r = v->rect();
    return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::contentBounds() const {
    const RectTransform* c = content_.get();
    const RectTransform* v = viewport();
    if (!c || !v) return {};
    const Transform& vt = v->gameObject().transform();
    // Starts inside out, so the first corner replaces both ends. All corners are measured because
    // rotated content needs its enclosing box.
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (const Vec3& corner : c->worldCorners()) {
        const Vec2 p = vt.inverseTransformPoint(corner).xy();
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

Vec2 ScrollRect::normalizedPosition() const {
    const Bounds view = viewBounds();
    const Bounds content = contentBounds();
    Vec2 out{};
    for (int a = 0; a < 2; ++a) {
        // The length that does not fit in the view. For a view of 0..100 and content of -50..250
        // it is 200, and the position is 50 / 200 = 0.25.
        const float hidden = (axis(content.max, a) - axis(content.min, a)) - (axis(view.max, a) - axis(view.min, a));
        if (hidden <= 0.001f) {
            // Content that fits has no range to divide by, so the position is either end: 1 when
            // it starts before the view, else 0.
            setAxisOf(out, a, axis(view.min, a) > axis(content.min, a) + 0.001f ? 1.f : 0.f);
        } else {
            setAxisOf(out, a, (axis(view.min, a) - axis(content.min, a)) / hidden);
        }
    }
    return out;
}

void ScrollRect::moveContent(Vec2 viewDelta) {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    if (!c || !v) return;
    // The shift goes from viewport units to world units and then to those of the content's parent,
    // where anchoredPosition lives. At a viewport scale of 2 and a parent scale of 1, a shift of
    // 10 becomes 20.
    const Vec3 viewScale = v->gameObject().transform().lossyScale();
    const GameObject* parent = c->gameObject().parent();
    const Vec3 parentScale = parent ? parent->transform().lossyScale() : Vec3{1.f, 1.f, 1.f};
    const Vec3 local = Vec3(viewDelta).scaled(viewScale).dividedBy(parentScale);
    c->setAnchoredPosition(c->anchoredPosition() + local.xy());
}

void ScrollRect::setAxis(int a, float value) {
    const Bounds view = viewBounds();
    const Bounds content = contentBounds();
    const float hidden = (axis(content.max, a) - axis(content.min, a)) - (axis(view.max, a) - axis(view.min, a));
    // Inverse of normalizedPosition(): with 200 hidden, a view starting at 0 and a value of 0.25,
    // the content must start at -50.
    const float wantedMin = axis(view.min, a) - value * hidden;
    Vec2 delta{};
    setAxisOf(delta, a, wantedMin - axis(content.min, a));
    moveContent(delta);
}

void ScrollRect::setNormalizedPosition(Vec2 p) {
    setAxis(0, p.x);
    setAxis(1, p.y);
}

Vec2 ScrollRect::offset() const {
    if (movementType_ == MovementType::Unrestricted) return {};
    const Bounds view = viewBounds();
    Bounds content = contentBounds();
    const RectTransform* c = content_.get();
    const Vec2 pivot = c ? c->pivot() : Vec2{0.5f, 0.5f};
    Vec2 out{};
    for (int a = 0; a < 2; ++a) {
        if ((a == 0 && !horizontal_) || (a == 1 && !vertical_)) continue;
        float cMin = axis(content.min, a), cMax = axis(content.max, a);
        const float vMin = axis(view.min, a), vMax = axis(view.max, a);
        const float excess = (vMax - vMin) - (cMax - cMin);
        // Content smaller than the view is padded to the view's size, split by its pivot, so it
        // has one resting place. With a view of 0..100, content of 20..60 and pivot 0, the padded
        // span is 20..120 and the correction -20, which rests the content at 0..40.
        if (excess > 0.f) {
            cMin -= excess * axis(pivot, a);
            cMax += excess * (1.f - axis(pivot, a));
        }
        if (cMin > vMin) setAxisOf(out, a, vMin - cMin);
        else if (cMax < vMax) setAxisOf(out, a, vMax - cMax);
    }
    return out;
}

void ScrollRect::onInitializePotentialDrag(PointerEventData&) {}

void ScrollRect::onBeginDrag(PointerEventData& event) {
    RectTransform* v = viewport();
    if (!content_ || !v || !isActiveAndEnabled()) return;
    dragging_ = true;
    pointerStart_ = v->gameObject().transform().inverseTransformPoint(Vec3(event.position)).xy();
    contentStart_ = content_->anchoredPosition();
}

void ScrollRect::onDrag(PointerEventData& event) {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    if (!dragging_ || !c || !v) return;
    const Vec2 pointer = v->gameObject().transform().inverseTransformPoint(Vec3(event.position)).xy();
    Vec2 delta = pointer - pointerStart_;
    if (!horizontal_) delta.x = 0.f;
    if (!vertical_) delta.y = 0.f;
    // Place the content at its start plus the pointer's travel, then apply the end rules.
    c->setAnchoredPosition(contentStart_);
    moveContent(delta);
    const Vec2 off = offset();
    if (movementType_ == MovementType::Clamped) {
        moveContent(off);
    } else if (movementType_ == MovementType::Elastic) {
        const Bounds view = viewBounds();
        Vec2 pull{};
        for (int a = 0; a < 2; ++a) {
            const float o = axis(off, a);
            // The full correction would put the content exactly at its end; leaving out the rubber
            // part lets it stay that far beyond. An offset of -100 in a view of 100 gives a pull
            // of about -64.5.
            if (o != 0.f) setAxisOf(pull, a, o - rubber(o, axis(view.max, a) - axis(view.min, a)));
        }
        moveContent(pull);
    }
}

void ScrollRect::onEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::lateUpdate() {
    if (!content_) return;
    if (!dragging_) {
        const Vec2 off = offset();
        if (off.x != 0.f || off.y != 0.f) {
            if (movementType_ == MovementType::Clamped) {
                moveContent(off);
            } else {
                const float dt = runtime().time().unscaledDeltaTime();
                // Share of the overshoot left after this frame. With elasticity_ at 0.1 and a
                // frame of 0.02 s it is 0.8, so an offset of 100 moves by 20. A frame as long as
                // elasticity_ or longer closes it at once, and a remainder under 0.5 is closed
                // too, since the shrinking steps would otherwise drag on.
                const float keep = std::max(0.f, 1.f - dt / elasticity_);
                Vec2 step = off * (1.f - keep);
                if (std::fabs(off.x) * keep < 0.5f) step.x = off.x;
                if (std::fabs(off.y) * keep < 0.5f) step.y = off.y;
                moveContent(step);
            }
        }
    }
    const Rect contentRect = content_->worldRect();
    const Rect viewRect = viewport() ? viewport()->worldRect() : Rect{};
    if (contentRect != previousContent_ || viewRect != previousView_) {
        // Stored before the handlers run, so content they move is noticed at the next
        // lateUpdate().
        previousContent_ = contentRect;
        previousView_ = viewRect;
        onValueChanged.invoke(normalizedPosition());
    }
}

void ScrollRect::remember() {
    if (!content_) return;
    previousContent_ = content_->worldRect();
    previousView_ = viewport() ? viewport()->worldRect() : Rect{};
}

void ScrollRect::remapReferences(const ReferenceMap& map) {
    content_ = map(content_);
    viewport_ = map(viewport_);
}

}  // namespace engine
