#pragma once
// What the HUD needs to show one reported card play.

#include <optional>
#include <string>

namespace com::tarnwickgames::game::v2 {

struct TurnTakenShortInfo {
    bool amIPlayedThisTurn = false;      // the local player made the reported play
    std::optional<bool> turnComplete;    // the record's "turnCompleted"
    bool isChallengeDone = false;        // the record's "matchCompleted"
    bool isInningsDone = false;          // the record's "inningsDone"
    std::string playedCard;
    std::string nextCard;                // first waiting card before the record was applied, or empty
    std::string nextPlayerId;
    std::string playedCardLevelName;

    bool operator==(const TurnTakenShortInfo&) const = default;
};

}  // namespace com::tarnwickgames::game::v2
