/*
 * Runs one pack's buy button: enabling the view hooks the press, and a press sends either the
 * guest signal or the purchase signal with the pack.
 */
#include "hints/HintItemPackView.h"

#include "common/AnalyticsFunctions.h"
#include "common/GameConstants.h"
#include "engine/ReferenceMap.h"

namespace com::tarnwickgames::hints::v2 {

void HintItemPackView::onEnable() {
    // Read once per enabling, so a later change of player type is not noticed until the view is
    // enabled again.
    playerType = player ? player->meta().playerType : std::string();
    hooks_.hook(m_BuyBtn, [this] { OnBuyBtnClicked(); });
}

void HintItemPackView::onDisable() { hooks_.clear(); }

void HintItemPackView::OnBuyBtnClicked() {
    if (playerType == common::GameConstants::GUEST) {
        if (getValidationPlayerSignal) getValidationPlayerSignal->dispatch();
        return;
    }
    // The event below is sent even when no purchase signal was handed over.
    if (buyHintsPackSignal) buyHintsPackSignal->dispatch(hintItem);
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_buy_hint_pack", "username",
                                                      player ? player->meta().displayName : std::string());
}

void HintItemPackView::remapReferences(const engine::ReferenceMap& map) {
    Behaviour::remapReferences(map);
    // A newly added reference member must be mapped here too.
    for (auto* t : {&m_packID, &m_packName, &m_packvalue}) *t = map(t->get());
    m_BuyBtn = map(m_BuyBtn.get());
}

}  // namespace com::tarnwickgames::hints::v2
