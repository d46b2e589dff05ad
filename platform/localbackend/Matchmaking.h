#pragma once
// Matchmaking of the embedded backend: the match request, the toss, the batting-or-bowling choice and
// the pre-match deal.
//
// Pairing: a match request ("StartMultiplayerMatch": matchtype, tournamentId, isTutorial) waits for
// another signed-in player asking for the same match type and id; if none comes, a bot takes the
// opponent's seat after a delay drawn from the seeded random source. A friendly match is never given a
// bot (except the tutorial match, always against a bot): without a friend within `friendWaitSeconds` the
// script push "JobSelectionMessage" {"MatchNotFound": true} ends the wait. A player asking again
// replaces their earlier request. Once paired, each human player gets the challenge-started push:
//   {"challenge": {"challengeId", "challengeName" (match type), "nextPlayer" (first accepted player),
//                  "acceptedPlayers": [{"id", "name"}, ...] (the earlier request first)},
//    "scriptData": {"target" (campaign target, 0 otherwise), "OpponentEmailId", "OpponentProfilePic"
//                   ("default" for a bot), "TimeInterval" (seconds per turn), "autoDeployCount",
//                   "matchType", "tournamentId"}}
// Challenges are kept in state "challenges" by id.
//
// Toss and job pushes (script messages, extension code "JobSelectionMessage", to each human seat):
//   once the toss is decided (the first call, or the backend's own coin `tossDeadlineSeconds` after
//   the challenge started when nobody called):
//     {"TossSelection": true, "tossWon" (this seat won), "tossOption" (true: tails), "TossMessage"}
//   once the jobs are decided (the winner's choice, the loser's automatic choice, a bot winner after
//   `botJobDelay`, or the backend's own pick `jobDeadlineSeconds` after the toss), `jobPushDelay` later,
//   with this seat's first hand: three cards of its role and two waiting ones (Dealer.h), and the card
//   of that hand that does best against the other seat's hand (Matchup.h), by its display name:
//     {"JobSelectionMessage": true, "winnerJob" (text), "Batter", "Bowler", "handCards", "nextCard",
//      "hintDetails": {"hint": "Open with <display name>", "hintCard", "hintCount", "hintCost"}}
//
// Answers (script data; a request naming no challenge of the caller's is refused with error data):
//   "StartMultiplayerMatch": {"Response": "success", "matchType"} or {"Response": "failure", "Message"}
//   "TossChooseSide":        {"Response", "WON" (toss winner's id), "TOSSOPTION" (true: tails), "TossMessage"};
//                            the first call decides the toss, later calls hear the same result
//   "SelectJob":             {"Response", "Bowler", "winnerJob"}; the winner's choice decides, or the loser's
//                            automatic choice (the winner takes the other job) when the winner has not chosen
//   "GetJob":                {"Response", "Selection": "Batter" or "Bowler"}
//   "GetHandCards":          {"Response", "handCards", "nextCard", "winnerJob", "batter", "bowler"}; refused
//                            before the jobs are decided
//   "SetDeck":               {"Response", "handCards", "nextCard"}: "cardnames" (a list of names, or
//                            {"Batter": [...], "Bowler": [...]}) becomes the deck of the caller's hands not
//                            dealt yet; the hand lists are empty before the jobs are decided
//   "SelectOpponentToss":    {"Response"}
//   ("FinishMatch" belongs to the match: Match.h)

#include <cstdint>
#include <optional>

namespace localbackend {

class LocalBackend;

struct MatchmakingRules {
    std::optional<std::uint32_t> seed;  // random source of delays, bots, coins and deals (none: Seeds.h)
    double humanPairingDelay = 0.5;    // seconds from the second request to the push
    double botDelayMin = 2.0;          // seconds from the request to a bot's pairing
    double botDelayMax = 4.0;
    double friendWaitSeconds = 30.0;   // a friendly request without a friend ends as not found
    int turnSeconds = 15;              // "TimeInterval"
    int autoDeployCount = 3;           // automatic card plays allowed in a row
    double tossDeadlineSeconds = 9.0;  // no call by then: the backend tosses (the clients call at 7 s)
    double jobDeadlineSeconds = 12.0;  // no choice by then: the backend picks (the loser picks at 10 s)
    double botJobDelay = 2.0;          // a bot that won the toss chooses this long after the toss
    double jobPushDelay = 0.2;         // from the decision to the job push
};

// Registers the matchmaking events (signed-in players); a later registration replaces the rules.
void registerMatchmakingHandlers(LocalBackend& backend, MatchmakingRules rules = {});

}  // namespace localbackend
