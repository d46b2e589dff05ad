#pragma once
// The deal of a match: a seat's hand holds three cards of its role (bowling cards for the bowler,
// batting cards for the batter) and two waiting cards of the same role, drawn from the seat's deck.
// A deck short of cards of a role is topped up from the owner's other cards of that role, then from
// the starter cards. A played card leaves the hand, the first waiting card takes its place and the
// played card waits at the back.

#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "localbackend/CardCatalogue.h"
#include "localbackend/Matchup.h"

namespace localbackend {

class LocalBackend;

inline constexpr std::size_t handSize = 3;
inline constexpr std::size_t waitingCards = 2;

struct Hand {
    std::vector<std::string> handCards;
    std::vector<std::string> nextCards;  // "nextCard" on the wire
};

// The card names of the active deck of player `playerId` (none without a player or deck).
std::vector<std::string> activeDeckNames(LocalBackend& backend, const std::string& playerId);
// The names of the cards player `playerId` owns (none without a player).
std::vector<std::string> ownedCardNames(LocalBackend& backend, const std::string& playerId);
// The level player `playerId` holds `card` at: its owned card's, else the catalogue's, else 1.
int cardLevel(LocalBackend& backend, const std::string& playerId, const std::string& card);
// The role of a catalogue card; none for names the catalogue does not know.
std::optional<CardRole> roleOf(const std::string& card);

// Deals a hand of `role` from `deck`, topped up from `reserve` and then the starter cards as needed,
// shuffled with `random`.
Hand deal(const std::vector<std::string>& deck, const std::vector<std::string>& reserve, CardRole role,
          std::mt19937& random);
// The cards of `names` with the levels player `playerId` holds them at.
std::vector<RatedCard> rated(LocalBackend& backend, const std::string& playerId,
                             const std::vector<std::string>& names);
// Plays `card` from `hand`; false (hand unchanged) when the hand does not hold it.
bool playFromHand(Hand& hand, const std::string& card);

// A hand as stored in a challenge and carried in answers: {"handCards", "nextCard"}.
nlohmann::json handJson(const Hand& hand);
std::optional<Hand> handFromJson(const nlohmann::json& record);

// The seat's hand kept in `challenge` ("hands" by seat, with its "role"), when it is of `role`.
std::optional<Hand> seatHand(const nlohmann::json& challenge, const std::string& seat, CardRole role);
// Keeps `hand` as the seat's hand of `role` in `challenge`.
void keepSeatHand(nlohmann::json& challenge, const std::string& seat, CardRole role, const Hand& hand);
// The seat's hand of `role`: the one kept, or a new deal from the deck the seat named for this challenge
// ("decks" by seat), else its active deck, kept in `challenge`.
Hand handForSeat(nlohmann::json& challenge, LocalBackend& backend, const std::string& seat, CardRole role,
                 std::mt19937& random);

}  // namespace localbackend
