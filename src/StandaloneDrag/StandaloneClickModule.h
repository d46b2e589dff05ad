#pragma once
// An older click component: counts presses into single and double clicks and passes a slot's take
// on to its drag module. Reports go to an optional listener and to class-wide events.

#include "StandaloneDrag/IClickListener.h"
#include "StandaloneDrag/IDropRelease.h"
#include "StandaloneDrag/IStandaloneDragModule.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/PointerHandlers.h"
#include "engine/RectTransform.h"

namespace StandaloneDrag {

class StandaloneClickModule : public engine::Behaviour,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IPointerClickHandler,
                              public IDropRelease {
public:
    using RectEvent = engine::Event<engine::RectTransform&>;
    using DoubleClickEvent = engine::Event<IDropRelease&, engine::RectTransform&>;

    StandaloneClickModule() = default;
    // A copy starts idle, without listener or drag module.
    StandaloneClickModule(const StandaloneClickModule& other) : engine::Behaviour(other) {}

    // Class-wide events shared by every instance.
    static DoubleClickEvent& onDoubleClickEvent();
    static RectEvent& onPointerUpEvent();
    static RectEvent& onPointerClickEvent();
    static RectEvent& onPointerDownEvent();

    // Longest gap between the two presses of a double click, in seconds of engine time.
    float m_clickDelay = 0.5f;

    [[nodiscard]] IClickListener* listener() const { return m_listener; }
    void setListener(IClickListener* listener) { m_listener = listener; }
    void setDrag(IStandaloneDragModule* drag) { m_drag = drag; }
    // The last press completed a double click.
    [[nodiscard]] bool isDoubleClick() const { return m_doubleClicked; }

    void onPointerDown(engine::PointerEventData& event) override;
    void onPointerUp(engine::PointerEventData& event) override;
    void onPointerClick(engine::PointerEventData& event) override;
    // Passed to the drag module, only when both it and the listener are set.
    void OnDropRelease(engine::RectTransform& dropTransform) override;

private:
    engine::RectTransform& rectTransform();

    int m_clickCount = 0;
    double m_clickTime = 0.0;
    bool m_doubleClicked = false;
    IClickListener* m_listener = nullptr;
    IStandaloneDragModule* m_drag = nullptr;
    engine::RectTransform* m_rectTransform = nullptr;
};

}  // namespace StandaloneDrag
