#pragma once
// The embedded backend's store in SQLite ("state.sqlite" of its folder): the rows of the state's
// sections ("accounts", "players", "challenges", ...) read by key, and what a request changed written
// in one transaction together with the request, so a killed process leaves all of a request's effect
// or none.
//
// Tables (schema version 3, STRICT, read typed; a file of an older version is migrated at open):
//   accounts          one row per login name, the account's fields as columns
//   players           one row per player id, the player's record (a JSON object)
//   applied_requests  the requests applied lately, with their first answer, for answering repeats
//   section_values    every other section: its value, or "{}" for a section that is an object of entries
//   section_entries   the entries of those object sections, one row per key (JSON values)
//   outbox            the pushes awaiting acknowledgement, by player and the player's push number
//   push_numbers      the last push number each player was given (numbers are never reused)
//   sessions          the server's sessions: token hash, player, expiry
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
#include "localbackend/Store.h"

namespace localbackend {

class StateStore : public Store {
public:
    static constexpr const char* fileName = "state.sqlite";
    static constexpr const char* olderFileName = "state.json";
    static constexpr int schemaVersion = 3;

    // Commits wait in the write-ahead log at most this long (and until the next commit or
    // checkpointIfDue()) before they are checkpointed into the main file.
    static constexpr std::chrono::milliseconds checkpointInterval{250};

    // Opens the store of `folder` (see above). Throws StorageError.
    explicit StateStore(const std::filesystem::path& folder);
    // Checkpoints the log into the main file.
    ~StateStore();
    StateStore(const StateStore&) = delete;
    StateStore& operator=(const StateStore&) = delete;

    // Applied requests remembered for answering repeats: each sender's latest, and none older than
    // the latest of all senders.
    static constexpr std::int64_t rememberedPerSender = 256;
    static constexpr std::int64_t rememberedRequests = 100000;

    void begin() override;
    void commit(const std::vector<RowChange>& changes, const AppliedRequest* applied,
                std::vector<OutboxPush>* pushes) override;
    void rollback() override;
    std::optional<nlohmann::json> row(const std::string& section, const std::string& key) override;
    nlohmann::json section(const std::string& section) override;
    std::vector<std::string> sections() override;
    std::optional<AppliedRequest> applied(const std::string& id) override;
    std::int64_t lastSequence() override;
    std::vector<OutboxPush> pushesAfter(const std::string& player, std::int64_t after) override;
    std::int64_t lastPush(const std::string& player) override;
    void acknowledge(const std::vector<std::pair<std::string, std::int64_t>>& upTo) override;
    void putSession(const SessionRecord& session) override;
    std::optional<SessionRecord> session(const std::string& hash, std::int64_t now) override;
    void removeSession(const std::string& hash) override;
    void removeExpiredSessions(std::int64_t now) override;
    // The login name of the account of player `userId`, if any.
    std::optional<std::string> loginNameOf(const std::string& userId);

    struct Contents {
        nlohmann::json state = nlohmann::json::object();
        std::vector<AppliedRequest> applied;  // oldest first
    };
    // Everything stored, read and checked row by row (for tools and tests).
    Contents load();

    // Moves what the log holds into the main file when commits waited there checkpointInterval;
    // failures are logged (the log keeps them, as before).
    void checkpointIfDue();
    void checkpoint();
    // Commits wait in the log for a checkpoint.
    bool checkpointPending() const { return logHoldsCommits_; }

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
    static nlohmann::json decodeAccount(sqlite::Statement& rows, std::optional<std::string>& problem);
    void setAsideRow(const std::string& table, const std::string& origin, const std::string& key,
                     const std::string& key2, const std::string& value, const std::string& reason);
    void importOlderState(const std::filesystem::path& folder);
    // Runs `write` in the request's transaction when one is open, else in one of its own.
    template <class Write>
    void writeAlone(Write&& write);

    std::filesystem::path path_;
    std::optional<sqlite::Database> db_;
    std::optional<sqlite::Transaction> transaction_;  // of the request under way
    std::chrono::steady_clock::time_point lastCheckpoint_ = std::chrono::steady_clock::now();
    bool logHoldsCommits_ = false;
    bool checkpointFailing_ = false;  // said once until a checkpoint succeeds
};

}  // namespace localbackend
