/*
 * Draws the custom offer panel from a list of items. UpdateView clears the old rows, then adds and
 * fills one row per item and rewrites the shared offer texts. The home button is hooked while the
 * view is enabled, and disabling drops both the hook and the rows.
 */
#include "customoffers/CustomOffersView.h"

#include <string>

#include "common/AudioManager.h"
#include "common/TemplateRows.h"

namespace com::tarnwickgames::customoffers {

namespace {
constexpr float kContainerTop = 534.f;
}

void CustomOffersView::clearRows() {
    if (engine::GameObject* container = OffersPackContainer.get()) {
        for (std::size_t i = 1; i < container->childCount(); ++i) container->child(i).destroy();
    }
}

void CustomOffersView::UpdateView(const std::vector<CustomOffers>& list) {
    // Without a container or a row template nothing is touched, and earlier rows and texts stay.
    if (!OffersPackContainer || !customOffersItemView) return;
    const engine::Vec3 own = gameObject().transform().localPosition();
    OffersPackContainer->transform().setLocalPosition({own.x, kContainerTop, own.z});
    clearRows();
    int number = 0;
    // An empty list leaves no rows, but the offer texts keep their last values.
    for (const CustomOffers& item : list) {
        engine::GameObject& made =
            common::addTemplateRow(customOffersItemView->gameObject(), *OffersPackContainer, number, rowSpacing);
        // Raised between placing and showing: the first row is placed at index 0 and shown as
        // number 1.
        ++number;
        // All items of one offer carry the same offer values; each writes them again.
        const long long discount = wholePercent(item.DiscountPercent()).value_or(0);
        if (OfferPriceText) OfferPriceText->setText("OFFERPRICE: $" + std::to_string(item.OfferPrice()));
        if (ActualPriceText) ActualPriceText->setText("ACTUALPRICE: $" + std::to_string(item.BasPrice()));
        if (DiscountPercentText) DiscountPercentText->setText(std::to_string(discount) + "% EXTRA");
        if (ItemsCount) ItemsCount->setText("YOU WILL GOT  " + std::to_string(item.ItemsCount()) + " ITEMS TO BUY THIS OFFER");
        if (BuyCoinsCountText) BuyCoinsCountText->setText(" $" + std::to_string(item.OfferPrice()));
        made.getComponent<CustomOffersItemView>()->Show(item, number);
        made.setActive(true);
    }
}

void CustomOffersView::OnHomeClicked() {
    common::AudioManager::PlaySound("ButtonClick");
    if (showUICanvasSignal) showUICanvasSignal->dispatch(uirootmanager::CanvasUI::MAINMENU);
}

void CustomOffersView::onEnable() {
    ioc::SceneView::onEnable();
    hooks_.hook(HomeButton, [this] { OnHomeClicked(); });
}

void CustomOffersView::onDisable() {
    hooks_.clear();
    clearRows();
    ioc::SceneView::onDisable();
}

}  // namespace com::tarnwickgames::customoffers
