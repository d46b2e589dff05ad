#pragma once
// The earliest drag component, a framework view: the object follows the pointer and is taken by a
// drop slot or returns to its anchor. It reports on class-wide events only (no listener).

#include "DragAndDropBehaviour/IDragRelease.h"
#include "DragAndDropBehaviour/IDropRelease.h"
#include "engine/CanvasGroup.h"
#include "engine/Event.h"
#include "engine/PointerHandlers.h"
#include "engine/Ref.h"
#include "engine/RectTransform.h"
#include "engine/Vec2.h"
#include "ioc/SceneView.h"

namespace DragAndDropBehaviour {

class BaseDrag : public ioc::SceneView,
                 public engine::IInitializePotentialDragHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public IDragRelease,
                 public IDropRelease {
public:
    using RectEvent = engine::Event<engine::RectTransform&>;

    BaseDrag() = default;
    // A copy starts idle.
    BaseDrag(const BaseDrag& other) : ioc::SceneView(other) {}

    // Class-wide events shared by every instance; each passes the object's rectangle.
    static RectEvent& onPointerInitEvent();
    static RectEvent& onDragBeginEvent();
    static RectEvent& onDragEvent();
    static RectEvent& onDragEndEvent();

    [[nodiscard]] bool selected() const { return m_selected; }
    [[nodiscard]] bool dropped() const { return m_dropped; }
    [[nodiscard]] bool doubleClicked() const { return m_doubleClicked; }

    // The object's group settings (added when missing) and rectangle, looked up once.
    engine::CanvasGroup& canvasGroup();
    engine::RectTransform& rectTransform();

    void onInitializePotentialDrag(engine::PointerEventData& event) override;
    void onBeginDrag(engine::PointerEventData& event) override;
    void onDrag(engine::PointerEventData& event) override;
    void onEndDrag(engine::PointerEventData& event) override;
    // While dragging: back onto the anchor, drag released without moving the dragged object.
    virtual void Detach();
    void OnDragRelease() override;
    void OnDropRelease(engine::RectTransform& dropTransform) override;
    void OnDropFailed(engine::PointerEventData& event) override;
    // Does nothing.
    virtual void Reset() {}

protected:
    void releaseDrag();
    void setHitBlocking(bool blocks) { canvasGroup().setBlocksRaycasts(blocks); }

    engine::RectTransform* m_rectTransform = nullptr;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::Vec2 m_originPostion{};
    engine::PointerEventData* m_eventData = nullptr;
    bool m_selected = false;
    bool m_dropped = false;
    bool m_doubleClicked = false;
};

}  // namespace DragAndDropBehaviour
