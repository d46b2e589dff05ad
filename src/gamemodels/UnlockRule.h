#pragma once
// The price of unlocking a card at one level.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

namespace com::tarnwickgames::gamemodels {

struct UnlockRule {
    std::string currency;  // "type"
    int value = 0;         // "value"

    // Reads "type" and "value". On failure returns nothing and writes the failing member to `error`, or logs
    // it when `error` is null.
    static std::optional<UnlockRule> fromJson(const backend::JsonValue& j, std::string* error = nullptr);
};

}  // namespace com::tarnwickgames::gamemodels
