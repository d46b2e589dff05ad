#pragma once
// The match of the embedded backend: the ready flags, the card plays, the ball decisions, the turn
// pushes, the result pushes and the player's record after the match. Works on the challenges that
// matchmaking keeps in state "challenges" (players, batter, bowler, hands) and adds "match" to each.
//
// A ball is two plays: the bowler's card first, then the batter's. Each seat holds three cards of its
// role and two waiting ones (Dealer.h); a card that is not in the caller's hand (a card of the other
// role included) is refused. The ball is decided by the matchup of the delivery and the shot
// (Matchup.h). An innings ends after `ballsPerInnings` balls or at the first wicket; the second innings
// ends early once it passes the first innings' total (the target is that total plus one). At the
// innings change each seat gets a fresh hand of its new role, carried by the innings-ending turn record.
//
// Events (answers are script data; a request naming no challenge of the caller's is refused):
//   "SetMatchFlag"     challengeId -> {"Response", "ready": all ready}; when every human seat is ready the
//                      script push "JobSelectionMessage" {"StartMatch": true, "challengeId"} goes to each
//   "PlayCard"         challenge event; cardname, IsHintUsed -> {"Response", "turnCount"}
//   "GetScoreCard"     challengeId -> the caller's latest turn record (refused before the first play)
//   "FinishMatch"      challengeId, turnCount -> {"Response", "showMessage"}; a running match is given up by
//                      the caller; when this request ended it, "showMessage" is true and the answer adds
//                      "matchInterrupted" (the caller lost by leaving), "gold" and "keyMoment" of its result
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
//   The hint is for the seat due next: "Try <display name>" of its hand card that does best against the
//   ball bowled (the batter) or against the batter's hand (the bowler); empty for the other seat.
// Result pushes: won / lost / drawn {"challenge": {"challengeId"}, "scriptData": {"WONBYRUNS" | "lostByRuns",
//   "matchInterrupted", "gold", "xp", "keyMoment", "rewardData", "HUD"}}; each key moment carries the
//   receiver's and the opponent's runs at that ball ("player1Runs", "player2Runs"); "rewardData" "COINS" is the
//   bonus for winning (0 otherwise). A result push that finds its player away waits until the player
//   is connected again.
//
// Absence: a human seat that does not play within the give-up time of its turn (what the opponent's
// screen waits: the time the screen takes to hand the turn over, the turn time and the grace), or
// whose screen never sends its ready flag, gives the match up. The due times are kept with the match
// in wall-clock time too, so a restarted backend ends such matches when their time has come.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "localbackend/Matchup.h"

namespace localbackend {

class LocalBackend;

struct MatchRules {
    std::optional<std::uint32_t> seed;  // random source of balls and of the bot (none: Seeds.h)
    int ballsPerInnings = 6;
    double botSkill = 0.7;         // share of the bot's plays that follow the matchup table; the rest are random
    double botDelayMin = 1.0;      // seconds the bot takes on top of what the client's screen is showing
    double botDelayMax = 2.5;
    // What the client's screen shows before the next play can come (the bot waits for it, and an absent
    // seat's give-up time counts from its end): the opening banner and deal, the ball result (the cards'
    // clash at 1.7 s, then 0.5 s to leave the board), and the innings break (result, banner, scorecard
    // hand-off, the 5 s break countdown, the second innings' banner and deal).
    double openingSeconds = 3.0;
    double resultDisplaySeconds = 2.5;
    double inningsBreakSeconds = 12.0;
    double botPollSeconds = 1.0;   // a bot that is not playing looks again after this
    // The give-up time of a turn: the 15 s turn time and the 3 s the opponent's screen waits beyond it.
    double turnGiveUpSeconds = 18.0;
    // A paired challenge whose human seat never sends its ready flag (the screen itself gives up after
    // 15 s without a start).
    double readyGiveUpSeconds = 45.0;
    double absenceCheckSeconds = 1.0;  // how often due give-ups and waiting result pushes are looked at
    std::function<double()> wallClock;  // seconds since the epoch; none: the system clock
    int hintCost = 10;
    int winCoins = 50, winXp = 30;
    int drawCoins = 25, drawXp = 20;
    int lossCoins = 10, lossXp = 10;
    // Honour rewards playing a match out: a win, a draw or a loss played to its end earns its share, a
    // win because the opponent gave up earns less, and giving a match up costs honour (never below 0).
    int winHonour = 10, drawHonour = 6, lossHonour = 4;
    int walkoverHonour = 5;
    int givingUpHonour = -10;
};

// What the bot of a challenge does when its turn comes.
enum class BotBehaviour {
    Plays,     // plays after a short seeded delay
    DropsOut,  // leaves (the opponent hears "disconnected") and plays no more until it plays again
    Silent,    // stays connected and never answers
};

// Sets the bot's behaviour in challenge `challengeId`; a change between dropped out and playing tells
// the human opponent ("disconnected" / "connected"). Returns false when the challenge has no bot.
bool setBotBehaviour(LocalBackend& backend, const std::string& challengeId, BotBehaviour behaviour);

// Registers the match events (signed-in players) and the watch over absent seats; a later registration
// replaces the rules.
void registerMatchHandlers(LocalBackend& backend, MatchRules rules = {});

}  // namespace localbackend
