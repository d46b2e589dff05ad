#pragma once
// The second deck screen's mediators: the view's creates its card pool when it registers; the card
// view's does nothing yet.

#include <memory>

#include "data/IPlayer.h"
#include "deck/v2/DeckCardView.h"
#include "deck/v2/DeckView.h"
#include "ioc/Mediator.h"

namespace com::tarnwickgames::deck::v2 {

class DeckMediator : public ioc::MediatorFor<DeckView> {
public:
    void inject(ioc::Injector& in) override { player_ = in.get<data::IPlayer>(); }
    void onRegister() override {
        view().player = player_;
        view().Init();
    }
    // Shows or hides the screen; nothing calls it.
    void onEnableDeck(bool enable) { view().EnableView(enable); }

private:
    std::shared_ptr<data::IPlayer> player_;
};

class DeckCardMediator : public ioc::MediatorFor<DeckCardView> {};

}  // namespace com::tarnwickgames::deck::v2
