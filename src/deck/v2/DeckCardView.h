#pragma once
// A card of the second deck screen: a pooled card on the card pointer input that counts as in the deck
// once a drop slot took it, and grows while another card is dragged over it.

#include "StandalonePointer/StandalonePointerInput.h"
#include "common/IPoolItem.h"
#include "ioc/View.h"

namespace com::tarnwickgames::deck::v2 {

class DeckCardView : public StandalonePointer::StandalonePointerInput, public PoolSystem::IPoolItem, public ioc::View {
public:
    DeckCardView() = default;
    DeckCardView(const DeckCardView& other) : StandalonePointer::StandalonePointerInput(other), ioc::View(other) {}

    bool m_inDeck = false;

    // Does nothing yet.
    void Init() {}
    // The pointer input's drop step, then the card is in the deck.
    void onDropRelease(engine::RectTransform& dropTransform) override;
    // Grows to 1.5 over 0.45 s while the dragged card's centre lies on this card, else back to 1.
    void executeOnDragEvent(engine::RectTransform& dragged);

    bool IsActive() const override;
    void SetActive(bool enable) override;
    void SetParent(engine::GameObject* parent, bool isWorld) override;

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace com::tarnwickgames::deck::v2
