#pragma once
// A screen-space canvas. At the root (no canvas above it) it covers the screen: its world
// units are pixels and its own size is the screen divided by the scale factor, which scales
// the reference resolution (720 x 1280, a phone held upright) to the screen, blending width
// and height logarithmically by matchWidthOrHeight (0 width, 1 height). A disabled canvas
// hides (and stops hits on) everything under it. Adds a RectTransform when its object has none.

#include "engine/Behaviour.h"
#include "engine/Vec2.h"

namespace engine {

class Canvas : public Behaviour {
public:
    // Higher orders are drawn in front and hit first.
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    Vec2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vec2 r);
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float m);

    bool isRootCanvas() const;
    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // Lays a root canvas over the screen again (the screen calls it when its size changes).
    void refreshLayout();

protected:
    void onEnable() override { refreshLayout(); }

private:
    void attached() override;

    int sortingOrder_ = 0;
    Vec2 referenceResolution_{720.f, 1280.f};
    float match_ = 0.5f;
};

}  // namespace engine
