#pragma once
// The rewards of a match, as the match-end data gives them.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

#include "game/v2/CardDetails.h"

namespace com::tarnwickgames::game::v2 {

struct Reward {
    std::string coins;                     // "COINS"
    std::string hints;                     // "HINTS"
    std::string cards;                     // "CARDS"
    std::vector<CardDetails> cardDetails;  // "CARD_DETAILS"

    // Reads the members by wire name; see MatchSummaryData::fromJson for failures.
    static std::optional<Reward> fromJson(const backend::JsonValue& j, std::string* error = nullptr);

    bool operator==(const Reward&) const = default;
};

}  // namespace com::tarnwickgames::game::v2
