#pragma once
// A card given as a match reward.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

#include "gamemodels/CardType.h"

namespace com::tarnwickgames::game::v2 {

struct CardDetails {
    std::string name;                                   // "name"
    int level = 0;                                      // "level"
    common::CardType type = common::CardType::BATTING;  // "type": number or member name
    std::string levelName;                              // "levelName"

    // Reads the members by wire name; see MatchSummaryData::fromJson for failures.
    static std::optional<CardDetails> fromJson(const backend::JsonValue& j, std::string* error = nullptr);

    bool operator==(const CardDetails&) const = default;
};

}  // namespace com::tarnwickgames::game::v2
