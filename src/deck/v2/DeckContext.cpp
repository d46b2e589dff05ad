/*
 * Binds view types to mediator types, which decides the mediator a registered view gets.
 */
#include "deck/v2/DeckContext.h"

#include "deck/v2/DeckMediator.h"

namespace com::tarnwickgames::deck::v2 {

void DeckContext::mapBindings() {
    mediationBinder().bind<DeckView>().to<DeckMediator>();
    mediationBinder().bind<DeckCardView>().to<DeckCardMediator>();
}

}  // namespace com::tarnwickgames::deck::v2
