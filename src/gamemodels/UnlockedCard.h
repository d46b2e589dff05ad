#pragma once
// The unlock prices of a card, one rule per level.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

#include "gamemodels/UnlockRule.h"

namespace com::tarnwickgames::gamemodels {

struct UnlockedCard {
    std::vector<UnlockRule> rules;  // "levelsInfo"

    // Reads "levelsInfo". On failure returns nothing and writes the failing member to `error`, or logs it
    // when `error` is null.
    static std::optional<UnlockedCard> fromJson(const backend::JsonValue& j, std::string* error = nullptr);
};

}  // namespace com::tarnwickgames::gamemodels
