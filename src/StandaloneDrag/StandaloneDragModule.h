#pragma once
// An older drag component: the object follows the pointer and is either taken by a drop slot or
// returns to its anchor. Reports go to an optional listener and to class-wide events.
// The board canvas draws in screen pixels, so the pointer's world point is its screen point.

#include "StandaloneDrag/IDragListener.h"
#include "StandaloneDrag/IStandaloneDragModule.h"
#include "engine/Behaviour.h"
#include "engine/CanvasGroup.h"
#include "engine/Event.h"
#include "engine/PointerHandlers.h"
#include "engine/Ref.h"
#include "engine/RectTransform.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace StandaloneDrag {

class StandaloneDragModule : public engine::Behaviour,
                             public engine::IInitializePotentialDragHandler,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler,
                             public IStandaloneDragModule {
public:
    using RectEvent = engine::Event<engine::RectTransform&>;

    StandaloneDragModule() = default;
    // A copy starts idle and without a listener.
    StandaloneDragModule(const StandaloneDragModule& other) : engine::Behaviour(other) {}

    // Class-wide events shared by every instance; each passes the object's rectangle.
    static RectEvent& onPointerInitEvent();
    static RectEvent& onDragBeginEvent();
    static RectEvent& onDragEvent();
    static RectEvent& onDragEndEvent();

    // The listener (may stay unset: its calls are then skipped).
    void setListener(IDragListener* listener) { m_listener = listener; }
    // A drag is in progress.
    [[nodiscard]] bool selected() const { return m_selected; }
    // A slot took the object.
    [[nodiscard]] bool dropped() const { return m_dropped; }
    // The last pointer point, in world units.
    [[nodiscard]] engine::Vec3 globalMousePosition() const { return globalMousePos; }
    // Screen point of the object when the press began; (0,0) after a detach or failed drop.
    [[nodiscard]] engine::Vec2 originPosition() const { return m_originPostion; }

    // The object's group settings (added when missing) and rectangle, looked up once.
    engine::CanvasGroup& canvasGroup();
    engine::RectTransform& rectTransform();

    void onInitializePotentialDrag(engine::PointerEventData& event) override;
    void onBeginDrag(engine::PointerEventData& event) override;
    void onDrag(engine::PointerEventData& event) override;
    void onEndDrag(engine::PointerEventData& event) override;
    void Detach() override;
    void OnDragRelease() override;
    void OnDropRelease(engine::RectTransform& dropTransform) override;
    void OnDropFailed(engine::PointerEventData& event) override;
    // Does nothing.
    virtual void Reset() {}

protected:
    void moveToPointer(const engine::PointerEventData& event);
    void setHitBlocking(bool blocks) { canvasGroup().setBlocksRaycasts(blocks); }
    // The clearing step: the dragged object goes to anchored (0,0) and the drag is released.
    void clear();

    IDragListener* m_listener = nullptr;
    engine::RectTransform* m_rectTransform = nullptr;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::Vec2 m_originPostion{};
    engine::Vec3 globalMousePos{};
    engine::PointerEventData* m_eventData = nullptr;
    bool m_selected = false;
    bool m_dropped = false;
};

}  // namespace StandaloneDrag
