#pragma once
// The rules of player-created tournaments carried in the player record.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

#include "data/TournamenntRewards.h"
#include "data/TournamentTypes.h"

namespace com::tarnwickgames::data {

struct CreateTournamentInfo {
    std::vector<std::string> feerules;        // "feeRules"
    TournamenntRewards tournamenntRewards;    // "rewards"
    TournamentTypes tournamentTypes;          // "tournamentTypes"

    // Reads the members by wire name; absent members keep their defaults, unknown ones are ignored.
    // On failure returns nothing and writes the failing member to `error`, or logs it when `error` is null.
    static std::optional<CreateTournamentInfo> fromJson(const backend::JsonValue& j, std::string* error = nullptr);
};

}  // namespace com::tarnwickgames::data
