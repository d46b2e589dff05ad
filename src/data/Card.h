#pragma once
// The live model's card record, read from a card document of the player record.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

#include "data/ICard.h"

namespace com::tarnwickgames::data {

class Card : public ICard {
public:
    Card() = default;
    Card(std::string name, int level, std::string displayName, std::string description, std::string iconName,
         std::string levelName, CardType cardType);

    // Reads "name" (required, not empty), "level", "displayName", "description", "iconName", "levelName" and
    // "cardType" (number or member name); absent members keep their defaults, unknown ones are ignored.
    // On failure returns nothing and writes the failing member to `error`, or logs it when `error` is null.
    static std::optional<Card> fromJson(const backend::JsonValue& j, std::string* error = nullptr);
    // The same read into `out`, a default card (a list decodes its cards in place); false on failure, when
    // `out` holds whatever was read.
    static bool read(const backend::JsonValue& j, Card& out, std::string* error = nullptr);

    const std::string& name() const override { return name_; }
    int level() const override { return level_; }
    const std::string& displayName() const override { return displayName_; }
    const std::string& description() const override { return description_; }
    const std::string& iconName() const override { return iconName_; }
    const std::string& levelName() const override { return levelName_; }
    void setLevelName(std::string levelName) override { levelName_ = std::move(levelName); }
    CardType cardType() const override { return cardType_; }
    void UpgradeCard(std::string levelName) override { levelName_ = std::move(levelName); }

private:
    std::string name_;
    int level_ = 0;
    std::string displayName_;
    std::string description_;
    std::string iconName_;
    std::string levelName_;
    CardType cardType_ = CardType::Batting;
};

}  // namespace com::tarnwickgames::data
