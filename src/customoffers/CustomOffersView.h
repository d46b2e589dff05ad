#pragma once
// The custom offer panel: the offer's prices, extra percentage and item count, one row per item,
// the Buy button, the home button back to the main menu, and the loading marker shown until the
// first offer arrives.

#include <memory>
#include <vector>

#include "common/ButtonHooks.h"
#include "customoffers/CustomOffers.h"
#include "customoffers/CustomOffersItemView.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "ioc/SceneView.h"
#include "main/MainSignals.h"
#include "uirootmanager/CanvasUI.h"

namespace com::tarnwickgames::customoffers {

class CustomOffersView : public ioc::SceneView {
public:
    CustomOffersView() = default;
    CustomOffersView(const CustomOffersView&) = delete;

    engine::Ref<engine::GameObject> OffersPackContainer;  // its first child survives every clearing
    engine::Ref<CustomOffersItemView> customOffersItemView;  // the row template
    engine::Ref<engine::Button> HomeButton, BuyButton;
    engine::Ref<engine::GameObject> CustomOffersCanvas, LoadingAnimation;
    engine::Ref<engine::Text> TotalCoinsText, OfferPriceText, ActualPriceText, DiscountPercentText, ItemsCount,
        BuyCoinsCountText;
    CustomOffers customOffer;
    std::vector<CustomOffers> storedDataList;
    // Set by the mediator.
    std::shared_ptr<uirootmanager::ShowUICanvasSignal> showUICanvasSignal;
    std::shared_ptr<main::GettingCustomOffersListSignal> gettingCustomOffersListSignal;
    float rowSpacing = 120.f;

    void Initialize(const CustomOffers& item) {
        customOffer = item;
        storedDataList.clear();
    }
    // Replaces the rows by one per item and writes the offer's texts.
    void UpdateView(const std::vector<CustomOffers>& list);
    // Plays "ButtonClick" and shows the main-menu canvas alone.
    void OnHomeClicked();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void clearRows();
    common::ButtonHooks hooks_;
};

}  // namespace com::tarnwickgames::customoffers
