/*
 * Passes each tile's signals on to the shared deck signals and carries a finished upgrade into the
 * player's data and the tiles on screen. Registered mediators stand in one static list, which they
 * join in onRegister and leave on removal or destruction. An answer reaches them all, but only the
 * one at the front of the list acts on it. It updates balances and card levels first, then the
 * tiles, and at last closes the popup and refreshes the HUD.
 */
#include "deck/DeckCardMediator.h"

#include <algorithm>

#include "common/AnalyticsFunctions.h"
#include "common/AttributionFunctions.h"
#include "log/Log.h"

namespace com::tarnwickgames::deck {
namespace {

// Registered tile mediators in registration order; the first one takes each upgrade answer.
std::vector<DeckCardMediator*>& liveTiles() {
    // The list holds plain pointers and owns nothing, so a mediator has to take itself out before
    // it dies.
    static std::vector<DeckCardMediator*> tiles;
    return tiles;
}

}  // namespace

// Covers a mediator destroyed without onRemove. After a normal removal, registered_ is already
// false and leave() does nothing.
DeckCardMediator::~DeckCardMediator() { leave(); }

void DeckCardMediator::inject(ioc::Injector& in) {
    updateItemSignal_ = in.get<UpdateItemSignal>();
    getCardInfoSignal_ = in.get<GetCardInfoSignal>();
    deckReplaceCardSignal_ = in.get<DeckReplaceCardSignal>();
    deckOldCardSignal_ = in.get<DeckOldCardSignal>();
    disableCardInfoViewDSignal_ = in.get<DisableCardInfoViewDSignal>();
    disableUseViewDSignal_ = in.get<DisableUseViewDSignal>();
    disableDeckViewSignal_ = in.get<DisableDeckViewSignal>();
    disableCardInfoPopupSignal_ = in.get<DisableCardInfoPopupSignal>();
    unlockedCardRequestSignal_ = in.get<UnlockedCardRequestSignal>();
    disableLockedViewSignal_ = in.get<DisableLockedViewSignal>();
    tutorialDescriptionSignal_ = in.get<TutorialDescriptionSignal>();
    cardUpgradeResponseSignal_ = in.get<CardUpgradeResponseSignal>();
    showUpgradeCardMessageSignal_ = in.get<ShowUpgradeCardMessageSignal>();
    updateHudDataSignal_ = in.get<updateHudDataSignal>();
    updateDeckTutorialSignal_ = in.get<UpdateDeckTutorialSignal>();
    player_ = in.get<gamemodels::IPlayer>();
    NewplayerData_ = in.get<data::IPlayer>();
}

void DeckCardMediator::onRegister() {
    DeckCardView& tile = view();
    tile.Initialize();
    const data::PlayerMetaData meta = NewplayerData_->meta();
    tile.setPlayer(meta.playerType, meta.displayName);
    DeckCardView::Signals& s = *tile.signals();
    // Forwards a signal with whatever arguments it carries. The target is captured by reference,
    // which holds because the mediator keeps the signal alive through its shared pointer, and
    // relays_, declared later, is destroyed before those pointers.
    auto relay = [this](auto& from, auto& to) { relays_.push_back(from.scoped([&to](const auto&... a) { to.dispatch(a...); })); };
    relay(s.droppedItemSignal, *updateItemSignal_);
    relay(s.helpButtonClickedSignal, *getCardInfoSignal_);
    relay(s.DeckpanelreplacedSignal, *deckReplaceCardSignal_);
    relay(s.deckOldObjectSignal, *deckOldCardSignal_);
    relay(s.disableCardInfoViewSignal, *disableCardInfoViewDSignal_);
    relay(s.disableUseViewSignal, *disableUseViewDSignal_);
    relay(s.disableddeckViewSignal, *disableDeckViewSignal_);
    relay(s.disablecarddetailsPopupSignal, *disableCardInfoPopupSignal_);
    relay(s.internalUnlockedSignal, *unlockedCardRequestSignal_);
    relay(s.internaldisablelockVIewSignal, *disableLockedViewSignal_);
    relay(s.internalTuotrialDescriptionSignal, *tutorialDescriptionSignal_);
    relays_.push_back(cardUpgradeResponseSignal_->scoped(
        [this](const common::ServiceResponse& status, const backend::Document& answer, const Card& card,
               const std::string& name) { OnCardUpgradeVIew(status, answer, card, name); }));
    liveTiles().push_back(this);
    registered_ = true;
}

void DeckCardMediator::onRemove() {
    relays_.clear();
    leave();
}

void DeckCardMediator::leave() {
    if (!registered_) return;
    auto& tiles = liveTiles();
    tiles.erase(std::remove(tiles.begin(), tiles.end(), this), tiles.end());
    registered_ = false;
}

void DeckCardMediator::OnCardUpgradeVIew(const common::ServiceResponse&, const backend::Document& answer,
                                         const Card& card, const std::string& nextLevelName) {
    const auto& tiles = liveTiles();
    if (tiles.empty() || tiles.front() != this) return;  // the first tile takes the answer for all
    const std::string message = answer.getString("Message").value_or("");
    // A missing "Response" reads as an empty text and therefore counts as a refusal, which changes
    // no data and just shows the message.
    if (answer.getString("Response").value_or("") != "success") {
        showUpgradeCardMessageSignal_->dispatch(message);
        return;
    }
    common::AttributionFunctions::TriggerAttributionEvent(kCardUpgradeToken);
    common::AnalyticsFunctions::triggerAnalyticsEventWithMultipleParameters(
        "click_update_card", {"username", "cardName"}, {NewplayerData_->meta().displayName, card.Name});

    // A success without the balances still upgraded the card: only the balance step is skipped.
    const auto hud = answer.getDocument("playerHUDData");
    const auto gold = hud ? hud->getInt("gold") : std::nullopt;
    const auto crickCoins = hud ? hud->getInt("playerCrickCoins") : std::nullopt;
    // Balances are stored as a pair: an answer with gold but no "playerCrickCoins" changes neither
    // of them.
    if (gold && crickCoins) {
        NewplayerData_->setPlayerCrickCoins(*crickCoins);
        NewplayerData_->SetPlayerCoins(*gold);
    } else {
        logging::warn("upgrade answer of '" + card.Name + "' lacks the balances: " + answer.json());
    }
    // Cards are matched by name, and the search goes on after a hit, so repeated entries in either
    // list all get the new level name. Empty entries are skipped.
    for (auto* list : {&player_->TotalCards(), &player_->AllCards()}) {
        for (const auto& owned : *list) {
            if (owned && owned->Name == card.Name) owned->LevelName = nextLevelName;
        }
    }
    NewplayerData_->UpdateCardFromDeck({card.Name}, nextLevelName);
    // The level comes from the card in the request, not from the answer: a card sent at level 3 is
    // shown at level 4.
    const int newLevel = card.Level + 1;
    // A copy: applying the answer must not be disturbed by a tile that goes away meanwhile.
    const std::vector<DeckCardMediator*> all = tiles;
    for (DeckCardMediator* tile : all) tile->view().UpdateCardView(card, nextLevelName, newLevel, message);
    // The popup's mediator reads the coins from the player data when it hears this signal, so the
    // dispatch has to follow the balance step above.
    disableCardInfoPopupSignal_->dispatch(message);
    updateHudDataSignal_->dispatch();
}

}  // namespace com::tarnwickgames::deck
