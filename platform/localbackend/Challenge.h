#pragma once
// A challenge of the embedded backend as the match works on it: a typed copy of state
// "challenges"/<id>, read with fromJson and written back with writeTo. Fields of the document that the
// record does not know (matchmaking's toss, the hands, marks other areas add) stay in the document as
// they are; a damaged field reads as its default.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace localbackend {

struct ChallengeSeat {
    std::string id;
    std::string name;
    bool bot = false;
};

struct Innings {
    std::string batter;
    std::string bowler;
    int total = 0;
    int balls = 0;
    bool done = false;
    bool wicket = false;
};

// A moment by which a seat must have acted: backend time `at` of this run, and the wall clock's
// `wallAt`, which carries the moment over a restart.
struct DueTime {
    double at = 0.0;
    double wallAt = 0.0;
    std::string seat;
};

// The bowler's card of a ball the batter has still to answer.
struct PendingDelivery {
    std::string card;
    int level = 1;
};

// A result push that waits for its player's return.
struct WaitingPush {
    int kind = 0;  // backend::PushKind
    nlohmann::json body;
};

struct MatchState {
    bool started = false;
    bool finished = false;
    int inning = 1;
    int turnCount = 0;  // plays of the current innings
    std::vector<Innings> innings;
    std::string nextPlayer;
    std::vector<std::string> ready;
    std::string bot = "plays";  // the bot's behaviour: "plays", "dropped", "silent"
    std::optional<PendingDelivery> pending;
    nlohmann::json keyMoments = nlohmann::json::array();
    std::map<std::string, nlohmann::json> records;  // each seat's latest turn record
    std::map<std::string, std::string> result;      // "won", "lost", "drawn" by seat
    std::optional<DueTime> turnDue;
    std::optional<DueTime> readyDue;
    std::map<std::string, WaitingPush> resultsWaiting;

    // The current innings, when the state is whole.
    Innings* current();
    const Innings* current() const;
};

struct Challenge {
    std::vector<ChallengeSeat> players;
    std::string status;
    std::string matchType;
    std::string batter;
    std::string bowler;
    std::optional<int> givenUpTurnCount;  // the "turnCount" of the last "FinishMatch"
    MatchState match;

    // None when `document` is no challenge (not an object, or without a list of players).
    static std::optional<Challenge> fromJson(const nlohmann::json& document);
    // Writes the record's fields into `document`, leaving the others.
    void writeTo(nlohmann::json& document) const;

    bool isBot(const std::string& playerId) const;
    std::string botId() const;  // "" without a bot
    std::string opponentOf(const std::string& playerId) const;
    bool seats(const std::string& playerId) const;
};

}  // namespace localbackend
