#pragma once
// One decisive ball of a match, as the match-end data lists it.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

#include "gamemodels/CardType.h"

namespace com::tarnwickgames::game::v2 {

struct KeyMoment {
    std::string outcome;                                        // "outcome"
    std::string winnerCardName;                                 // "winnerCardName"
    std::string winnerCardLevel;                                // "winnerCardLevel"
    std::string looserCardName;                                 // "looserCardName"
    std::string looserCardLevel;                                // "looserCardLevel"
    common::CardType winnerCardType = common::CardType::BATTING;  // "winnerCardType": number or member name
    common::CardType looserCardType = common::CardType::BATTING;  // "looserCardType"

    // Reads the members by wire name; see MatchSummaryData::fromJson for failures.
    static std::optional<KeyMoment> fromJson(const backend::JsonValue& j, std::string* error = nullptr);

    bool operator==(const KeyMoment&) const = default;
};

}  // namespace com::tarnwickgames::game::v2
