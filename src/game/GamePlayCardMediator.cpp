#include "game/GamePlayCardMediator.h"

#include "ioc/Injector.h"

namespace com::tarnwickgames::game {

void GamePlayCardMediator::inject(ioc::Injector& in) {
    playCardSignal = in.get<PlayCardSignal>();
    matchData = in.get<gamemodels::IMatchData>();
}

void GamePlayCardMediator::onRegister() {
    view().matchData = matchData;
    if (!view().playerCardSignal) return;
    // The backend knows a card by its name, not by the label's text.
    dropped_ = view().playerCardSignal->scoped([this] {
        if (view().CardInfo()) playCardSignal->dispatch(view().CardInfo()->Name);
    });
}

void GamePlayCardMediator::onRemove() { dropped_ = {}; }

}  // namespace com::tarnwickgames::game
