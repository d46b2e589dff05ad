/*
 * Turns the two deck buttons into refills of one card pool. Init has to run first, because
 * setDeckCards returns at once while no pool exists. A click reads the player's active batting or
 * bowling cards, and only their number matters for how many views are taken. The button listeners
 * last from enable to disable, and hooks_ keeps the pairs needed to remove them.
 */
#include "deck/v2/DeckView.h"

#include "log/Log.h"

namespace com::tarnwickgames::deck::v2 {

void DeckView::Init() {
    if (DeckCardView* original = cardViewTemplate.get()) m_pool.emplace(*original, m_poolContainer.get());
    else logging::error("second deck screen: no card view template; its deck buttons do nothing");
}

void DeckView::EnableView(bool enable) {
    gameObject().setActive(enable);
    if (enable) onBattingDeckClick();
}

void DeckView::onBattingDeckClick() {
    if (player) setDeckCards(player->GetActiveDeckBatCards());
}

void DeckView::onBowlingDeckClick() {
    if (player) setDeckCards(player->GetActiveDeckBowlCards());
}

void DeckView::setDeckCards(const std::vector<data::CardPtr>& cards) {
    if (!m_pool) return;
    // Views of the previous deck go back first: after 11 batting cards, 4 bowling cards leave 4
    // views taken, not 15.
    m_pool->ReturnAllToPool();
    for (std::size_t i = 0; i < cards.size(); ++i) m_pool->GetObject();
}

void DeckView::onEnable() {
    ioc::SceneView::onEnable();
    for (const auto& [button, handler] : {std::pair{m_battingDeckBtn, &DeckView::onBattingDeckClick},
                                          std::pair{m_bowlingDeckBtn, &DeckView::onBowlingDeckClick}}) {
        if (!button) continue;
        hooks_.emplace_back(button, button->onClick.addListener([this, h = handler] { (this->*h)(); }));
    }
}

void DeckView::onDisable() {
    for (auto& [button, id] : hooks_) {
        if (button) button->onClick.removeListener(id);
    }
    hooks_.clear();
    ioc::SceneView::onDisable();
}

}  // namespace com::tarnwickgames::deck::v2
