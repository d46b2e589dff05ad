#pragma once
// Turns the engine's pointer reports on one card into the card game's gestures: press and
// release, single and double click (a double click also offers the card to the drop slots),
// and drag and drop, in which the card follows the finger and is either taken by a slot or
// snaps back onto its anchor. Each gesture goes to the card's own listener and to class-wide
// events that any object may watch for every card at once.
//
// The board is a screen-space canvas whose world units are pixels, so a dragged card's world
// position is the pointer's screen position.

#include <optional>

#include "StandalonePointer/IDropRelease.h"
#include "StandalonePointer/IPointerListener.h"
#include "StandalonePointer/IStandalonePointerInput.h"
#include "engine/Behaviour.h"
#include "engine/CanvasGroup.h"
#include "engine/Event.h"
#include "engine/PointerHandlers.h"
#include "engine/Ref.h"
#include "engine/RectTransform.h"
#include "engine/Vec2.h"

namespace StandalonePointer {

class StandalonePointerInput : public engine::Behaviour,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler,
                               public engine::IPointerClickHandler,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler,
                               public engine::IInitializePotentialDragHandler,
                               public IDropRelease,
                               public IStandalonePointerInput {
public:
    using CardEvent = engine::Event<engine::RectTransform&>;
    using DoubleClickEvent = engine::Event<IDropRelease&, engine::RectTransform&>;

    // Longest gap between the two clicks of a double click, in seconds of engine time.
    static constexpr float clickDelay = 0.5f;

    StandalonePointerInput() = default;
    // A copy starts idle and without a listener (the copy's own view sets itself).
    StandalonePointerInput(const StandalonePointerInput& other);
    ~StandalonePointerInput() override;

    // Class-wide events, shared by every card. Each passes the card's rectangle.
    static CardEvent& onPointerInitEvent();
    static CardEvent& onDragBeginEvent();
    static CardEvent& onDragEvent();
    static CardEvent& onDragEndEvent();
    // Passes the card as the slot's way to take it, and its rectangle.
    static DoubleClickEvent& onDoubleClickEvent();
    static CardEvent& onPointerUpEvent();
    static CardEvent& onPointerClickEvent();
    static CardEvent& onPointerDownEvent();

    // The owning view. Reports to a card without one are skipped (and logged once).
    void setListener(IPointerListener* listener) { listener_ = listener; }
    // A drag is in progress.
    bool selected() const { return selected_; }
    // The last click completed a double click.
    bool doubleClicked() const { return doubleClicked_; }
    // A drop slot took the card.
    bool dropped() const { return dropped_; }
    // Screen point of the card when the last press began; (0,0) after a detach or failed drop.
    engine::Vec2 originPosition() const { return originPosition_; }

    // The card's group settings (added when the card has none) and rectangle.
    engine::CanvasGroup& canvasGroup();
    engine::RectTransform& rectTransform() const;

    // Accepted for the card views' set-up; the flags change nothing.
    void initialize(bool disableDrag, bool disablePointer);
    // Offers the card to the drop slots as a double click does, leaving the click count alone.
    virtual void autoDrop();
    // While a drag is in progress: the card snaps back onto its anchor and the drag ends.
    virtual void detach();
    // Ends the drag bookkeeping (the clearing step).
    virtual void onDragRelease();
    // A slot takes the card: it becomes the slot's child, keeping its local placement.
    void onDropRelease(engine::RectTransform& dropTransform) override;
    // A drag was released where no slot took the card.
    virtual void onDropFailed(engine::PointerEventData& event);
    // Does nothing; called by the card view's own reset.
    virtual void reset();

    void onPointerDown(engine::PointerEventData& event) final;
    void onPointerUp(engine::PointerEventData& event) final;
    void onPointerClick(engine::PointerEventData& event) final;
    void onBeginDrag(engine::PointerEventData& event) final;
    void onDrag(engine::PointerEventData& event) final;
    void onEndDrag(engine::PointerEventData& event) final;
    void onInitializePotentialDrag(engine::PointerEventData& event) final;

private:
    // The listener, or null with a one-time warning.
    IPointerListener* listener();
    void setHitBlocking(bool blocks);
    void moveToPointer(const engine::PointerEventData& event);
    void clear();

    engine::Ref<engine::CanvasGroup> canvasGroup_;
    engine::PointerEventData* eventData_ = nullptr;
    engine::Vec2 originPosition_{};
    int clickCount_ = 0;
    double clickTime_ = 0.0;
    bool doubleClicked_ = false;
    bool selected_ = false;
    bool dropped_ = false;
    bool warnedNoListener_ = false;
    IPointerListener* listener_ = nullptr;
};

}  // namespace StandalonePointer
