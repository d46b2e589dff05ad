#pragma once
// The second deck screen, not finished and opened by nothing: a batting-deck and a bowling-deck button
// that take one pooled card view for each card of the active deck's half. The card views are neither
// given their cards nor placed yet; the containers and tab arrays are declared for what is to come.

#include <memory>
#include <optional>
#include <vector>

#include "common/ListPool.h"
#include "data/IPlayer.h"
#include "deck/v2/DeckCardView.h"
#include "deck/v2/DeckTypeComponent.h"
#include "engine/Button.h"
#include "engine/Ref.h"
#include "ioc/SceneView.h"

namespace com::tarnwickgames::deck::v2 {

class DeckView : public ioc::SceneView {
public:
    DeckView() = default;
    DeckView(const DeckView&) = delete;

    std::shared_ptr<data::IPlayer> player;  // set by the mediator
    engine::Ref<engine::Button> m_battingDeckBtn, m_bowlingDeckBtn;
    engine::Ref<DeckCardView> cardViewTemplate;
    engine::Ref<engine::GameObject> m_availableCardsContainer, m_poolContainer, m_handCardsContainer,
        m_otherCardsContainer;
    std::vector<engine::Ref<DeckTypeComponent>> m_decks;        // "No of Deck Tabs"
    std::vector<engine::Ref<DeckTypeComponent>> m_cardTabs;     // "Card Tabs"
    std::vector<engine::Ref<DeckTypeComponent>> m_cardTyoeTabs; // "Card Type Tabs"
    std::optional<PoolSystem::ListPool<DeckCardView>> m_pool;

    // Creates the pool of card views under the pool container.
    void Init();
    // Shows or hides the view; shown, it takes the batting deck's cards.
    void EnableView(bool enable);
    void onBattingDeckClick();
    void onBowlingDeckClick();
    // Returns every card view to the pool, then takes one for each card.
    void setDeckCards(const std::vector<data::CardPtr>& cards);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> hooks_;
};

}  // namespace com::tarnwickgames::deck::v2
