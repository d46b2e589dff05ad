#pragma once
// A scroll view: a content rectangle moved inside a viewport by dragging, along one axis or
// both. normalizedPosition runs from (0,0), the content's lower-left at the viewport's
// lower-left, to (1,1), its upper-right at the viewport's upper-right. onValueChanged
// reports the normalized position in the late update of every frame in which the content
// (or the viewport) moved or changed size. Elastic movement lets a drag pull past the ends
// and springs back over `elasticity` seconds after release; Clamped never leaves the ends.

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/PointerHandlers.h"
#include "engine/Rect.h"
#include "engine/RectTransform.h"

namespace engine {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* content);
    // The viewport; its own rectangle when unset.
    RectTransform* viewport() const;
    void setViewport(RectTransform* viewport);
    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool v) { horizontal_ = v; }
    bool vertical() const { return vertical_; }
    void setVertical(bool v) { vertical_ = v; }
    MovementType movementType() const { return movementType_; }
    void setMovementType(MovementType m) { movementType_ = m; }
    float elasticity() const { return elasticity_; }
    void setElasticity(float seconds) { elasticity_ = seconds > 0.f ? seconds : 0.01f; }

    Vec2 normalizedPosition() const;
    // Moves the content so that it shows this position (not clamped to 0..1).
    void setNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float v) { setAxis(0, v); }
    void setVerticalNormalizedPosition(float v) { setAxis(1, v); }
    bool isDragging() const { return dragging_; }

    Event<Vec2> onValueChanged;

    void onInitializePotentialDrag(PointerEventData& event) override;
    void onBeginDrag(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;
    void onEndDrag(PointerEventData& event) override;
    void remapReferences(const ReferenceMap& map) override;

protected:
    void onEnable() override { remember(); }
    void lateUpdate() override;

private:
    struct Bounds {
        Vec2 min, max;
    };
    Bounds viewBounds() const;
    Bounds contentBounds() const;
    // What to add to the content (in viewport units) to bring it back inside the ends.
    Vec2 offset() const;
    void moveContent(Vec2 viewDelta);
    void setAxis(int axis, float value);
    void remember();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool dragging_ = false;
    Vec2 pointerStart_{};
    Vec2 contentStart_{};
    Rect previousContent_{};
    Rect previousView_{};
};

}  // namespace engine
