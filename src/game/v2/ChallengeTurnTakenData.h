#pragma once
// The turn record: what one card play did, as pushed with every turn taken and as answered by the
// score-card catch-up. Numbers and flags the backend may leave out stay unset; readers take a missing
// flag as false and a missing number as 0.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

#include "game/v2/ScoreBoardData.h"

namespace com::tarnwickgames::game::v2 {

struct ChallengeTurnTakenData {
    std::vector<std::string> handCards;   // "handCards": the receiving player's hand after this turn
    std::vector<std::string> nextCard;    // "nextCard": waiting cards; the first enters the hand next
    std::string playedCard;               // "playedCard"
    std::string nextPlayer;               // "nextPlayer": id of the player who plays next
    std::string PlayedCardLevelName;      // "playedCardLevel"
    std::optional<int> result;            // "result": runs of the completed ball; negative is a wicket
    std::optional<int> turnCount;         // "turnCount": sequence number of the turn
    std::optional<bool> turnCompleted;    // "turnCompleted": both cards of the ball were played
    std::optional<bool> inningsDone;      // "inningsDone"
    std::optional<bool> matchCompleted;   // "matchCompleted"
    ScoreBoardData scoreBoard;            // "scoreCard"

    // True when the completed ball took a wicket.
    bool isWicket() const { return result.value_or(0) < 0; }

    // Reads the members by wire name; absent ones keep their defaults, unknown ones are ignored. On a
    // member of the wrong type (at any depth) returns nothing and writes the failing member to `error`, or
    // logs it when `error` is null.
    static std::optional<ChallengeTurnTakenData> fromJson(const backend::JsonValue& j, std::string* error = nullptr);

    bool operator==(const ChallengeTurnTakenData&) const = default;
};

}  // namespace com::tarnwickgames::game::v2
