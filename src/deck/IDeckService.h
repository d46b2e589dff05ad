#pragma once
// The deck module's traffic with the backend: save decks, card details, upgrade, unlock.

#include <memory>
#include <string>

#include "backend/Client.h"
#include "common/LegacyService.h"
#include "gamemodels/Card.h"
#include "ioc/Injector.h"

namespace com::tarnwickgames::deck {

class IDeckService {
public:
    virtual ~IDeckService() = default;
    // Every answer of every deck request.
    virtual common::LegacyServiceResponseSignal& serviceResponseSignal() = 0;
    // Each operation's promise carries the answer to that request only.
    virtual common::LegacyPromise UpdateDeck(const std::string& deckJson) = 0;
    virtual common::LegacyPromise UpdateCardDetails(const gamemodels::Card& cardinfo) = 0;
    virtual common::LegacyPromise CardUpgrade(const gamemodels::Card& cardInfo) = 0;
    virtual common::LegacyPromise CardUnlocked(const gamemodels::Card& card) = 0;
};

class DeckService : public IDeckService {
public:
    void inject(ioc::Injector& in) { client_ = in.get<backend::Client>(); }

    common::LegacyServiceResponseSignal& serviceResponseSignal() override { return signal_; }
    common::LegacyPromise UpdateDeck(const std::string& deckJson) override;
    common::LegacyPromise UpdateCardDetails(const gamemodels::Card& cardinfo) override;
    common::LegacyPromise CardUpgrade(const gamemodels::Card& cardInfo) override;
    common::LegacyPromise CardUnlocked(const gamemodels::Card& card) override;

private:
    std::shared_ptr<backend::Client> client_;
    common::LegacyServiceResponseSignal signal_;
};

}  // namespace com::tarnwickgames::deck
