#pragma once
// The storage under the embedded backend's handlers: rows of sections ("players"/<id>,
// "challenges"/<id>, "accounts"/<login name>, small tables, plain values), the requests applied
// with their first answers, the pushes awaiting their players' acknowledgement (the outbox) and the
// server's sessions. One transaction per request (or per batch of timed tasks): what it reads it
// reads inside the transaction, and commit writes the rows it changed together with its applied
// request and the pushes it caused, or nothing. Reads and writes name their rows, so a store shared
// by several processes can lock and write just those; StateStore is the SQLite implementation,
// PgStore the PostgreSQL one.
//
// The outbox and the sessions are all a second server process needs besides the rows: a client
// that comes back to any of them with its session token is replayed the pushes it did not
// acknowledge, in their per-player order.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace localbackend {

// The backend's storage cannot be used (unreadable, or written by a newer version); the backend stops.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A request applied and remembered for answering its repeats.
struct AppliedRequest {
    std::string id;
    std::int64_t sequence = 0;
    int count = 1;
    nlohmann::json answer;               // as stored: secrets redacted
    std::optional<std::string> session;  // the session it left ("" signed out), when it changed it
    std::string sender;                  // who sent it (LocalConnection::sender); "" when not known
    std::string digest;                  // what it asked (requestDigest); "" when not known
};

// One change to stored rows. With a key: an entry of a section (put, or removed when there is no
// value). Without: a whole section (its value, "{}" for an object whose entries follow; or removed).
struct RowChange {
    std::string section;
    std::optional<std::string> key;
    std::optional<nlohmann::json> value;
};

// A push kept until its player acknowledges it. Each player's pushes are numbered from 1 in the
// order they were made; a number is never given twice, even after its push was pruned.
struct OutboxPush {
    std::string player;
    std::int64_t sequence = 0;  // set by Store::commit
    std::string kind;           // the push kind's name (backend::pushKindName)
    nlohmann::json body;
};

// A signed-in session, known by the hash of its token only (the token itself is never stored).
struct SessionRecord {
    std::string hash;
    std::string player;
    std::int64_t expires = 0;  // seconds since the Unix epoch
};

class Store {
public:
    virtual ~Store() = default;

    // Opens the transaction of one request; a store shared by processes serialises writers here.
    virtual void begin() = 0;
    // Writes `changes`, `applied` and `pushes` (when given) and ends the transaction (one is opened
    // when none is). Each push gets the next number of its player (written into it); a player's
    // pushes beyond the newest keptPushes are dropped. Throws (nothing written) when it cannot.
    virtual void commit(const std::vector<RowChange>& changes, const AppliedRequest* applied,
                        std::vector<OutboxPush>* pushes) = 0;
    // Ends the transaction without writing.
    virtual void rollback() = 0;

    // One entry of an object section; none when there is none (or the row is damaged: set aside).
    virtual std::optional<nlohmann::json> row(const std::string& section, const std::string& key) = 0;
    // A whole section: its value, or an object of all its entries; null when there is none.
    virtual nlohmann::json section(const std::string& section) = 0;
    // The names of every stored section.
    virtual std::vector<std::string> sections() = 0;
    // The remembered application of the request `id`, if any.
    virtual std::optional<AppliedRequest> applied(const std::string& id) = 0;
    // The highest sequence of an applied request (0 when none).
    virtual std::int64_t lastSequence() = 0;
    // The login name of the account of player `userId`, if any.
    virtual std::optional<std::string> loginNameOf(const std::string& userId) = 0;

    // Whether other processes write to it between this one's transactions: its rows are then read
    // afresh in every transaction, never kept from an earlier one.
    virtual bool shared() const { return false; }
    // Upkeep between requests (a local store's log); nothing by default.
    virtual void checkpointIfDue() {}
    // Whether commits wait for that upkeep.
    virtual bool checkpointPending() const { return false; }
    // Group commit: after holdSyncs(), commits are not synced one by one but all at once by syncHeld()
    // (which throws StorageError when it cannot); the caller keeps their answers until then. A store
    // whose every commit is durable by itself ignores both.
    virtual void holdSyncs() {}
    virtual void syncHeld() {}

    // Unacknowledged pushes kept per player at most.
    static constexpr std::int64_t keptPushes = 1024;
    // The kept pushes of `player` numbered after `after`, in order.
    virtual std::vector<OutboxPush> pushesAfter(const std::string& player, std::int64_t after) = 0;
    // The last number given to a push of `player` (0 when none).
    virtual std::int64_t lastPush(const std::string& player) = 0;
    // Each player's pushes up to its number arrived: they are pruned (a number past the last given
    // prunes all).
    virtual void acknowledge(const std::vector<std::pair<std::string, std::int64_t>>& upTo) = 0;

    // Sessions. Each write here and in acknowledge() is a transaction of its own, or joins the one
    // begin() opened (ended by commit()).
    virtual void putSession(const SessionRecord& session) = 0;
    // The session of `hash` unless it expired by `now` (seconds since the epoch).
    virtual std::optional<SessionRecord> session(const std::string& hash, std::int64_t now) = 0;
    // Removes a session; a player left without one loses its kept pushes (no client will take them).
    virtual void removeSession(const std::string& hash) = 0;
    // Removes the sessions expired by `now`, and the kept pushes of players left without one.
    virtual void removeExpiredSessions(std::int64_t now) = 0;
};

}  // namespace localbackend
