#pragma once
// The texts of the two kinds of player-created tournaments.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

namespace com::tarnwickgames::data {

struct TournamentTypes {
    std::string publicdata;   // "public"
    std::string privatedata;  // "private"

    // Reads the members by wire name; absent members keep their defaults, unknown ones are ignored.
    // On failure returns nothing and writes the failing member to `error`, or logs it when `error` is null.
    static std::optional<TournamentTypes> fromJson(const backend::JsonValue& j, std::string* error = nullptr);
};

}  // namespace com::tarnwickgames::data
