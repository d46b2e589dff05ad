/*
 * Ties a pooled card to the context found for its game object and to the pointer input it extends.
 * Waking registers the card as a view and destruction unregisters it, each also running the
 * pointer input's own step. A drop marks the card as in the deck, and nothing here clears that
 * mark again.
 */
#include "deck/v2/DeckCardView.h"

#include "engine/GameObject.h"
#include "ioc/SceneView.h"
#include "tween/Tweens.h"

namespace com::tarnwickgames::deck::v2 {

void DeckCardView::awake() {
    StandalonePointer::StandalonePointerInput::awake();
    if (ioc::Context* context = ioc::contextFor(gameObject())) registerWith(*context);
}

void DeckCardView::onDestroy() {
    unregister();
    StandalonePointer::StandalonePointerInput::onDestroy();
}

void DeckCardView::onDropRelease(engine::RectTransform& dropTransform) {
    StandalonePointer::StandalonePointerInput::onDropRelease(dropTransform);
    m_inDeck = true;
}

void DeckCardView::executeOnDragEvent(engine::RectTransform& dragged) {
    // The dragged card's centre lies on its own rectangle, so without this test it would enlarge
    // itself.
    if (&dragged == &rectTransform()) return;
    const bool over = rectTransform().worldRect().contains(dragged.worldRect().center());
    tween::scale(gameObject(), over ? 1.5f : 1.f, 0.45f);
}

bool DeckCardView::IsActive() const { return gameObject().activeSelf(); }

void DeckCardView::SetActive(bool enable) { gameObject().setActive(enable); }

void DeckCardView::SetParent(engine::GameObject* parent, bool isWorld) { gameObject().setParent(parent, isWorld); }

}  // namespace com::tarnwickgames::deck::v2
