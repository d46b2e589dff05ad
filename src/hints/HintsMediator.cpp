/*
 * Connects the hint panel to the module's signals and the player model. Opening the panel's canvas
 * dispatches a fetch, whose answer comes back through a signal and fills the view. A purchase
 * answer first updates the player and the token count, then goes to the view for the popup. The
 * token count kept here links the two paths: a fetch sets it and a purchase adds to it.
 */
#include "hints/HintsMediator.h"

#include "common/AnalyticsFunctions.h"
#include "common/AttributionFunctions.h"
#include "common/GameConstants.h"
#include "common/ResourceProvide.h"
#include "common/UIPanelTracker.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"

namespace com::tarnwickgames::hints::v2 {

using mainmenu::v2::CanvasType;

void HintsMediator::inject(ioc::Injector& in) {
    player = in.get<data::IPlayer>();
    getHintsSignal = in.get<GetHintsSignal>();
    // The sign-in module's and the scene loader's signals; without them the guest's buttons do nothing.
    links_ = {in.get<BuyHintsPackSignal>(),
              in.get<GetValidationPlayerSignal>(),
              player,
              in.tryGet<login::OnEnableLoginPanelSignal>(),
              in.tryGet<login::OnEnableRegisterPanelSignal>(),
              in.tryGet<async::LoadSceneSignal>()};
}

void HintsMediator::onRegister() {
    UIMediatorFor::onRegister();
    // Comes before the listeners are added, because the view copies these links into the pack rows
    // when a list arrives.
    view().link(links_);
    view().username = player->meta().displayName;
    listenTo<mainmenu::v2::UICanvasTypeSignal>(&HintsMediator::onEnableCanvas);
    listenTo<GetsHintsDataResponseSiganal>(&HintsMediator::GetHintsPack);
    listenTo<GetValidationPlayerSignal>(&HintsMediator::ShowPlayerValidation);
    listenTo<GetBuyHintPackResponseSignal>(&HintsMediator::HintPackBuyResponse);
}

void HintsMediator::onViewEnable() {
    UIMediatorFor::onViewEnable();
    view().OnShow(true);
}

void HintsMediator::onViewDisable() {
    UIMediatorFor::onViewDisable();
    view().OnShow(false);
}

// Receives the signal for other canvas types too, so those are dropped first. Closing ends after
// the view is told; opening also marks the panel as selected and asks for the packs again, so
// prices and tokens are refreshed.
void HintsMediator::onEnableCanvas(const CanvasType& type, const bool& enable) {
    if (type != CanvasType::Hints) return;
    view().OnShow(enable);
    if (!enable) return;
    common::UIPanelTracker::SetSelected(instanceId());
    getHintsSignal->dispatch();
}

void HintsMediator::GetHintsPack(const std::vector<Hints>& data, const int& TotalHints) {
    view().GetHintsPacksList(data, TotalHints);
    // Replaces the running count rather than adding to it. If 12 is received here and a pack of 5
    // is then bought, the purchase handler shows 17.
    AvailableHints = TotalHints;
    // What a pack is paid from; a guest buys nothing, so the text stays empty for one.
    const data::PlayerMetaData meta = player->meta();
    if (meta.playerType != common::GameConstants::GUEST && view().m_coinsCountText) {
        view().m_coinsCountText->setText(common::ResourceProvide::ConvertNumber(meta.coins));
    }
}

void HintsMediator::ShowPlayerValidation() { view().ShowLoginpopup(); }

void HintsMediator::HintPackBuyResponse(const std::string& message, const int& hintValue, const int& coins,
                                        const std::string& response) {
    const std::string name = player->meta().displayName;
    // Decided by the response text, not by the amounts. A "success" answer that names no "coins"
    // still comes this way, with 0 hints and 0 coins, so the token count keeps its value.
    if (HintPackPurchase::succeeded(response)) {
        // Booked before the player's coins are read for the popup at the end, so the total passed
        // to the view is taken after the payment.
        player->ReduceBonus(coins);
        AvailableHints += hintValue;
        if (view().m_availableHints) view().m_availableHints->setText(std::to_string(AvailableHints));
        // The player model follows too, so the hub and the pre-match hint offer count the new hints.
        if (hintValue != 0) player->SetAvailableHintCount(AvailableHints);
        common::AttributionFunctions::TriggerAttributionEvent(kPurchaseToken);
        common::AnalyticsFunctions::TriggerAnalyticsEvent("response_buy_hint_pack_success", "username", name);
    } else {
        common::AnalyticsFunctions::triggerAnalyticsEventWithMultipleParameters(
            "response_buy_hint_pack_failure", {"username", "failuremessage"}, {name, message});
    }
    // Reads the player's data afresh, since a copy taken at the top would predate the payment.
    view().buyHintsPackresponseView(message, player->meta().coins, response);
}

}  // namespace com::tarnwickgames::hints::v2
