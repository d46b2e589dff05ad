#pragma once
// One slot rectangle of the player's hand (or the off-board next-card slot). A slot is free
// when its object has no child: the card shown in it is its child.

#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/Vec2.h"

namespace com::tarnwickgames::game::v2 {

class CardSlotView : public engine::Behaviour {
public:
    explicit CardSlotView(int slotId = 0) : m_slotId(slotId) {}

    // The slot's number on the board (dealing order).
    int m_slotId = 0;

    // No card under the slot.
    bool IsFree() const;
    // World position of the slot rectangle (x, y).
    engine::Vec2 SlotPosition() const;
    // The slot's layout rectangle.
    engine::RectTransform& rectTransform() const;
};

}  // namespace com::tarnwickgames::game::v2
