/*
 * Converts a challenge between its JSON document and typed structs, and answers who sits in it.
 * The intended path is fromJson, changes to the typed copy, then writeTo on the document. Reading
 * is lenient, replacing missing or mistyped parts by defaults, while writing erases optional keys
 * whose value has gone, so an old deadline or pending ball does not come back on the next read.
 * Players, match type, batter and bowler are read but not written back.
 */
#include "localbackend/Challenge.h"

#include "localbackend/JsonFields.h"

namespace localbackend {
namespace {

using nlohmann::json;

// Accepts whole numbers as well as fractions; a missing or non-numeric field gives 0.0.
double real(const json& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_number() ? it->get<double>() : 0.0;
}

// An absent object means no deadline, which differs from a deadline whose times read as 0.0.
std::optional<DueTime> dueFrom(const json& match, const char* key) {
    const auto* due = findObject(match, key);
    if (due == nullptr) return std::nullopt;
    return DueTime{real(*due, "at"), real(*due, "wallAt"), textField(*due, "seat")};
}

json dueJson(const DueTime& due) { return {{"at", due.at}, {"wallAt", due.wallAt}, {"seat", due.seat}}; }

// Each part is read on its own, so one damaged field costs only itself and the rest of the match
// survives.
MatchState matchFrom(const json& match) {
    MatchState state;
    if (!match.is_object()) return state;
    state.started = flagField(match, "started");
    state.finished = flagField(match, "finished");
    // Innings count from 1, as current() expects, so the fallback is 1 and not 0.
    state.inning = intField(match, "inning", 1);
    state.turnCount = intField(match, "turnCount");
    if (const auto list = match.find("innings"); list != match.end() && list->is_array()) {
        for (const auto& one : *list) {
            state.innings.push_back({textField(one, "batter"), textField(one, "bowler"), intField(one, "total"),
                                     intField(one, "balls"), flagField(one, "done"), flagField(one, "wicket")});
        }
    }
    state.nextPlayer = textField(match, "nextPlayer");
    if (const auto ready = match.find("ready"); ready != match.end()) state.ready = stringList(*ready);
    // Assigned only when there is text, which keeps the struct's default of "plays" for documents
    // without the field.
    if (const auto bot = textField(match, "bot"); !bot.empty()) state.bot = bot;
    // A pending ball without a card name counts as none, so whoever finds one set can rely on its
    // card being named.
    if (const auto* pending = findObject(match, "pending"); pending != nullptr && !textField(*pending, "card").empty()) {
        state.pending = PendingDelivery{textField(*pending, "card"), intField(*pending, "level", 1)};
    }
    if (const auto moments = match.find("keyMoments"); moments != match.end() && moments->is_array()) {
        state.keyMoments = *moments;
    }
    if (const auto* records = findObject(match, "records")) {
        for (const auto& [seat, record] : records->items()) state.records[seat] = record;
    }
    if (const auto* result = findObject(match, "result")) {
        for (const auto& [seat, outcome] : result->items()) {
            if (outcome.is_string()) state.result[seat] = outcome.get<std::string>();
        }
    }
    state.turnDue = dueFrom(match, "turnDue");
    state.readyDue = dueFrom(match, "readyDue");
    if (const auto* waiting = findObject(match, "resultsWaiting")) {
        for (const auto& [seat, push] : waiting->items()) {
            // A waiting push without a body is dropped, as there would be nothing to deliver; a
            // missing kind is tolerated.
            if (push.is_object() && push.contains("body")) state.resultsWaiting[seat] = {intField(push, "kind"), push["body"]};
        }
    }
    return state;
}

// Must mirror matchFrom key by key: a field handled on one side only is lost or goes stale on the
// next round trip. Keys of the match that neither side knows are left alone.
void writeMatch(const MatchState& state, json& match) {
    if (!match.is_object()) match = json::object();
    match["started"] = state.started;
    match["finished"] = state.finished;
    match["inning"] = state.inning;
    match["turnCount"] = state.turnCount;
    json innings = json::array();
    for (const auto& one : state.innings) {
        json entry = {{"batter", one.batter}, {"bowler", one.bowler}, {"total", one.total}, {"balls", one.balls}};
        // Written only when true; an absent flag reads back as false, so the round trip gives the
        // same innings.
        if (one.done) entry["done"] = true;
        if (one.wicket) entry["wicket"] = true;
        innings.push_back(std::move(entry));
    }
    match["innings"] = std::move(innings);
    match["nextPlayer"] = state.nextPlayer;
    match["ready"] = state.ready;
    match["bot"] = state.bot;
    // Erasing matters as much as setting, since the document still holds the values of the
    // previous write.
    const auto optional = [&](const char* key, bool present, json value) {
        if (present) {
            match[key] = std::move(value);
        } else {
            match.erase(key);
        }
    };
    // The value is computed before the lambda looks at its flag, so the optional has to be tested
    // here too before it is dereferenced. The two deadlines below do the same for that reason.
    optional("pending", state.pending.has_value(),
             state.pending ? json{{"card", state.pending->card}, {"level", state.pending->level}} : json());
    match["keyMoments"] = state.keyMoments;
    optional("records", !state.records.empty(), json(state.records));
    optional("result", !state.result.empty(), json(state.result));
    optional("turnDue", state.turnDue.has_value(), state.turnDue ? dueJson(*state.turnDue) : json());
    optional("readyDue", state.readyDue.has_value(), state.readyDue ? dueJson(*state.readyDue) : json());
    json waiting = json::object();
    for (const auto& [seat, push] : state.resultsWaiting) waiting[seat] = {{"kind", push.kind}, {"body", push.body}};
    // Read before the call because the order in which arguments are evaluated is not fixed; the
    // object might already be moved from when asked whether it is empty.
    const bool anyWaiting = !waiting.empty();
    optional("resultsWaiting", anyWaiting, std::move(waiting));
}

}  // namespace

// Null when the number has no entry in the list: with inning 2 and one innings stored there is no
// current one, so callers must test the result. The pointer goes stale when innings grows.
Innings* MatchState::current() {
    if (inning < 1 || static_cast<std::size_t>(inning) > innings.size()) return nullptr;
    return &innings[static_cast<std::size_t>(inning - 1)];
}

// Shares the range check with the other overload; the cast is harmless because that one only
// reads.
const Innings* MatchState::current() const { return const_cast<MatchState*>(this)->current(); }

std::optional<Challenge> Challenge::fromJson(const json& document) {
    if (!document.is_object()) return std::nullopt;
    const auto players = document.find("players");
    if (players == document.end() || !players->is_array()) return std::nullopt;
    Challenge challenge;
    for (const auto& seat : *players) {
        // A seat without an id could not be told apart by the lookups below, so it is skipped and
        // players may be shorter than the document's list.
        if (!seat.is_object() || textField(seat, "id").empty()) continue;
        challenge.players.push_back({textField(seat, "id"), textField(seat, "name"), flagField(seat, "bot")});
    }
    challenge.status = textField(document, "status");
    challenge.matchType = textField(document, "matchType");
    challenge.batter = textField(document, "batter");
    challenge.bowler = textField(document, "bowler");
    // This count sits at the top of the document and is separate from the match's own "turnCount".
    // It stays empty when absent, which keeps it distinct from a count of 0.
    if (const auto it = document.find("turnCount"); it != document.end() && it->is_number_integer()) {
        challenge.givenUpTurnCount = it->get<int>();
    }
    if (const auto match = document.find("match"); match != document.end()) challenge.match = matchFrom(*match);
    return challenge;
}

void Challenge::writeTo(json& document) const {
    document["status"] = status;
    if (givenUpTurnCount) document["turnCount"] = *givenUpTurnCount;
    // Indexing creates a null "match" when there is none, and writeMatch turns that into an
    // object.
    writeMatch(match, document["match"]);
}

// An id that has no seat gives false, the same as a human player; use seats() to tell them apart.
bool Challenge::isBot(const std::string& playerId) const {
    for (const auto& seat : players) {
        if (seat.id == playerId) return seat.bot;
    }
    return false;
}

std::string Challenge::botId() const {
    for (const auto& seat : players) {
        if (seat.bot) return seat.id;
    }
    return "";
}

// Returns the first seat with another id, so it suits challenges of two. An id that is not seated
// gets the first player, and a lone player gets "".
std::string Challenge::opponentOf(const std::string& playerId) const {
    for (const auto& seat : players) {
        if (seat.id != playerId) return seat.id;
    }
    return "";
}

bool Challenge::seats(const std::string& playerId) const {
    for (const auto& seat : players) {
        if (seat.id == playerId) return true;
    }
    return false;
}

}  // namespace localbackend
