#pragma once
// The embedded backend's persistent state in SQLite ("state.sqlite" of its folder). The backend
// works on its state as one JSON document of sections ("accounts", "players", "challenges", ...);
// the store keeps each section in tables and writes only what changed, in one transaction together
// with the request that changed it, so a killed process leaves all of a request's effect or none.
//
// Tables (schema version 2, STRICT, read typed; a file of version 1 is migrated at open):
//   accounts          one row per login name, the account's fields as columns
//   players           one row per player id, the player's record (a JSON object)
//   applied_requests  the requests applied lately, with their first answer, for answering repeats
//   section_values    every other section: its value, or "{}" for a section that is an object of entries
//   section_entries   the entries of those object sections, one row per key (JSON values)
//   set_aside         anything found damaged (rows, or sections of an imported state file), kept
//   meta              facts of the store itself
//
// Opening checks the file: one that cannot be read stops with StorageError and is left untouched; a
// damaged one (not a database, failing the integrity check, or tables of another shape) is renamed
// "state.sqlite.damaged" and a new one is made. A write-ahead log that cannot be replayed is set aside as
// "state.sqlite-wal.damaged"; a shared-memory file that cannot be used stops with StorageError. Commits
// are synced to the log before they return and checkpointed into the main file within
// checkpointInterval and at close. An older "state.json" is imported once, then kept as
// "state.json.imported".

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "localbackend/Sqlite.h"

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

class StateStore {
public:
    static constexpr const char* fileName = "state.sqlite";
    static constexpr const char* olderFileName = "state.json";
    static constexpr int schemaVersion = 2;

    // Commits wait in the write-ahead log at most this long (and until the next commit or
    // checkpointIfDue()) before they are checkpointed into the main file.
    static constexpr std::chrono::milliseconds checkpointInterval{250};

    // Opens the store of `folder` (see above). Throws StorageError.
    explicit StateStore(const std::filesystem::path& folder);
    // Checkpoints the log into the main file.
    ~StateStore();
    StateStore(const StateStore&) = delete;
    StateStore& operator=(const StateStore&) = delete;

    struct Contents {
        nlohmann::json state = nlohmann::json::object();
        std::vector<AppliedRequest> applied;  // oldest first
    };
    // Everything stored. Rows that fail their check are moved to set_aside (logged) and left out.
    Contents load();

    // Writes the difference between `stored` (what the store holds) and `live` in one transaction,
    // with `applied` and the removal of `forgotten` requests, and brings `stored` up to date.
    // Throws sqlite::Error (nothing written, `stored` unchanged).
    void commit(nlohmann::json& stored, const nlohmann::json& live, const AppliedRequest* applied,
                const std::vector<std::string>& forgotten);

    // Moves what the log holds into the main file when commits waited there checkpointInterval;
    // failures are logged (the log keeps them, as before).
    void checkpointIfDue();
    void checkpoint();

    // Rows in set_aside, for inspection.
    std::int64_t setAsideCount();
    const std::filesystem::path& path() const { return path_; }

private:
    void open();
    std::optional<std::string> damage();
    void setAsideDamagedLog();
    void useWriteAheadLog();
    void createSchema();
    void migrate(std::int64_t fromVersion);
    void importOlderState(const std::filesystem::path& folder);

    std::filesystem::path path_;
    std::optional<sqlite::Database> db_;
    std::chrono::steady_clock::time_point lastCheckpoint_ = std::chrono::steady_clock::now();
    bool logHoldsCommits_ = false;
};

}  // namespace localbackend
