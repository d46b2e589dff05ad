#pragma once
// One head-up-display entry of the player (experience, honour, gold); no current answer carries it.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

namespace com::tarnwickgames::data {

struct PlayerHud {
    int xp = 0;      // "XP"
    int honor = 0;   // "honor"
    int coins = 0;   // "gold"

    // Reads the members by wire name; absent members keep their defaults, unknown ones are ignored.
    // On failure returns nothing and writes the failing member to `error`, or logs it when `error` is null.
    static std::optional<PlayerHud> fromJson(const backend::JsonValue& j, std::string* error = nullptr);
};

}  // namespace com::tarnwickgames::data
