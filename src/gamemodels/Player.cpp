#include "gamemodels/Player.h"

#include <memory>
#include <optional>
#include <string_view>

#include "data/FieldReader.h"
#include "data/NameIndex.h"
#include "log/Log.h"

namespace com::tarnwickgames::gamemodels {
namespace {

using data::FieldReader;

// A deck as the record gives it: its name and card names.
struct DeckEntry {
    std::string name;
    std::vector<std::string> cards;
};

// Everything the cache takes from one record, read before anything is changed.
struct Record {
    bool playerStyle = false;
    std::string displayName;
    bool matchesPlayed = false;
    std::string referralCode;
    bool maskPlayerPlayingType = false;
    bool maskPlayerPlayingStyle = false;
    std::vector<std::string> proTips;
    CardList cards;
    CardList allCards;
    std::optional<std::string> activeDeck;
    std::vector<DeckEntry> decks;
    std::vector<std::string> lockedCards;
    bool hasLockedCards = false;
    std::vector<std::string> chatMessages;
};

// The list member `key`, or nullopt when absent or null; a value that is not a list fails `r`.
std::optional<backend::JsonValue> listMember(FieldReader& r, std::string_view key) {
    auto v = r.present(key);
    if (v && !v->isArray()) {
        r.fail(key, "expected a list");
        return std::nullopt;
    }
    if (!v && r.ok()) logging::warn("player record has no \"" + std::string(key) + "\" list");
    return v;
}

// Card documents that do not read as a card (JSON null included) are left out. The cards are decoded in
// place into one block, which every card of the list shares, so a holder of any card keeps the block.
CardList readCards(FieldReader& r, std::string_view key) {
    CardList cards;
    const auto list = listMember(r, key);
    if (!list) return cards;
    const backend::JsonValue::Entries entries = list->entries();
    auto block = std::make_shared<std::vector<Card>>();
    block->reserve(entries.size());
    std::string why;
    std::size_t i = 0;
    for (const backend::JsonValue& entry : entries) {
        if (!Card::read(entry, block->emplace_back(), &why)) {
            block->pop_back();
            logging::warn("player record: " + FieldReader::joinPath(FieldReader::indexed(key, i), why) +
                          "; left out");
        }
        ++i;
    }
    cards.reserve(block->size());
    for (Card& card : *block) cards.emplace_back(block, &card);
    return cards;
}

// Deck documents without a name are left out; a deck without a card list is empty.
std::vector<DeckEntry> readDecks(FieldReader& r) {
    std::vector<DeckEntry> decks;
    const auto list = listMember(r, "decks");
    if (!list) return decks;
    const backend::JsonValue::Entries entries = list->entries();
    decks.reserve(entries.size());
    std::size_t i = 0;
    for (const backend::JsonValue& entry : entries) {
        const std::size_t index = i++;
        DeckEntry deck;
        FieldReader d(entry);
        d.required("name", deck.name).optional("cards", deck.cards);
        if (!d.ok()) {
            logging::warn("player record: " + FieldReader::joinPath(FieldReader::indexed("decks", index), d.error()) +
                          "; left out");
            continue;
        }
        decks.push_back(std::move(deck));
    }
    return decks;
}

std::optional<Record> readRecord(const backend::JsonValue& scriptData, std::string& why) {
    Record rec;
    FieldReader top(scriptData);
    top.required("playerStyle", rec.playerStyle).optional("displayName", rec.displayName);
    const auto doc = top.present("playerInfo");
    if (top.ok() && (!doc || !doc->isObject())) top.fail("playerInfo", "expected an object");
    if (!top.ok()) {
        why = top.error();
        return std::nullopt;
    }

    FieldReader r(*doc);
    r.required("matchesPlayed", rec.matchesPlayed)
        .optional("referralCode", rec.referralCode)
        .required("maskPlayerPlayingType", rec.maskPlayerPlayingType)
        .required("maskPlayerPlayingStyle", rec.maskPlayerPlayingStyle)
        .optional("proTipList", rec.proTips)
        .optional("lockedCards", rec.lockedCards)
        .optional("chatMessages", rec.chatMessages);
    rec.hasLockedCards = r.present("lockedCards").has_value();
    std::string active;
    if (r.present("activeDeck")) {
        r.optional("activeDeck", active);
        rec.activeDeck = std::move(active);
    }
    if (r.ok()) rec.cards = readCards(r, "cards");
    if (r.ok()) rec.allCards = readCards(r, "allCards");
    if (r.ok()) rec.decks = readDecks(r);
    if (!r.ok()) {
        why = FieldReader::joinPath("playerInfo", r.error());
        return std::nullopt;
    }
    return rec;
}

CardPtr firstNamed(const CardList& cards, const std::string& name) {
    for (const CardPtr& card : cards) {
        if (card->Name == name) return card;
    }
    return nullptr;
}

// The first card of each name, for resolving many names against one long list.
class FirstByName {
public:
    explicit FirstByName(const CardList& cards) : cards_(cards) {
        index_.rebuild(cards, [](const CardPtr& card) -> std::string_view { return card->Name; },
                       data::NameIndex::Repeats::FirstWins);
    }

