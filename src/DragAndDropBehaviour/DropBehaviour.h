#pragma once
// The play slot of the match board. Only the player's own slot takes cards, and only while the
// class-wide availability is open (one card per own turn). A card arrives by a drag released
// over the slot or by a double click (or automatic play) on any card: the slot closes, tells
// the board through onItemDropEvent, and hands the card over through its pointer input.

#include "DragAndDropBehaviour/IDroppableCardView.h"
#include "StandalonePointer/IDropRelease.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/PointerHandlers.h"
#include "engine/RectTransform.h"

namespace DragAndDropBehaviour {

class DropBehaviour : public engine::Behaviour, public engine::IDropHandler {
public:
    using ItemDropEvent = engine::Event<engine::RectTransform&>;

    // Seconds a double-clicked card takes to glide into the slot.
    static constexpr float glideDuration = 0.15f;

    explicit DropBehaviour(bool playerContainer = false) : playerContainer_(playerContainer) {}
    DropBehaviour(const DropBehaviour& other);
    ~DropBehaviour() override;

    // Class-wide: whether the player's slot may take a card now (true at first use). The match
    // HUD sets it at each turn change; the hand's slot manager reads it.
    static void setAvailability(bool available);
    static bool isAvailable();
    // Class-wide: raised with the taken card's rectangle, before the card hears that it was taken.
    static ItemDropEvent& onItemDropEvent();

    // True on the player's own slot.
    bool playerContainer() const { return playerContainer_; }
    void setPlayerContainer(bool v) { playerContainer_ = v; }
    // The slot holds no child objects.
    bool availability() const;
    engine::RectTransform& rectTransform() const;

    // A dragged card released over the slot.
    void onDrop(engine::PointerEventData& event) override;
    // A double click or automatic play on any card.
    void onDoubleClick(StandalonePointer::IDropRelease& drop, engine::RectTransform& rect);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    // Opens for this slot only: the player's own slot while availability is open.
    bool takesCards() const;

    bool playerContainer_;
    engine::ListenerId doubleClickHook_{};
};

}  // namespace DragAndDropBehaviour
