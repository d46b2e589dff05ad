/*
 * Takes a dropped card into a container by reparenting it, then resets its layout and locks it
 * against further dragging. The occupancy test goes through item(), which destroys an inactive
 * first child as it looks, so even a refused drop can change the container.
 */
#include "game/card/DropView.h"

#include "engine/RectTransform.h"
#include "game/card/DragView.h"
#include "log/Log.h"

namespace com::tarnwickgames::card {

engine::GameObject* DropView::item() {
    if (gameObject().childCount() == 0) return nullptr;
    engine::GameObject& first = gameObject().child(0);
    if (first.activeSelf()) return &first;
    first.destroy();
    return nullptr;
}

void DropView::onDrop(engine::PointerEventData& event) {
    if (item()) {
        logging::info("Player drop container already have card");
        return;
    }
    if (!isPlayerContainer) return;
    engine::GameObject* dragged = event.pointerDrag.get();
    if (!dragged) return;
    // These objects are refused by exact name, so renaming one in the scene would let it be
    // reparented here like a card.
    const std::string& name = dragged->name();
    if (name == "AutodropSlider" || name == "Scroll View" || name == "Scroll") return;
    dragged->setParent(&gameObject(), false);
    if (auto* drag = dragged->getComponent<DragView>()) {
        if (auto* rect = dragged->rectTransform()) {
            rect->setAnchoredPosition({0.f, 0.f});
            rect->setSizeDelta({1.f, 1.f});
        } else {
            dragged->transform().setLocalPosition({0.f, 0.f, 0.f});
        }
        drag->isDraggable = false;
        drag->droppedTransform = &gameObject();
    }
}

}  // namespace com::tarnwickgames::card
