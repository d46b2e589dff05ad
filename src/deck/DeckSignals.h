#pragma once
// The deck signals, shared by every context through the root context. A side is "Batter" or "Bowler".

#include <map>
#include <string>
#include <vector>

#include "backend/Document.h"
#include "common/ServiceResponse.h"
#include "deck/Tutorial.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "gamemodels/Card.h"
#include "gamemodels/CardInfo.h"
#include "ioc/Signal.h"


namespace com::tarnwickgames::deck {

class DeckCardView;
using gamemodels::Card;
// A card tile's object; reads as null once the tile is gone.
using TileObject = engine::Ref<engine::GameObject>;

// Deck name to card names, and deck name to cards.
using DeckNames = std::map<std::string, std::vector<std::string>>;
using DeckCards = std::map<std::string, gamemodels::CardList>;

struct UpdateItemSignal : ioc::Signal<DeckCardView*, DeckCardView*> {};
struct DeckUpdateResponseSignal : ioc::Signal<backend::Document> {};
struct GetCardInfoSignal : ioc::Signal<Card> {};
struct GetCardInfoSignalResponse : ioc::Signal<Card> {};
struct CardDetailsSignal : ioc::Signal<gamemodels::CardInfo, Card> {};
struct DeckReplaceCardSignal : ioc::Signal<TileObject, std::string> {};
struct DeckOldCardSignal : ioc::Signal<TileObject, std::string> {};
struct GetCardUpgradeSignal : ioc::Signal<Card, std::string> {};
struct CardUpgradeResponseSignal : ioc::Signal<common::ServiceResponse, backend::Document, Card, std::string> {};
// An upgrade request that ended in an error answer: the card-details popup takes presses again.
struct CardUpgradeRefusedSignal : ioc::Signal<> {};
struct updateHudDataSignal : ioc::Signal<> {};
struct DisableCardInfoPopupSignal : ioc::Signal<std::string> {};
struct DisableCardInfoViewDSignal : ioc::Signal<std::string> {};
struct DisableUseViewDSignal : ioc::Signal<std::string> {};
struct DisableDeckViewSignal : ioc::Signal<std::string> {};
struct ShowUpgradeCardMessageSignal : ioc::Signal<std::string> {};
struct UnlockedCardRequestSignal : ioc::Signal<TileObject, Card> {};
struct UnlockedCardResponseSignal : ioc::Signal<TileObject, Card, backend::Document> {};
struct UpdateDeckTutorialSignal : ioc::Signal<> {};
struct DisableLockedViewSignal : ioc::Signal<> {};
struct TutorialDescriptionSignal : ioc::Signal<Tutorial> {};
struct GetLogOutDeckSignal : ioc::Signal<> {};
struct GetDeckDataSignal : ioc::Signal<> {};
struct UpdateDeckSignal : ioc::Signal<DeckNames, DeckCards> {};
struct UpdateActiveDeckSignal : ioc::Signal<> {};

}  // namespace com::tarnwickgames::deck
