/*
 * Holds the player's cards, decks and metadata in memory and answers look-ups by card or deck
 * name. A player document is decoded completely before Init() replaces anything, and the
 * consistency checks that follow only log. Decks store card names, not cards, so each deck query
 * resolves them afresh against the owned cards. The owned cards and the full card list are
 * separate objects, so changing a card in one leaves its namesake in the other untouched.
 */
#include "data/Player.h"

#include <memory>

#include "data/FieldReader.h"
#include "log/Log.h"

namespace com::tarnwickgames::data {

void Player::CardCollection::assign(std::vector<Card> list) {
    cards = std::make_shared<std::vector<Card>>(std::move(list));
    // The index views names inside the new block, so it is rebuilt as soon as the block is
    // replaced. The explicit string_view return type matters: a deduced one would copy each name,
    // and the index would keep views of destroyed temporaries.
    byName.rebuild(*cards, [](const Card& card) -> std::string_view { return card.name(); },
                   NameIndex::Repeats::LaterWins);
}

CardPtr Player::CardCollection::find(const std::string& name) const {
    const auto position = byName.find(name);
    // The pointer addresses one card but shares ownership of the whole block, so no card is
    // copied. Before the first assign() `cards` is null, but the empty index finds nothing, so it
    // is not dereferenced.
    return position ? CardPtr(cards, &(*cards)[*position]) : nullptr;
}

void Player::Init(PlayerObject p) {
    // The lists are refilled in place, so a holder of one of them sees the new contents; each card list is a
    // new block, so a holder of a card of the previous record keeps that card as it was.
    m_cardsCollection.assign(std::move(p.allCards));
    m_activeCardCollection.assign(std::move(p.activeCards));
    m_decks = std::move(p.decks);
    meta_ = std::move(p.meta);
    m_availableEmojis = std::move(p.availableEmojis);
    m_proTipsList = std::move(p.proTipsList);
}

FillResult Player::fill(const backend::JsonValue& playerInfo) {
    std::string why;
    auto object = PlayerObject::fromJson(playerInfo, &why);
    if (!object) {
        // A nested failure "meta.coins: x" becomes "playerInfo.meta.coins: x".
        FillResult result{FillStatus::Malformed, FieldReader::joinPath("playerInfo", why)};
        logging::error("player record not applied: " + result.reason);
        return result;
    }
    // A missing list is worth only a warning; the record is still applied.
    for (const char* list : {"cards", "allCards", "decks"}) {
        if (!playerInfo.find(list)) logging::warn(std::string("player record has no \"") + list + "\" list");
    }

    // The checks below read the new decks, metadata and index, so they must follow this call.
    Init(std::move(*object));

    // The backend sends decks of owned cards naming the active one; anything else is worth a trace, since
    // the deck look-ups then come back short or empty.
    if (deckNamed(meta_.activeDeck) == nullptr) {
        logging::warn("player record: active deck '" + meta_.activeDeck + "' is not among the decks");
    }
    for (const PlayerDeck& deck : m_decks) {
        for (const std::string& name : deck.GetDeck()) {
            if (!m_activeCardCollection.byName.find(name)) {
                logging::warn("player record: deck '" + deck.deckName() + "' names card '" + name +
                              "' that the player does not own");
            }
        }
    }
    // A default FillResult means Filled, so the warnings above do not count as failure.
    return {};
}

CardPtr Player::GetCard(const std::string& name) const { return m_cardsCollection.find(name); }

CardPtr Player::GetActiveCard(const std::string& name) const { return m_activeCardCollection.find(name); }

std::vector<CardPtr> Player::UpdateCardFromDeck(const std::vector<std::string>& names, const std::string& levelName) {
    for (const std::string& name : names) {
        if (CardPtr card = m_activeCardCollection.find(name)) card->setLevelName(levelName);
    }
    // Callers get back a list as long as theirs with no cards in it.
    return std::vector<CardPtr>(names.size());
}

std::vector<CardPtr> Player::GetCardsFromNames(const std::vector<std::string>& names) const {
    std::vector<CardPtr> cards;
    cards.reserve(names.size());
    for (const std::string& name : names) cards.push_back(m_cardsCollection.find(name));
    return cards;
}

std::vector<CardPtr> Player::GetActiveCardsFromNames(const std::vector<std::string>& names) const {
    std::vector<CardPtr> cards;
    cards.reserve(names.size());
    for (const std::string& name : names) cards.push_back(m_activeCardCollection.find(name));
    return cards;
}

std::vector<CardPtr> Player::GetDeckCards(int deckId) const {
    logging::error("Player::GetDeckCards(" + std::to_string(deckId) + ") is not supported; decks are looked up by name");
    return {};
}

// The first deck of a name wins, unlike cards, where the later one does. The pointer goes into
// m_decks, so it must not be kept across Init().
const PlayerDeck* Player::deckNamed(const std::string& deckName) const {
    for (const PlayerDeck& deck : m_decks) {
        if (deck.deckName() == deckName) return &deck;
    }
    return nullptr;
}

std::optional<std::vector<CardPtr>> Player::GetActiveDeckCards() const {
    const PlayerDeck* deck = deckNamed(meta_.activeDeck);
    // An unknown deck gives nullopt, while a deck without cards gives an empty list.
    if (deck == nullptr) return std::nullopt;
    return GetActiveCardsFromNames(deck->GetDeck());
}

// Selects by exclusion, so a card that is neither batting nor bowling would appear in both the bat
// and the bowl results.
std::vector<CardPtr> Player::deckCardsWithout(const std::string& deckName, CardType excluded) const {
    std::vector<CardPtr> cards;
    const PlayerDeck* deck = deckNamed(deckName);
    if (deck == nullptr) return cards;
    for (const std::string& name : deck->GetDeck()) {
        // A name the player does not own has no type to test; it is left out (logged when the record came).
        CardPtr card = m_activeCardCollection.find(name);
        if (card && card->cardType() != excluded) cards.push_back(std::move(card));
    }
    return cards;
}

std::vector<CardPtr> Player::GetActiveDeckBatCards() const { return deckCardsWithout(meta_.activeDeck, CardType::Bowling); }

std::vector<CardPtr> Player::GetActiveDeckBowlCards() const { return deckCardsWithout(meta_.activeDeck, CardType::Batting); }

std::vector<CardPtr> Player::GetActiveDeckBatCards(const std::string& deckName) const {
    return deckCardsWithout(deckName, CardType::Bowling);
}

std::vector<CardPtr> Player::GetActiveDeckBowlCards(const std::string& deckName) const {
    return deckCardsWithout(deckName, CardType::Batting);
}

void Player::UpdatePlayerHud(int crickCoins, int xpRank, const std::string& levelName) {
    meta_.cricketCoins = crickCoins;
    meta_.xpRank = xpRank;
    meta_.playerLevel = levelName;
}

void Player::AddBonus(const std::string& cardName, const std::string& cardLevel) {
    if (CardPtr card = m_cardsCollection.find(cardName)) card->UpgradeCard(cardLevel);
}

// The fields are copied unconditionally, so an empty value in the update replaces the stored one.
void Player::UpdateProfile(const settings::v2::UpdatePlayerProfile& update) {
    meta_.type = update.type;
    meta_.battingStyle = update.battingStyle;
    meta_.bowlingStyle = update.bowlingStyle;
    meta_.mobileNumber = update.phoneNumber;
    meta_.emailId = update.emailId;
    meta_.icon = update.profileIcon;
}

// Replaces the whole list; Init() does not touch it, so it outlasts a new player record.
void Player::PendingTutorialModules(const TutorialModules& modules) { m_pendingTutorialModules = modules.pendingModules; }

}  // namespace com::tarnwickgames::data
