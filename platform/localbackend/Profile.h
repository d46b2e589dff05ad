#pragma once
// Player statistics and the sign-out of the embedded backend. Every finished match adds its innings
// to each human player's career record (state "players"/<id>/"careerStats"): matches, runs, balls
// faced, dismissals, wickets, balls bowled, runs conceded, and the results of friendly challenges
// and tournament matches. "GetPlayerStats" answers from that record, for the caller or for the
// player named by "userName" (login name ignoring case, or the shown name), beside the best value
// of every statistic among all players and the level table the player's experience reaches.
// "Logout" signs the caller's connection out.

#include <string>

#include <nlohmann/json.hpp>

namespace localbackend {

class LocalBackend;

// Adds one finished match to the career record of `playerId`: its innings from the match's
// "innings" list (entries with "batter", "bowler", "total", "balls", "wicket"), and its result
// ("won", "lost" or "drawn") counted as a friendly challenge ("friends_match") or a tournament
// match (a "tournamentId" set) where it is one. A player without a record is skipped.
void recordMatchStatistics(LocalBackend& backend, const nlohmann::json& challenge, const std::string& playerId,
                           const std::string& result);

// The "profile" document of the player `playerId` (the answer's wire form, its odd keys included).
nlohmann::json playerStatsDocument(LocalBackend& backend, const std::string& playerId);

// Registers "GetPlayerStats" and "Logout" (signed-in players).
void registerProfileHandlers(LocalBackend& backend);

}  // namespace localbackend
