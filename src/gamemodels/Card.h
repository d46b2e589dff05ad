#pragma once
// The older card record in which cards travel between modules and requests; the name is its identity.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

#include "gamemodels/CardType.h"
#include "gamemodels/RewardType.h"

namespace com::tarnwickgames::gamemodels {

struct Card {
    std::string Name;          // the card's identity
    std::string BowlingType;   // bowling style text of a bowling card
    int Level = 0;             // 5 is the highest
    int Cost = 0;              // price of the next step
    std::string DisplayName;
    int SkillPoints = 0;
    std::string Description;
    std::string IconName;
    std::string LevelName;     // rarity name
    common::CardType CardType = common::CardType::BATTING;
    common::RewardType CurrencyType = common::RewardType::Coin;  // currency of Cost

    // Reads the properties by name, letter case ignored ("name", "levelName", "cardType", ...); "name" is
    // required and not empty; absent members keep their defaults, unknown ones are ignored. On failure
    // returns nothing and writes the failing member to `error`, or logs it when `error` is null.
    static std::optional<Card> fromJson(const backend::JsonValue& j, std::string* error = nullptr);
    // The same read into `out`, a default card (a list decodes its cards in place); false on failure, when
    // `out` holds whatever was read.
    static bool read(const backend::JsonValue& j, Card& out, std::string* error = nullptr);
};

// The older model's lists share their cards, as modules change a card (level, cost) through any list.
using CardPtr = std::shared_ptr<Card>;
using CardList = std::vector<CardPtr>;

}  // namespace com::tarnwickgames::gamemodels
