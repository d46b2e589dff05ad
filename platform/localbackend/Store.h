#pragma once
// The storage under the embedded backend's handlers: rows of sections ("players"/<id>,
// "challenges"/<id>, "accounts"/<login name>, small tables, plain values), and the requests applied
// with their first answers. One transaction per request (or per batch of timed tasks): what it reads
// it reads inside the transaction, and commit writes the rows it changed together with its applied
// request, or nothing. Reads and writes name their rows, so a store shared by several processes can
// lock and write just those; StateStore is the SQLite implementation, PgStore the PostgreSQL one.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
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

class Store {
public:
    virtual ~Store() = default;

    // Opens the transaction of one request; a store shared by processes serialises writers here.
    virtual void begin() = 0;
    // Writes `changes` and `applied` (when given) and ends the transaction (one is opened when none
    // is). Throws (nothing written) when it cannot.
    virtual void commit(const std::vector<RowChange>& changes, const AppliedRequest* applied) = 0;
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
};

}  // namespace localbackend
