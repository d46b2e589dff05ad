#pragma once
// The live model's deck record, read from a deck document of the player record.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

#include "data/IPlayerDeck.h"

namespace com::tarnwickgames::data {

class PlayerDeck : public IPlayerDeck {
public:
    PlayerDeck() = default;
    PlayerDeck(std::string deckName, std::vector<std::string> cards, bool active);

    // Reads "name" (required string), "cards" (list of card names; absent means none) and "active".
    // On failure returns nothing and writes the failing member to `error`, or logs it when `error` is null.
    static std::optional<PlayerDeck> fromJson(const backend::JsonValue& j, std::string* error = nullptr);

    const std::string& deckName() const override { return deckName_; }
    bool active() const override { return active_; }
    const std::vector<std::string>& GetDeck() const override { return cards_; }
    void UpdateDeck() override;

private:
    std::string deckName_;
    std::vector<std::string> cards_;
    bool active_ = false;
};

}  // namespace com::tarnwickgames::data