    // The same as namedCards() over the indexed list.
    CardList named(const std::vector<std::string>& names) const {
        CardList found;
        found.reserve(names.size());
        for (const std::string& name : names) {
            if (const auto position = index_.find(name)) found.push_back(cards_[*position]);
        }
        return found;
    }

private:
    const CardList& cards_;  // outlives the index, and its cards' names stay as they are meanwhile
    data::NameIndex index_;
};

CardList namedCards(const CardList& cards, const std::vector<std::string>& names) {
    CardList found;
    found.reserve(names.size());
    for (const std::string& name : names) {
        if (CardPtr card = firstNamed(cards, name)) found.push_back(std::move(card));
    }
    return found;
}

}  // namespace

void Player::SetPlayerInfo(const PlayerInfo& info, const PlayerMetaData& meta) {
    this->info = info;
    this->meta = meta;
}

void Player::InitializePlayer(const PlayerInfo& info, const PlayerMetaData& /*meta*/,
                              const std::vector<PlayerDeck>& decks, const CardList& cards) {
    this->info = info;
    totalDecks.insert(totalDecks.end(), decks.begin(), decks.end());
    totalCards.insert(totalCards.end(), cards.begin(), cards.end());
}

bool Player::InitializeDecks(const std::vector<PlayerDeck>& decks) {
    activeDeckCards.clear();
    totalDecks = decks;
    for (const PlayerDeck& deck : totalDecks) {
        if (deck.IsActive()) {
            activeDeckCards = deck.DeckCards();
            return true;
        }
    }
    return false;
}

void Player::PushRegistrationIdsList(const std::vector<std::string>& ids) {
    pushRegistrationIds.insert(pushRegistrationIds.end(), ids.begin(), ids.end());
}

CardList Player::GetCardsFromNames(const std::vector<std::string>& names) const {
    return namedCards(totalCards, names);
}

CardList Player::GetCardsFromAllCardsname(const std::vector<std::string>& names) const {
    return namedCards(allcards, names);
}

CardPtr Player::GetCardFromName(const std::string& name) const { return firstNamed(totalCards, name); }

bool Player::SetActiveAndUpdatedDeck(const std::string& deckName, const CardList& cards) {
    for (PlayerDeck& deck : totalDecks) {
        if (deck.DeckName() == deckName) {
            deck.UpdateDeck(cards, true);
            activeDeckCards = deck.DeckCards();
            return true;
        }
    }
    logging::warn("SetActiveAndUpdatedDeck: no deck named '" + deckName + "'; decks unchanged");
    return false;
}

FillResult Player::fill(const backend::JsonValue& scriptData) {
    std::string why;
    auto rec = readRecord(scriptData, why);
    if (!rec) {
        FillResult result{FillStatus::Malformed, why};
        logging::error("player record not applied to the card cache: " + why);
        return result;
    }

    playerStyle = rec->playerStyle;
    displayName = std::move(rec->displayName);
    matchesPlayed = rec->matchesPlayed;
    referralCode = std::move(rec->referralCode);
    maskPlayerPlayingType = rec->maskPlayerPlayingType;
    maskPlayerPlayingStyle = rec->maskPlayerPlayingStyle;
    InitializeProTips(rec->proTips);
    // The record's lists are handed over whole rather than copied card by card.
    totalCards = std::move(rec->cards);
    allcards = std::move(rec->allCards);

    // Resolves names as GetCardsFromNames and GetCardsFromAllCardsname do, one look-up per name.
    const FirstByName owned(totalCards);
    std::vector<PlayerDeck> decks;
    decks.reserve(rec->decks.size());
    for (DeckEntry& entry : rec->decks) {
        CardList cards = owned.named(entry.cards);
        if (cards.size() != entry.cards.size()) {
            logging::warn("player record: deck '" + entry.name + "' names " +
                          std::to_string(entry.cards.size() - cards.size()) +
                          " card(s) the player does not own; they are left out");
        }
        const bool active = rec->activeDeck && *rec->activeDeck == entry.name;
        decks.emplace_back(cards, active, std::move(entry.name));
    }
    const bool hasActive = InitializeDecks(decks);

    // Locked cards and chat messages are refreshed even without an active deck, so they never go stale.
    LockedCardsList(FirstByName(allcards).named(rec->lockedCards));
    hasLockedCards = rec->hasLockedCards;
    ChatMessagesList(GetChatMessages(rec->chatMessages));

    if (!hasActive) {
        FillResult result{FillStatus::FilledWithoutActiveDeck,
                          rec->activeDeck ? "no deck is named \"" + *rec->activeDeck + "\""
                                          : std::string("the record has no \"activeDeck\"")};
        logging::warn("player record: no active deck: " + result.reason);
        return result;
    }
    return {};
}

}  // namespace com::tarnwickgames::gamemodels
