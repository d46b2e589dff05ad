#pragma once
// The player's new header values, sent with the match-end data.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

namespace com::tarnwickgames::game::v2 {

struct HudData {
    int honor = 0;            // "honor"
    int cricketCoins = 0;     // "playerCrickCoins"
    int xpRank = 0;           // "xpRank"
    std::string playerLevel;  // "playerLevel"
    int gold = 0;             // "gold"
    int xp = 0;               // "xp"

    // Reads the members by wire name; see MatchSummaryData::fromJson for failures.
    static std::optional<HudData> fromJson(const backend::JsonValue& j, std::string* error = nullptr);

    bool operator==(const HudData&) const = default;
};

}  // namespace com::tarnwickgames::game::v2
