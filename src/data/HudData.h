#pragma once
// The head-up-display list of the player; no current answer carries it.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

#include "data/PlayerHud.h"

namespace com::tarnwickgames::data {

struct HudData {
    std::vector<PlayerHud> playerHud;  // "HUD"

    // Reads the members by wire name; absent members keep their defaults, unknown ones are ignored.
    // On failure returns nothing and writes the failing member to `error`, or logs it when `error` is null.
    static std::optional<HudData> fromJson(const backend::JsonValue& j, std::string* error = nullptr);
};

}  // namespace com::tarnwickgames::data
