#pragma once
// The earliest click component: a BaseDrag that counts presses into double clicks and reports on
// class-wide events only.

#include "DragAndDropBehaviour/BaseDrag.h"

namespace DragAndDropBehaviour {

class ClickBehaviour : public BaseDrag,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler {
public:
    using DoubleClickEvent = engine::Event<IDropRelease&, engine::RectTransform&>;

    ClickBehaviour() = default;
    ClickBehaviour(const ClickBehaviour& other) : BaseDrag(other) {}

    // Class-wide events shared by every instance.
    static DoubleClickEvent& onDoubleClickEvent();
    static RectEvent& onPointerUpEvent();
    static RectEvent& onPointerClickEvent();
    static RectEvent& onPointerDownEvent();

    // Longest gap between the two presses of a double click, in seconds of engine time.
    float m_clickDelay = 0.5f;

    void onPointerDown(engine::PointerEventData& event) override;
    // Raises onDoubleClickEvent.
    virtual void ActiveDoubleClick();
    void onPointerUp(engine::PointerEventData& event) override;
    void onPointerClick(engine::PointerEventData& event) override;

private:
    int m_clickCount = 0;
    double m_clickTime = 0.0;
};

}  // namespace DragAndDropBehaviour
