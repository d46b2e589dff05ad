#pragma once
// A reward entry of the player model; no current answer carries it.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

namespace com::tarnwickgames::data {

struct Rewards {
    std::string value;                // "Value"
    std::string message;              // "Message"
    bool isCliamed = false;           // "isClaimed"
    bool isAvailableToCliam = false;  // "isAvailableToClaim"
    std::string type;                 // "Type"

    // Reads the members by wire name; absent members keep their defaults, unknown ones are ignored.
    // On failure returns nothing and writes the failing member to `error`, or logs it when `error` is null.
    static std::optional<Rewards> fromJson(const backend::JsonValue& j, std::string* error = nullptr);
};

}  // namespace com::tarnwickgames::data
