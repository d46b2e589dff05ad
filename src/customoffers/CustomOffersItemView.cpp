/*
 * Fills one offer row from an item and keeps the row's references pointing at its own widgets
 * after copying.
 */
#include "customoffers/CustomOffersItemView.h"

#include <string>

#include "engine/ReferenceMap.h"

namespace com::tarnwickgames::customoffers {

// Unset texts are skipped, so a row may leave some out. A base price of 12500 shows as "$12" and
// 999 as "$0"; number 3 shows as " 3.".
void CustomOffersItemView::Show(const CustomOffers& item, int number) {
    customOffersItemView = item;
    // Base prices come in thousandths; the row shows whole units, truncated toward zero.
    if (itemBasePrice) itemBasePrice->setText("BasePrice: $" + std::to_string(item.ItemBasePrice() / 1000));
    if (cardLevelName) cardLevelName->setText(item.ItemName() + " card level upgrade to " + item.CardLevelName());
    if (TotalNumberOfItemsText) TotalNumberOfItemsText->setText("Quantity: " + std::to_string(item.ItemQuantity()));
    if (SerialNumberText) SerialNumberText->setText(" " + std::to_string(number) + ".");
}

void CustomOffersItemView::remapReferences(const engine::ReferenceMap& map) {
    engine::Behaviour::remapReferences(map);
    PackType = map(PackType.get());
    // Goes through pointers so that the members themselves are replaced. Without this, a copied
    // row would write into the texts of the row it came from.
    for (auto* t : {&itemBasePrice, &cardLevelName, &TotalNumberOfItemsText, &SerialNumberText}) *t = map(t->get());
}

}  // namespace com::tarnwickgames::customoffers
