#pragma once
// Tournaments of the embedded backend, kept in state "tournaments"/<tid>.
//
// The backend keeps a schedule of regular tournaments, seeded once around the moment it first lists
// them (open, running, upcoming, closed and finished ones), and the tournaments players create
// (public, or private with a five-digit code and a password). Times are wall-clock seconds, so a
// schedule carries over a restart. Each tournament holds its entrants (fee paid once, claim state)
// and standings made from the tournament matches its entrants play (skill matches naming its id).
// A player's state in a tournament (TournamentType numbers):
//   ended:        entrant -> 5 unclaimed / 6 claimed; anyone else -> 5 with nothing to claim (result)
//   not ended:    entrant -> 1 active once play started, else 2 registered;
//                 anyone else -> 4 before registration opens, 3 while it is open, else 0 spectate
// Every new player is entered in the finished "Welcome Cup" with a participation place, so a fresh
// account has a reward to claim.
//
// Events (signed-in): "ListTournaments", "NewRegisterPlayerForTournament" (tid, password),
// "TournamentLeaderBoard" (tournamentId, type: "Overall", "bestbatsmen", "bestbowler"),
// "ClaimForTournamentReward" (Tournament_Id), "PlayerCreateTournamentRewards",
// "PlayerCreateTournament" (tournamentDetails: JSON text), "RemoveUserFromPlayerCreatedTournament"
// (tournamentId, userName; the creator only).

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace localbackend {

class LocalBackend;

struct TournamentRules {
    std::function<double()> clock;  // wall-clock seconds; the system clock when unset
    int welcomeReward = 100;        // the Welcome Cup's participation place
};

// Adds one finished match to the standings of the tournament it names (state "challenges" document
// `challenge` with "matchType" "skill_match" and "tournamentId"), for seat `seatId` ("won", "lost",
// "drawn"). Other matches, or an unknown tournament, are skipped.
void recordTournamentMatch(LocalBackend& backend, const nlohmann::json& challenge, const std::string& seatId,
                           const std::string& seatName, const std::string& result);

// Whether `playerId` has joined tournament `tid` (only its entrants play its matches).
bool isTournamentEntrant(LocalBackend& backend, const std::string& playerId, const std::string& tid);

// Registers the seven tournament events.
void registerTournamentHandlers(LocalBackend& backend, TournamentRules rules = {});

}  // namespace localbackend
