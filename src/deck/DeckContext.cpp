/*
 * Registers one mediator binding each for the card tile, the deck editor and the card details.
 */
#include "deck/DeckContext.h"

#include "deck/CardDetailsView.h"
#include "deck/CardSDetailsMediator.h"
#include "deck/DeckCardMediator.h"
#include "deck/DeckCardView.h"
#include "deck/DeckMediator.h"
#include "deck/DeckView.h"

namespace com::tarnwickgames::deck {

void DeckContext::mapBindings() {
    mediationBinder().bind<DeckCardView>().to<DeckCardMediator>();
    mediationBinder().bind<DeckView>().to<DeckMediator>();
    mediationBinder().bind<CardDetailsView>().to<CardSDetailsMediator>();
}

}  // namespace com::tarnwickgames::deck
