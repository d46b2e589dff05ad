#pragma once
// The leaderboards of the embedded backend, kept from the matches really played: every player record
// with at least one finished match ("careerStats"/"matches") has an entry on every board. Boards:
//   "XPLB"             by experience ("MAX-xpValue"), with the results as "SUPPLEMENTAL-wins/loses/draws"
//   "HonorOriginalLB"  by honor ("LAST-honorValue"), then wins ("MAX-wins")
//   "MostRunsLB"       by career runs ("SUM-runs"), with "SUM-matches" and the balls faced ("SUM-balls")
//   "MostWicketsLB"    by career wickets ("SUM-wickets"), with "SUM-matches" and the balls bowled
//   "HighScoreLB"      by the highest score in one match ("MAX-runs") and its balls ("MAX-balls")
//   "PLAYER_LEVEL_LB.playerLevel.<level>"  the players of that level by experience ("xp", "emailId",
//                      "profileIcon", "playerLevel")
// Every entry also carries "userId", "userName" (the shown name), "SUPPLEMENTAL-emailId" (the login
// name), "SUPPLEMENTAL-profileIcon" and "rank" (1 first; ties keep the older player first).
//
// Requests: the board list (script data {"leaderboards": [{"name", "description", "shortCode"}]}); a
// board around the caller ({"first": top includeFirst, "data": entryCount entries each side of the
// caller}, or the error {"leaderboardShortCode": "NO_ENTRY"} when the caller has no entry); a board's
// top entries ({"data": top entryCount}). An unknown code is the error {"leaderboardShortCode": "INVALID"}.

#include <string>

#include <nlohmann/json.hpp>

namespace localbackend {

class LocalBackend;

// The ranked entries of the board `shortCode`; none for an unknown code.
nlohmann::json leaderboardEntries(LocalBackend& backend, const std::string& shortCode);

// Registers the three leaderboard requests (signed-in players).
void registerLeaderboardHandlers(LocalBackend& backend);

}  // namespace localbackend
