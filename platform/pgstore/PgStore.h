#pragma once
// The backend's store in PostgreSQL, for several server processes on one database: the same rows as
// StateStore's, read by key and written in one transaction per request together with the request.
//
// Writers are serialised across processes: begin() takes a transaction-scoped advisory lock, so two
// requests (on one challenge or on anything else) never interleave, and a request's applied row is
// looked up and written under it, applied once whichever process receives it. A connection the
// database dropped is made anew when the next transaction begins. Every statement is parameterised.
//
// Tables (created when missing, schema version in meta):
//   accounts          one row per login name, its user id in a column of its own (a JSON object)
//   section_entries   the entries of object sections ("players", "challenges", ...), one row per key
//   section_values    every section's own value: "{}" for an object of entries, else the value
//   applied_requests  the requests applied lately, with their first answer, for answering repeats
//   outbox            the pushes not acknowledged yet, numbered per player (push_numbers: the last)
//   sessions          signed-in sessions by the hash of their token
//   set_aside         rows found damaged, kept
//   meta              facts of the store itself

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "localbackend/Store.h"

namespace localbackend {

class PgStore : public Store {
public:
    static constexpr int schemaVersion = 1;
    // Applied requests remembered for answering repeats, as StateStore's.
    static constexpr std::int64_t rememberedPerSender = 256;
    static constexpr std::int64_t rememberedRequests = 100000;

    // Connects to `uri` (a libpq connection string, "postgresql://...") and makes the tables when
    // missing. Throws StorageError when it cannot, or when the tables are of a newer version.
    explicit PgStore(const std::string& uri);
    ~PgStore() override;
    PgStore(const PgStore&) = delete;
    PgStore& operator=(const PgStore&) = delete;

    void begin() override;
    void commit(const std::vector<RowChange>& changes, const AppliedRequest* applied,
                std::vector<OutboxPush>* pushes) override;
    void rollback() override;
    std::optional<nlohmann::json> row(const std::string& section, const std::string& key) override;
    nlohmann::json section(const std::string& section) override;
    std::vector<std::string> sections() override;
    std::optional<AppliedRequest> applied(const std::string& id) override;
    std::int64_t lastSequence() override;
    std::optional<std::string> loginNameOf(const std::string& userId) override;
    std::vector<OutboxPush> pushesAfter(const std::string& player, std::int64_t after) override;
    std::int64_t lastPush(const std::string& player) override;
    void acknowledge(const std::vector<std::pair<std::string, std::int64_t>>& upTo) override;
    void putSession(const SessionRecord& session) override;
    std::optional<SessionRecord> session(const std::string& hash, std::int64_t now) override;
    void removeSession(const std::string& hash) override;
    void removeExpiredSessions(std::int64_t now) override;
    bool shared() const override { return true; }

    // Rows in set_aside, for inspection.
    std::int64_t setAsideCount();

private:
    class Reading;
    void openTransaction();
    struct Session;  // the connection, and the transaction under way
    void createSchema();
    void write(const RowChange& change);
    void putApplied(const AppliedRequest& applied);
    void putPushes(std::vector<OutboxPush>& pushes);
    // Runs `write` in the transaction under way, or in one of its own.
    template <typename Write>
    void writeAlone(const Write& write);
    void setAside(const std::string& origin, const std::string& key, const std::string& value,
                  const std::string& reason);

    std::string uri_;  // for connecting anew; never logged (it may carry a password)
    std::unique_ptr<Session> session_;
};

}  // namespace localbackend
