#pragma once
// The game's card catalogue as the embedded backend deals it out: batting and bowling cards at
// levels 1 to 5, each level with its rarity name.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace localbackend {

enum class CardRole { Batting = 0, Bowling = 1 };

struct CatalogueCard {
    std::string name;         // the card's identity in every request
    std::string displayName;
    std::string description;
    std::string iconName;
    CardRole role = CardRole::Batting;
    std::string bowlingType;  // bowling cards only: "Fast", "Medium" or "Spin"
    std::string shot;         // batting cards only: the stroke the matchup table knows it by
    int level = 1;            // 1 to 5
    int cost = 0;             // coins for the next level
    int skillPoints = 0;
};

// Every card of the game, batting cards first, in catalogue order.
const std::vector<CatalogueCard>& cardCatalogue();
// The card named `name`, if any.
const CatalogueCard* findCard(std::string_view name);
// The rarity name of `level`: Common, UnCommon, Rare, Epic, Legendary (levels outside 1-5 are clamped).
std::string levelName(int level);
// The card document of answers: the catalogue entry at `level`, with the fields both player models read.
nlohmann::json cardDocument(const CatalogueCard& card, int level);
// The coins that unlock `card`: twice its cost.
int unlockPrice(const CatalogueCard& card);
// The cards a new player owns: the lowest six of each role (levels 1 to 3), batting first.
std::vector<std::string> starterCardNames();
// The starter cards of one role, in catalogue order.
std::vector<std::string> starterCardNames(CardRole role);
// The new player's active deck: the lowest five owned cards of each role, batting first (the sixth of
// each role is owned outside the deck, so a new player can exchange a card).
std::vector<std::string> starterDeckNames();

}  // namespace localbackend
