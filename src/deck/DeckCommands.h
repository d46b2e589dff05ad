#pragma once
// The four deck commands that the root context binds: save decks, card details, upgrade, unlock.
// Each waits for its own answer; a failed answer only checks for session expiry.

#include <memory>
#include <string>

#include "common/BackendCommand.h"
#include "deck/DeckSignals.h"
#include "deck/IDeckService.h"
#include "deck/JsonObjectForDeck.h"
#include "gamemodels/IPlayer.h"

namespace com::tarnwickgames::deck {

class UpdateDeckCommand : public common::BackendCommand<UpdateDeckSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(DeckNames jsonObject, DeckCards jsonObjectList) override;

    // The deck data text: {"deck name":["card",...]} without white space.
    static std::string deckJson(const DeckNames& decks);

private:
    std::shared_ptr<IDeckService> deckService_;
    std::shared_ptr<gamemodels::IPlayer> player_;
    std::shared_ptr<DeckUpdateResponseSignal> deckUpdateResponseSignal_;
};

class CardInfoCommand : public common::BackendCommand<GetCardInfoSignalResponse> {
public:
    void inject(ioc::Injector& in) override;
    void execute(Card card) override;

private:
    std::shared_ptr<IDeckService> deckService_;
    std::shared_ptr<CardDetailsSignal> cardDetailsSignal_;
};

class GetCardUpgradeCommand : public common::BackendCommand<GetCardUpgradeSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(Card card, std::string nextLevelName) override;

private:
    std::shared_ptr<IDeckService> deckService_;
    std::shared_ptr<CardUpgradeResponseSignal> cardUpgradeResponseSignal_;
    std::shared_ptr<CardUpgradeRefusedSignal> cardUpgradeRefusedSignal_;
};

class UnlockCardCommand : public common::BackendCommand<UnlockedCardRequestSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(TileObject tile, Card card) override;

private:
    std::shared_ptr<IDeckService> deckService_;
    std::shared_ptr<UnlockedCardResponseSignal> unlockedCardResponseSignal_;
};

}  // namespace com::tarnwickgames::deck
