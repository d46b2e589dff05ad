/*
 * Links the deck editor's view to the shared deck signals and the player's data. inject must come
 * first, then onRegister, which equips the view and subscribes. Opening the canvas dispatches the
 * deck data signal, which comes back to OnDeckdata and builds the editor. A save leaves through
 * OnDeckUpdateInternalRequest, and its answer returns to OnDeckUpdatedResponse and normally ends
 * in saveResult. Balances and card lists are held by the player objects, and the handlers read
 * them again on each event.
 */
#include "deck/DeckMediator.h"

#include <algorithm>

#include "StandaloneDrag/AnimateCoins.h"
#include "common/AnalyticsFunctions.h"
#include "common/AttributionFunctions.h"
#include "common/ResourceProvide.h"
#include "common/UIPanelTracker.h"
#include "engine/Runtime.h"
#include "log/Log.h"

namespace com::tarnwickgames::deck {
namespace {

constexpr const char* kGuest = "STORE_GUEST_PLAYER";
// Also the delay before a successful save leads back to the main menu.
constexpr float kSavePopupSeconds = 2.f;

}  // namespace

void DeckMediator::inject(ioc::Injector& in) {
    player_ = in.get<gamemodels::IPlayer>();
    playeData_ = in.get<data::IPlayer>();
    deckService_ = in.get<IDeckService>();
    uiCanvasTypeSignal_ = in.get<mainmenu::v2::UICanvasTypeSignal>();
    // The only optional lookup here, so the view may be handed an empty pointer.
    loadSceneAsyncRequestSignal_ = in.tryGet<main::LoadSceneAsyncRequestSignal>();
    getDeckDataSignal_ = in.get<GetDeckDataSignal>();
    updateDeckSignal_ = in.get<UpdateDeckSignal>();
    deckUpdateResponseSignal_ = in.get<DeckUpdateResponseSignal>();
    getCardInfoSignal_ = in.get<GetCardInfoSignal>();
    getCardInfoSignalResponse_ = in.get<GetCardInfoSignalResponse>();
    cardDetailsSignal_ = in.get<CardDetailsSignal>();
    deckReplaceCardSignal_ = in.get<DeckReplaceCardSignal>();
    deckOldCardSignal_ = in.get<DeckOldCardSignal>();
    disableCardInfoViewDSignal_ = in.get<DisableCardInfoViewDSignal>();
    disableUseViewDSignal_ = in.get<DisableUseViewDSignal>();
    disableDeckViewSignal_ = in.get<DisableDeckViewSignal>();
    disableLockedViewSignal_ = in.get<DisableLockedViewSignal>();
    unlockedCardResponseSignal_ = in.get<UnlockedCardResponseSignal>();
    tutorialDescriptionSignal_ = in.get<TutorialDescriptionSignal>();
    updateDeckTutorialSignal_ = in.get<UpdateDeckTutorialSignal>();
    getLogOutDeckSignal_ = in.get<GetLogOutDeckSignal>();
}

void DeckMediator::onRegister() {
    listenTo<mainmenu::v2::UICanvasTypeSignal>(&DeckMediator::onEnableCanvas);
    listenTo<updateHudDataSignal>(&DeckMediator::updateHudData);

    DeckView& deck = view();
    // The view gets its signals and card cache before the deck listeners below are connected, so
    // their handlers find it ready.
    deck.uICanvcasTypeSignal = uiCanvasTypeSignal_;
    deck.loadSceneAsyncRequestSignal = loadSceneAsyncRequestSignal_;
    deck.cardCache = player_;
    const data::PlayerMetaData meta = playeData_->meta();
    // Read once at registration. OnDeckdata relies on this copy for the guest rule, although it
    // reads the balances afresh.
    playerType_ = meta.playerType;
    deck.ShowPlayerName(meta.displayName);

    listeners_.push_back(getDeckDataSignal_->scoped([this] { OnDeckdata(); }));
    listeners_.push_back(deck.updateDeckSignal.scoped(
        [this](const std::string& name, const std::vector<std::string>& names, const gamemodels::CardList& cards) {
            OnDeckUpdateInternalRequest(name, names, cards);
        }));
    listeners_.push_back(deckUpdateResponseSignal_->scoped([this](const backend::Document& d) { OnDeckUpdatedResponse(d); }));
    listeners_.push_back(cardDetailsSignal_->scoped(
        [this](const gamemodels::CardInfo& info, const Card& card) { OnCardDEtailsView(info, card); }));
    listeners_.push_back(getCardInfoSignal_->scoped([this](const Card& card) { OnGetCardInfoSignalResponse(card); }));
    listeners_.push_back(deckReplaceCardSignal_->scoped([this](const TileObject& tile, const std::string& side) {
        // Remembers the incoming tile from the use button, then offers the replace buttons on that
        // side of the deck.
        replaceCard_ = tile;
        view().ShowReplaceButtonForDeckPanel(side);
    }));
    listeners_.push_back(deckOldCardSignal_->scoped([this](const TileObject& tile, const std::string& side) {
        // Completes the exchange with the tile remembered above, so this signal makes sense only
        // after a replace signal. The side here is that of the deck tile.
        oldCard_ = tile;
        view().UpdateDeckItem(replaceCard_, tile, side);
    }));
    listeners_.push_back(disableCardInfoViewDSignal_->scoped([this](const std::string& s) { view().DisableCardInfoIconView(s); }));
    listeners_.push_back(disableUseViewDSignal_->scoped([this](const std::string& s) { view().DisableUseVIew(s); }));
    listeners_.push_back(disableDeckViewSignal_->scoped([this](const std::string& s) { view().DisableDeckView(s); }));
    listeners_.push_back(disableLockedViewSignal_->scoped([this] { view().ShowDisbaleLockedView(); }));
    listeners_.push_back(unlockedCardResponseSignal_->scoped(
        [this](const TileObject& tile, const Card& card, const backend::Document& d) { OnUnlockedCardView(tile, card, d); }));
    listeners_.push_back(deck.addedunlockedCardSignal.scoped([this](const gamemodels::CardPtr& c) { OnAddedUnlockedCard(c); }));
    listeners_.push_back(tutorialDescriptionSignal_->scoped([this](const Tutorial& step) { view().showTutorialDescription(step); }));
    listeners_.push_back(updateDeckTutorialSignal_->scoped([this] { view().enableUpdateDeckTutorialView(); }));
    listeners_.push_back(getLogOutDeckSignal_->scoped([this] {
        if (engine::GameObject* panel = view().LogoutMatchnotfoundPanel.get()) panel->setActive(true);
    }));
    // Every deck answer ends a wait for card details: a failed request leaves no spinner behind.
    listeners_.push_back(deckService_->serviceResponseSignal().scoped(
        [this](const common::ServiceResponse& record, const backend::Document&) {
            if (record.serviceResponse != common::EnumServiceResponse::SUCCESS) {
                if (engine::GameObject* spinner = view().SpinLoader.get()) spinner->setActive(false);
            }
        }));
}

// Destroying the scoped subscriptions disconnects them. Their callbacks capture this mediator and
// must not outlive its registration.
void DeckMediator::onRemove() { listeners_.clear(); }

// The signal covers every canvas, so other types are ignored. Hiding ends after OnShow; showing
// also marks the panel as selected and asks for the deck data.
void DeckMediator::onEnableCanvas(const mainmenu::v2::CanvasType& type, const bool& enable) {
    if (type != mainmenu::v2::CanvasType::Deck) return;
    view().OnShow(enable);
    if (!enable) return;
    common::UIPanelTracker::SetSelected(view().gameObject().instanceId());
    getDeckDataSignal_->dispatch();
}

void DeckMediator::OnDeckdata() {
    DeckView& deck = view();
    const data::PlayerMetaData meta = playeData_->meta();
    std::string coins;
    if (playerType_ == kGuest) {
        const int guestCoins = deck.runtime().preferences().getInt("GuestCoins");
        // A guest's stored coins are shown only above 10: 11 appears as "11", while 10 or a lower
        // value falls back to the game coins of the player data.
        coins = guestCoins > 10 ? std::to_string(guestCoins) : common::ResourceProvide::ConvertNumber(meta.gameCoins);
    } else {
        coins = common::ResourceProvide::ConvertNumber(meta.coins);
    }
    if (deck.CoinsValueText) deck.CoinsValueText->setText(coins);
    if (deck.HonorValueText) deck.HonorValueText->setText(std::to_string(meta.honor));
    // The cache's lists exist once a player record has filled it.
    if (player_->TotalDecks().empty() || player_->TotalCards().empty() || !player_->HasLockedCards()) {
        logging::warn("deck editor: the card cache lacks its decks, cards or locked cards; the editor is not built");
        return;
    }
    deck.InitiaizeDeck(player_->TotalDecks(), player_->TotalCards(), player_->LockedCards());
}

void DeckMediator::OnDeckUpdateInternalRequest(const std::string& deckName, const std::vector<std::string>& cardNames,
                                               const gamemodels::CardList& cards) {
    // Sends one deck in two forms under the same name: the card names go to the backend, and the
    // card objects update the cache once the save succeeds.
    updateDeckSignal_->dispatch(DeckNames{{deckName, cardNames}}, DeckCards{{deckName, cards}});
}

void DeckMediator::OnDeckUpdatedResponse(const backend::Document& answer) {
    DeckView& deck = view();
    const data::PlayerMetaData meta = playeData_->meta();
    if (deck.CoinsValueText) deck.CoinsValueText->setText(common::ResourceProvide::ConvertNumber(meta.coins));
    if (deck.HonorValueText) deck.HonorValueText->setText(std::to_string(meta.honor));
    // The routine runs on the view, so it is started only while the view is active.
    if (deck.isActiveAndEnabled()) {
        deck.startRoutine(saveResult(answer));
        return;
    }
    // The editor closed meanwhile (a tutorial skip): only the state follows the answer.
    deck.IsDeckUpdate = answer.getString("Response").value_or("") == "success" ? 1 : -1;
}

// Takes the answer by value because the routine goes on after its caller has returned; a reference
// could be dangling after the wait.
engine::Routine DeckMediator::saveResult(backend::Document answer) {
    DeckView& deck = view();
    const std::optional<std::string> message = answer.getString("Message");
    const bool saved = answer.getString("Response").value_or("") == "success";
    if (message && deck.popUpText) deck.popUpText->setText(*message);
    // The message shows in the colour of its outcome for its whole time.
    if (deck.popUpText) deck.popUpText->setColor(saved ? engine::Color::green() : engine::Color::red());
    if (engine::GameObject* popup = deck.PopUp.get()) popup->setActive(true);
    // Everything below runs after the wait. The popup is fetched again because the object may have
    // been destroyed meanwhile.
    co_await engine::seconds(kSavePopupSeconds);
    if (engine::GameObject* popup = deck.PopUp.get()) popup->setActive(false);
    const std::string displayName = playeData_->meta().displayName;
    if (saved) {
        common::AttributionFunctions::TriggerAttributionEvent(kDeckSavedToken);
        common::AnalyticsFunctions::TriggerAnalyticsEvent("response_deck_update_success", "username", displayName);
        // Set before the menu opens, so that code run by that call already sees the save as done.
        // After a failure the value is -1 and the editor stays open.
        deck.IsDeckUpdate = 1;
        deck.OpenMainMenuFromDeck();
    } else {
        common::AnalyticsFunctions::triggerAnalyticsEventWithMultipleParameters(
            "response_deck_update_failure", {"username", "failuremessage"}, {displayName, message.value_or("")});
        deck.IsDeckUpdate = -1;
    }
}

void DeckMediator::OnCardDEtailsView(const gamemodels::CardInfo& cardInfo, const Card& card) {
    bool shown = false;
    for (const auto& owned : player_->TotalCards()) {
        if (owned && owned->Name == card.Name) {
            // Passes the level of the owned card, since the card that came with the answer was
            // copied when the request was made and may be older.
            view().ShowCardDetailsView(cardInfo, card, owned->LevelName);
            shown = true;
        }
    }
    if (!shown) {
        logging::info("deck editor: details of '" + card.Name + "', which the player does not own, are not shown");
        // No details view opens in this case, so the spinner has to be stopped here.
        if (engine::GameObject* spinner = view().SpinLoader.get()) spinner->setActive(false);
    }
}

void DeckMediator::OnGetCardInfoSignalResponse(const Card& card) {
    // Hands the tile's request on to the signal that CardInfoCommand is bound to. If the request
    // fails, the service listener in onRegister stops the spinner.
    getCardInfoSignalResponse_->dispatch(card);
    if (engine::GameObject* spinner = view().SpinLoader.get()) spinner->setActive(true);
}

void DeckMediator::OnUnlockedCardView(const TileObject& tile, const Card& card, const backend::Document& answer) {
    DeckView& deck = view();
    if (answer.getString("Response").value_or("") == "success") {
        const auto hud = answer.getDocument("playerHUDData");
        const auto gold = hud ? hud->getInt("gold") : std::nullopt;
        const auto crickCoins = hud ? hud->getInt("playerCrickCoins") : std::nullopt;
        // Both balances must be present before either is stored, so an incomplete answer leaves
        // the old pair as it was.
        if (gold && crickCoins) {
            playeData_->setPlayerCrickCoins(*crickCoins);
            playeData_->SetPlayerCoins(*gold);
            coinsCount_ = *gold;
            // The tile may have gone while the request was running. Without it or its unlock
            // button there is no target, and just the coin animation is skipped.
            DeckCardView* tileView = tile ? tile->getComponent<DeckCardView>() : nullptr;
            engine::GameObject* target = tileView && tileView->unLockedButton ? &tileView->unLockedButton->gameObject() : nullptr;
            if (deck.coinIcon && deck.coinObject && target != nullptr) {
                engine::GameObject& host = engine::GameObject::create("Temp");
                host.addComponent<StandaloneDrag::AnimateCoins>().startSwapAnimation(*deck.coinIcon, *target, 8,
                                                                                    *deck.coinObject, "DeckCanvas", 10);
            }
            // The text takes the new balance at once and does not wait for the animation.
            if (deck.CoinsValueText) deck.CoinsValueText->setText(common::ResourceProvide::ConvertNumber(coinsCount_));
            if (deck.HonorValueText) deck.HonorValueText->setText(std::to_string(playeData_->meta().honor));
        } else {
            logging::warn("unlock answer of '" + card.Name + "' lacks the balances: " + answer.json());
        }
    }
    // Called for refused unlocks as well, with the full answer, so the view has to check the
    // outcome itself.
    deck.OnUnLockedCardView(tile, card, answer);
}

// Moves the card from the locked list to the owned list of the cache. Cards are compared by
// pointer, so this must be the cache's own object, not a copy with the same name. A second call
// for the same card changes nothing.
void DeckMediator::OnAddedUnlockedCard(const gamemodels::CardPtr& card) {
    auto& locked = player_->LockedCards();
    // std::remove only shifts the remaining cards forward; erase then cuts off the leftover end.
    // If the card is not in the list, nothing is erased.
    locked.erase(std::remove(locked.begin(), locked.end(), card), locked.end());
    auto& owned = player_->TotalCards();
    if (std::find(owned.begin(), owned.end(), card) == owned.end()) owned.push_back(card);
}

void DeckMediator::updateHudData() {
    // Reads the balance from the player data at the time of the signal and leaves the honor text
    // alone.
    if (DeckView& deck = view(); deck.CoinsValueText) deck.CoinsValueText->setText(std::to_string(playeData_->meta().coins));
}

}  // namespace com::tarnwickgames::deck
