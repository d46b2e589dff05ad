/*
 * Answers slot queries straight from the scene object, with no cached state; an inactive child
 * still counts as occupying the slot.
 */
#include "game/v2/CardSlotView.h"

#include "engine/GameObject.h"

namespace com::tarnwickgames::game::v2 {

bool CardSlotView::IsFree() const { return gameObject().childCount() == 0; }

engine::Vec2 CardSlotView::SlotPosition() const {
    const engine::Vec3 at = transform().position();
    return {at.x, at.y};
}

engine::RectTransform& CardSlotView::rectTransform() const { return *gameObject().rectTransform(); }

}  // namespace com::tarnwickgames::game::v2
