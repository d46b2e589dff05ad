#pragma once
// Friendly matches arranged by an accepted challenge, kept in state "friendlyMatches" by player id:
// {"opponent": player or resident id, "resident": bool, "madeAt": backend time}. Matchmaking asks
// here when a "friends_match" request comes: the two players of an arrangement are paired with
// each other (a resident takes its seat at once), and players of other arrangements do not meet
// them. An arrangement lasts `friendlyArrangementSeconds` of backend time; the backend clock starts
// again at a restart, so one made before it has lapsed.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace localbackend {

class LocalBackend;

inline constexpr double friendlyArrangementSeconds = 60.0;

// Arranges a friendly match between `challenger` and `opponent` (a player id, or a resident's id
// when `resident`); it replaces any earlier arrangement of either player.
void arrangeFriendlyMatch(LocalBackend& backend, const std::string& challenger, const std::string& opponent,
                          bool resident);

// The opponent arranged for `playerId`, if a live arrangement holds one.
struct ArrangedOpponent {
    std::string id;
    bool resident = false;
};
std::optional<ArrangedOpponent> arrangedOpponent(LocalBackend& backend, const std::string& playerId);

// Whether two players asking for a friendly match may be paired: each is the other's arranged
// opponent, or neither has an arrangement.
bool mayMeetInFriendlyMatch(LocalBackend& backend, const std::string& a, const std::string& b);

// The seat of a resident in a challenge ({"id", "name", "emailId", "picture", "bot": true}); none for
// an id that is no resident.
std::optional<nlohmann::json> residentSeat(const std::string& residentId);

// Ends the arrangements of a pair that matchmaking has just paired.
void friendlyMatchPaired(LocalBackend& backend, const std::string& a, const std::string& b);

}  // namespace localbackend
