#pragma once
// One row of the offer panel: the item's base price, its card upgrade, its quantity and its number.

#include "customoffers/CustomOffers.h"
#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace com::tarnwickgames::customoffers {

class CustomOffersItemView : public engine::Behaviour {
public:
    CustomOffersItemView() = default;
    CustomOffersItemView(const CustomOffersItemView&) = default;

    engine::Ref<engine::Image> PackType;
    engine::Ref<engine::Text> itemBasePrice, cardLevelName, TotalNumberOfItemsText, SerialNumberText;
    CustomOffers customOffersItemView;  // the row's item

    void InitializeCustomOffer(const CustomOffers& item) { customOffersItemView = item; }
    // Fills the row's texts for `item`, the `number`th row (from 1).
    void Show(const CustomOffers& item, int number);

protected:
    void remapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace com::tarnwickgames::customoffers
