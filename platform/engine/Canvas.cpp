/*
 * Fits a root canvas to the screen: a scale factor is computed from the screen and reference
 * sizes, then the rectangle's size, scale and position are set from it. The setters, attaching and
 * enabling all end in refreshLayout(), which leaves nested canvases alone.
 */
#include "engine/Canvas.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"

namespace engine {

void Canvas::attached() {
    if (!gameObject().rectTransform()) gameObject().addComponent<RectTransform>();
    refreshLayout();
}

void Canvas::setReferenceResolution(Vec2 r) {
    // A zero or negative side is ignored, as scaleFactor() divides by both and takes a logarithm.
    if (r.x > 0.f && r.y > 0.f) referenceResolution_ = r;
    refreshLayout();
}

void Canvas::setMatchWidthOrHeight(float m) {
    match_ = m < 0.f ? 0.f : (m > 1.f ? 1.f : m);
    refreshLayout();
}

bool Canvas::isRootCanvas() const {
    const GameObject* parent = gameObject().parent();
    return !parent || !parent->getComponentInParent<Canvas>(true);
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) {
        // A nested canvas climbs from canvas to canvas and reports the scale of the topmost one.
        const Canvas* root = gameObject().parent()->getComponentInParent<Canvas>(true);
        while (root && !root->isRootCanvas()) root = root->gameObject().parent()->getComponentInParent<Canvas>(true);
        return root ? root->scaleFactor() : 1.f;
    }
    Screen& screen = gameObject().runtime().screen();
    const float w = std::log2(static_cast<float>(screen.width()) / referenceResolution_.x);
    const float h = std::log2(static_cast<float>(screen.height()) / referenceResolution_.y);
    // With the default reference and match 0.5, a 1440 x 1280 screen gives logarithms 1 and 0,
    // blended to 0.5, so the scale is about 1.41.
    return std::exp2(w + (h - w) * match_);
}

void Canvas::refreshLayout() {
    RectTransform* rect = gameObject().rectTransform();
    if (!rect || !isRootCanvas()) return;
    Screen& screen = gameObject().runtime().screen();
    const float s = scaleFactor();
    const float w = static_cast<float>(screen.width());
    const float h = static_cast<float>(screen.height());
    rect->setAnchors({0.f, 0.f}, {0.f, 0.f});
    rect->setPivot({0.5f, 0.5f});
    // A 1080 pixel wide screen at scale 1.5 gives a width of 720 units.
    rect->setSizeDelta({w / s, h / s});
    Transform& t = gameObject().transform();
    const GameObject* parent = gameObject().parent();
    const Vec3 parentScale = parent ? parent->transform().lossyScale() : Vec3{1.f, 1.f, 1.f};
    // Dividing by the parent's scale cancels it, so the canvas keeps s in world space under a
    // scaled parent.
    t.setLocalScale(Vec3{s, s, 1.f}.dividedBy(parentScale));
    t.setPosition({w * 0.5f, h * 0.5f, 0.f});
}

}  // namespace engine
