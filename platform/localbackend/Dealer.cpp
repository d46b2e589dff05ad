/*
 * Deals hands of cards for one role and keeps them inside the challenge, so that a seat gets the
 * same hand back until it is asked for in the other role. A stored hand is looked for first; if
 * there is none for the role, one is dealt from the seat's deck, then the player's other cards,
 * then the starters, and written back. Playing a card changes only the Hand passed in, so a caller
 * must store it again for the move to last. Deck, card and level lookups read the player's record
 * and cope with its absence.
 */
#include "localbackend/Dealer.h"

#include <algorithm>

#include "localbackend/JsonFields.h"
#include "localbackend/LocalBackend.h"

namespace localbackend {
namespace {

const nlohmann::json* recordOf(LocalBackend& backend, const std::string& playerId) {
    const auto* record = backend.peek("players", playerId);
    return record != nullptr && record->is_object() ? record : nullptr;
}

}  // namespace

// The first deck that has the active name or carries the active flag decides; if it has no cards
// the answer is empty and later decks are not tried.
std::vector<std::string> activeDeckNames(LocalBackend& backend, const std::string& playerId) {
    const auto* record = recordOf(backend, playerId);
    if (record == nullptr) return {};
    const auto decks = record->find("decks");
    if (decks == record->end() || !decks->is_array()) return {};
    const std::string active = textField(*record, "activeDeck");
    for (const auto& deck : *decks) {
        if (!deck.is_object() || (textField(deck, "name") != active && !flagField(deck, "active"))) continue;
        const auto cards = deck.find("cards");
        return cards != deck.end() ? stringList(*cards) : std::vector<std::string>{};
    }
    return {};
}

std::vector<std::string> ownedCardNames(LocalBackend& backend, const std::string& playerId) {
    const auto* record = recordOf(backend, playerId);
    std::vector<std::string> names;
    if (record == nullptr) return names;
    const auto cards = record->find("cards");
    if (cards == record->end() || !cards->is_array()) return names;
    for (const auto& card : *cards) {
        if (auto name = textField(card, "name"); !name.empty()) names.push_back(std::move(name));
    }
    return names;
}

// The owned card's level comes first, taken as 1 if the field is absent; a card the player does
// not own has its catalogue level, and an unknown card has 1.
int cardLevel(LocalBackend& backend, const std::string& playerId, const std::string& card) {
    const auto* record = recordOf(backend, playerId);
    if (record != nullptr) {
        if (const auto cards = record->find("cards"); cards != record->end() && cards->is_array()) {
            for (const auto& owned : *cards) {
                if (textField(owned, "name") == card) return intField(owned, "level", 1);
            }
        }
    }
    const auto* entry = findCard(card);
    return entry != nullptr ? entry->level : 1;
}

// Keeps the order and any repeats of the names given.
std::vector<RatedCard> rated(LocalBackend& backend, const std::string& playerId,
                             const std::vector<std::string>& names) {
    std::vector<RatedCard> out;
    for (const auto& name : names) out.push_back({name, cardLevel(backend, playerId, name)});
    return out;
}

// An unknown card gives no value, which equals neither role, so deal leaves it out.
std::optional<CardRole> roleOf(const std::string& card) {
    const auto* entry = findCard(card);
    return entry != nullptr ? std::optional<CardRole>(entry->role) : std::nullopt;
}

Hand deal(const std::vector<std::string>& deck, const std::vector<std::string>& reserve, CardRole role,
          std::mt19937& random) {
    constexpr std::size_t wanted = handSize + waitingCards;
    std::vector<std::string> cards;
    const auto take = [&](const std::vector<std::string>& from, bool shuffled) {
        std::vector<std::string> candidates;
        for (const auto& name : from) {
            // Skips names taken from an earlier source as well as repeats within this one, so a
            // hand holds no card twice.
            if (roleOf(name) == role && std::find(cards.begin(), cards.end(), name) == cards.end() &&
                std::find(candidates.begin(), candidates.end(), name) == candidates.end()) {
                candidates.push_back(name);
            }
        }
        if (shuffled) std::shuffle(candidates.begin(), candidates.end(), random);
        for (auto& name : candidates) {
            if (cards.size() >= wanted) break;
            cards.push_back(std::move(name));
        }
    };
    // The order is the priority: the reserve fills only the places the deck leaves open, and the
    // starters only what is still missing after that. Starters are taken in their listed order.
    take(deck, true);
    take(reserve, true);
    take(starterCardNames(role), false);
    // Cards from the reserve or the starters are not favoured over the deck's: they mix in.
    std::shuffle(cards.begin(), cards.end(), random);
    Hand hand;
    // The hand fills before the waiting cards, so when too few cards were found it is the waiting
    // list that runs short first.
    for (std::size_t i = 0; i < cards.size(); ++i) (i < handSize ? hand.handCards : hand.nextCards).push_back(cards[i]);
    return hand;
}

// With A B C in hand and D E waiting, playing B leaves A C D in hand and E B waiting. A card that
// is not in hand changes nothing and returns false. The card argument must not refer to an element
// of this hand, because the erase would alter it before it is put back.
bool playFromHand(Hand& hand, const std::string& card) {
    const auto it = std::find(hand.handCards.begin(), hand.handCards.end(), card);
    if (it == hand.handCards.end()) return false;
    hand.handCards.erase(it);
    if (!hand.nextCards.empty()) {
        hand.handCards.push_back(hand.nextCards.front());
        hand.nextCards.erase(hand.nextCards.begin());
    }
    // Added after the draw, so the played card goes behind the others and cannot return at once.
    // If nothing was waiting, the hand is one card smaller.
    hand.nextCards.push_back(card);
    return true;
}

// "nextCard" holds the whole waiting list despite its singular name; handFromJson reads the same
// keys.
nlohmann::json handJson(const Hand& hand) { return {{"handCards", hand.handCards}, {"nextCard", hand.nextCards}}; }

std::optional<Hand> handFromJson(const nlohmann::json& record) {
    if (!record.is_object() || !record.contains("handCards") || !record["handCards"].is_array()) return std::nullopt;
    Hand hand;
    hand.handCards = stringList(record["handCards"]);
    if (const auto next = record.find("nextCard"); next != record.end()) hand.nextCards = stringList(*next);
    return hand;
}

namespace {

// These words are stored with each hand and compared on reading, so changing one makes hands
// already stored look like those of another role, and they are dealt again.
const char* roleName(CardRole role) { return role == CardRole::Batting ? "batting" : "bowling"; }

}  // namespace

std::optional<Hand> seatHand(const nlohmann::json& challenge, const std::string& seat, CardRole role) {
    const auto* hands = findObject(challenge, "hands");
    const auto* record = hands != nullptr ? findObject(*hands, seat) : nullptr;
    if (record == nullptr || textField(*record, "role") != roleName(role)) return std::nullopt;
    return handFromJson(*record);
}

// A seat has one place for a hand, so storing one role's hand replaces that of the other.
void keepSeatHand(nlohmann::json& challenge, const std::string& seat, CardRole role, const Hand& hand) {
    nlohmann::json record = handJson(hand);
    record["role"] = roleName(role);
    objectAt(challenge, "hands")[seat] = std::move(record);
}

Hand handForSeat(nlohmann::json& challenge, LocalBackend& backend, const std::string& seat, CardRole role,
                 std::mt19937& random) {
    if (auto kept = seatHand(challenge, seat, role)) return *kept;
    std::vector<std::string> deck;
    if (const auto* decks = findObject(challenge, "decks"); decks != nullptr && decks->contains(seat)) {
        deck = stringList((*decks)[seat]);
    }
    // Cards recorded in the challenge come before the player's active deck, which is used only
    // when the challenge has none for this seat.
    if (deck.empty()) deck = activeDeckNames(backend, seat);
    // The reserve may repeat the deck's cards; deal drops the repeats.
    Hand hand = deal(deck, ownedCardNames(backend, seat), role, random);
    // Stored before returning, so the next call for this seat and role finds this hand instead of
    // dealing a new one.
    keepSeatHand(challenge, seat, role, hand);
    return hand;
}

}  // namespace localbackend
