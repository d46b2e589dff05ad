#pragma once
// The match of the embedded backend: the ready flags, the card plays, the ball decisions, the turn
// pushes, the result pushes and the player's record after the match. Works on the challenges that
// matchmaking keeps in state "challenges" (players, batter, bowler, hands) and adds "match" to each.
//
// A ball is two plays: the bowler's card first, then the batter's. The ball is decided from the two
// cards' levels and a draw of the seeded random source (see decideBall). An innings ends after
// `ballsPerInnings` balls or at the first wicket; the second innings ends early once it passes the
// first innings' total (the target is that total plus one).
//
// Events (answers are script data; a request naming no challenge of the caller's is refused):
//   "SetMatchFlag"     challengeId -> {"Response", "ready": all ready}; when every human seat is ready the
//                      script push "JobSelectionMessage" {"StartMatch": true, "challengeId"} goes to each
//   "PlayCard"         challenge event; cardname, IsHintUsed -> {"Response", "turnCount"}
//   "GetScoreCard"     challengeId -> the caller's latest turn record (refused before the first play)
//   "FinishMatch"      challengeId, turnCount -> {"Response"}; a running match is given up by the caller
//   "SendChatMessage"  challengeId, textName -> {"Response"}; the opponent gets "JobSelectionMessage"
//                      {"chatMessage": true, "textName", "challengeId"}
//   "CheckMatchStatus" challengeId -> {"Response", "status", "nextPlayer", "turnCount", "inning",
//                      "opponentConnected"}
// Turn-taken push to every human seat after each play:
//   {"challenge": {"challengeId", "nextPlayer"}, "scriptData": turn record + "hint", "hintCard",
//    "hintsCount", "hintCost"}
//   turn record: "handCards", "nextCard" (the receiver's), "playedCard", "nextPlayer", "playedCardLevel",
//   "turnCount" (plays of the innings), "turnCompleted", "inningsDone", "matchCompleted", and on a
//   completed ball "result" (runs, -1 for a wicket) and "scoreCard" {"ballsPlayed", "inning", "runs"
//   (innings total), "battingCard", "bowlingCard", "previousRuns", "wicketsRemaining"}.
// Result pushes: won / lost / drawn {"challenge": {"challengeId"}, "scriptData": {"WONBYRUNS" | "lostByRuns",
//   "matchInterrupted", "gold", "xp", "keyMoment", "rewardData", "HUD"}}.

#include <cstdint>
#include <random>
#include <string>

namespace localbackend {

class LocalBackend;

struct MatchRules {
    std::uint32_t seed = 0xBA11;   // random source of balls and of the bot
    int ballsPerInnings = 6;
    double botDelayMin = 1.0;      // seconds from the bot's turn to its play
    double botDelayMax = 2.5;
    double botPollSeconds = 1.0;   // a bot that is not playing looks again after this
    double inningsBreakSeconds = 10.0;  // a bot opening the second innings waits for the client's break
    int hintCost = 10;
    int winCoins = 50, winXp = 30;
    int drawCoins = 25, drawXp = 20;
    int lossCoins = 10, lossXp = 10;
};

// One decided ball: runs 0 to 6, or a wicket.
struct BallOutcome {
    int runs = 0;
    bool wicket = false;
    // The "result" of the turn record: the runs, or -1 for a wicket.
    int result() const { return wicket ? -1 : runs; }
};

// Decides a ball from the card levels (1 to 5) and one draw: a stronger bowling card makes a wicket
// likelier, a stronger batting card moves the runs towards the boundary.
BallOutcome decideBall(int battingLevel, int bowlingLevel, std::mt19937& random);

// What the bot of a challenge does when its turn comes.
enum class BotBehaviour {
    Plays,     // plays after a short seeded delay
    DropsOut,  // leaves (the opponent hears "disconnected") and plays no more until it plays again
    Silent,    // stays connected and never answers
};

// Sets the bot's behaviour in challenge `challengeId`; a change between dropped out and playing tells
// the human opponent ("disconnected" / "connected"). Returns false when the challenge has no bot.
bool setBotBehaviour(LocalBackend& backend, const std::string& challengeId, BotBehaviour behaviour);

// Registers the match events (signed-in players); a later registration replaces the rules.
void registerMatchHandlers(LocalBackend& backend, MatchRules rules = {});

}  // namespace localbackend
