#pragma once
// The custom offers module's scene object, and the function that builds the module's panel.

#include "ioc/SceneContextView.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::customoffers {

class CustomOffersBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

// Builds the module under `parent` (the UI root's "CustomOfferCanvas", which the CUSTOMOFFERS canvas
// value shows; or the scene root): the bootstrap whose view "CustomOffersScreen" holds the texts
// "TotalCoins", "OfferPrice", "ActualPrice", "DiscountPercent", "ItemsCount", "BuyCoinsCount", the
// "HomeButton", the "BuyButton", the marker "Loading" and the container "OffersPack" (its first child
// the hidden row template "OfferRow": texts "BasePrice", "CardLevel", "Quantity", "Serial"). Build it
// after the root context and the UI root.
engine::GameObject& buildCustomOffersModule(engine::GameObject* parent = nullptr);

}  // namespace com::tarnwickgames::customoffers
