/*
 * Keeps the backend's state in PostgreSQL through libpqxx, one transaction per request. begin()
 * opens that transaction and takes a database-wide lock; reads made meanwhile go through it, and
 * commit() writes the changed rows, the applied request and the numbered pushes together, or none
 * of them. Reading picks the open transaction or, without one, runs its statements on their own,
 * while writeAlone() does the same choice for small writes. JSON is stored as text and parsed
 * again on reading; text that does not parse as expected is moved to the set_aside table by the
 * reading methods. All of them share the single connection and optional transaction in session_,
 * so one PgStore handles one request at a time.
 */
#include "pgstore/PgStore.h"

#include <pqxx/pqxx>

#include "log/Log.h"

namespace localbackend {
namespace {

// Taken by every writer for its transaction: requests of all processes on one database go one at a time.
constexpr std::int64_t writerLock = 0x5374756d70;  // also guards making the tables

// Accounts have a table of their own, keyed by login name, so the methods that take a section name
// compare with this one to choose the table and its columns.
constexpr const char* accountsSection = "accounts";

// Run in this order each time a store is made, so a statement here must be harmless on tables that
// exist already. IF NOT EXISTS does not alter an existing table: a changed column needs more than
// an edit here, and schemaVersion is what tells the layouts apart.
constexpr const char* schema[] = {
    "CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS accounts(login_name TEXT PRIMARY KEY, user_id TEXT, record TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS accounts_by_user ON accounts(user_id)",
    "CREATE TABLE IF NOT EXISTS section_values(section TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS section_entries(section TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, "
    "PRIMARY KEY(section, key))",
    "CREATE TABLE IF NOT EXISTS applied_requests(request_id TEXT PRIMARY KEY, sequence BIGINT NOT NULL UNIQUE, "
    "count INTEGER NOT NULL, answer TEXT NOT NULL, session TEXT, sender TEXT NOT NULL, digest TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS applied_by_sender ON applied_requests(sender, sequence)",
    "CREATE TABLE IF NOT EXISTS outbox(player TEXT NOT NULL, sequence BIGINT NOT NULL, kind TEXT NOT NULL, "
    "body TEXT NOT NULL, PRIMARY KEY(player, sequence))",
    "CREATE TABLE IF NOT EXISTS push_numbers(player TEXT PRIMARY KEY, last BIGINT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS sessions(hash TEXT PRIMARY KEY, player TEXT NOT NULL, expires BIGINT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS sessions_by_player ON sessions(player)",
    "CREATE TABLE IF NOT EXISTS set_aside(id BIGSERIAL PRIMARY KEY, origin TEXT NOT NULL, key TEXT NOT NULL, "
    "value TEXT NOT NULL, reason TEXT NOT NULL)",
};

// Compact text with no line breaks. Bytes that are not valid UTF-8 become the replacement
// character; with the library's default handler they would throw and take the whole commit down
// with them.
std::string dump(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Gives nullopt for text that is not JSON, without throwing. The text "null" is valid JSON and
// comes back as a null value, so callers can tell it from damage.
std::optional<nlohmann::json> parse(const std::string& text) {
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

// The two sections whose entries must each be a JSON object. They are objects by definition, so
// write() keeps no section_values row for them and section() does not look for one.
bool typedSection(const std::string& section) { return section == accountsSection || section == "players"; }

}  // namespace

// The transaction is declared after the connection and is therefore destroyed first, as libpqxx
// requires. An empty `work` means that no request is under way; begin(), Reading and writeAlone()
// all decide by that.
struct PgStore::Session {
    explicit Session(const std::string& uri) : connection(uri) {}
    pqxx::connection connection;
    std::optional<pqxx::work> work;  // of the request under way
};

// The statements of one read: in the request's transaction when one is open, else on their own.
class PgStore::Reading {
public:
    // Without an open request a nontransaction is used: each statement takes effect by itself,
    // nothing has to be committed, and the writers' lock is not taken. libpqxx allows one
    // transaction object per connection at a time, so such a Reading must be gone before another
    // one or begin() follows; the inner blocks in pushesAfter(), section() and applied() end it
    // for that reason.
    explicit Reading(PgStore& store) {
        if (store.session_->work) {
            transaction_ = &*store.session_->work;
        } else {
            own_.emplace(store.session_->connection);
            transaction_ = &*own_;
        }
    }
    template <typename... Args>
    pqxx::result exec(const std::string& sql, Args&&... args) {
        // The result holds its rows itself, so it may be used after the Reading has ended.
        return transaction_->exec_params(sql, std::forward<Args>(args)...);
    }

private:
    std::optional<pqxx::nontransaction> own_;
    // Points at the request's transaction or at own_, never owning either.
    pqxx::transaction_base* transaction_ = nullptr;
};

// Connects and prepares the tables at once, so a wrong address or unusable tables show when the
// server starts and not at its first request.
PgStore::PgStore(const std::string& uri) : uri_(uri) {
    try {
        session_ = std::make_unique<Session>(uri);
        createSchema();
    } catch (const StorageError&) {
        // The version message from createSchema() is complete as it is; the next handler would put
        // a misleading prefix before it.
        throw;
    } catch (const std::exception& e) {
        // libpq's message names the host and database, never the password of the URI.
        throw StorageError(std::string("the backend's PostgreSQL database cannot be used: ") + e.what());
    }
}

// Defined here because the header only declares Session, and unique_ptr needs the whole type to
// delete it.
PgStore::~PgStore() = default;

// Makes the tables and checks their version in one transaction, so a failure halfway leaves the
// database as it was.
void PgStore::createSchema() {
    pqxx::work work(session_->connection);
    // Two processes starting together on an empty database would otherwise make the same tables at
    // the same moment, which PostgreSQL can reject even with IF NOT EXISTS. The second waits here
    // and then finds them made.
    work.exec_params("SELECT pg_advisory_xact_lock($1)", writerLock);
    for (const char* statement : schema) work.exec(statement);
    const auto version = work.exec_params("SELECT value FROM meta WHERE key = $1", std::string("schemaVersion"));
    // No version row means the tables are new: they get this program's version. A stored version
    // that differs, older or newer, ends in the exception below before the commit, so nothing made
    // above stays.
    if (version.empty()) {
        work.exec_params("INSERT INTO meta(key, value) VALUES($1, $2)", std::string("schemaVersion"),
                         std::to_string(schemaVersion));
    } else if (version[0][0].as<std::string>() != std::to_string(schemaVersion)) {
        throw StorageError("the backend's PostgreSQL tables are of schema version " +
                           version[0][0].as<std::string>() + ", not " + std::to_string(schemaVersion) +
                           "; the server stops and leaves them as they are");
    }
    work.commit();
}

// Opens the request's transaction and waits for the writers' lock. Calling it again while one is
// open does nothing, which lets commit() and writeAlone() call it whether or not the caller did.
void PgStore::begin() {
    if (session_->work) return;
    try {
        openTransaction();
    } catch (const std::exception& e) {
        // With the connection still open the failure has another cause, which connecting again
        // would not cure.
        if (session_->connection.is_open()) throw;
        // The database restarted or dropped this connection: one new one, or the request is refused.
        logging::warn(std::string("embedded backend: the PostgreSQL connection was lost (") + e.what() +
                      "); connecting again");
        // The new session is built completely before it replaces the old one, so session_ is never
        // null, even when connecting fails.
        std::unique_ptr<Session> fresh;
        try {
            fresh = std::make_unique<Session>(uri_);
        } catch (const std::exception& again) {
            // The lost one stays, to be tried again by the next transaction.
            throw StorageError(std::string("the backend's PostgreSQL database cannot be reached: ") + again.what());
        }
        session_ = std::move(fresh);
        // Tried once only: if this fails as well, its exception goes to the caller.
        openTransaction();
    }
}

// Leaves either a transaction that holds the lock or none at all. The lock belongs to the
// transaction, so PostgreSQL frees it at commit, at rollback or when the connection ends; there is
// no unlock call to forget.
void PgStore::openTransaction() {
    auto& work = session_->work;
    work.emplace(session_->connection);
    try {
        work->exec_params("SELECT pg_advisory_xact_lock($1)", writerLock);
    } catch (...) {
        // A transaction left here without its lock would make the next begin() return at once, and
        // that request would write unserialised.
        work.reset();
        throw;
    }
}

// Destroying an uncommitted transaction aborts it and so frees the writers' lock. With none open
// this does nothing.
void PgStore::rollback() { session_->work.reset(); }

// Ends the request. The changes are written in list order, then the applied row, then the pushes,
// and they become visible to other processes together at the commit. The pushes get their numbers
// in the caller's vector, and those numbers count only once this has returned: after an exception
// the database has forgotten them.
void PgStore::commit(const std::vector<RowChange>& changes, const AppliedRequest* applied,
                     std::vector<OutboxPush>* pushes) {
    auto& work = session_->work;
    // Nothing to write: an open transaction is still committed, not aborted, so rows that
    // setAside() moved while the request was reading stay moved, and the lock is freed.
    if (changes.empty() && applied == nullptr && (pushes == nullptr || pushes->empty())) {
        if (work) work->commit();
        work.reset();
        return;
    }
    try {
        begin();
        for (const auto& change : changes) write(change);
        if (applied != nullptr) putApplied(*applied);
        if (pushes != nullptr) putPushes(*pushes);
        work->commit();
    } catch (...) {
        work.reset();  // aborts: nothing of it is written
        throw;
    }
    work.reset();
}

// Applies one change inside the open transaction. With a key it concerns one entry, and without a
// value that entry is deleted; without a key it concerns the section as a whole.
void PgStore::write(const RowChange& change) {
    auto& work = *session_->work;
    if (change.key) {
        const std::string& key = *change.key;
        if (change.section == accountsSection) {
            if (!change.value) {
                work.exec_params("DELETE FROM accounts WHERE login_name = $1", key);
                return;
            }
            // The user id is copied from the record into an indexed column for loginNameOf(). A
            // record {"userId":"u1"} stores u1; one without that field, or with a number in it,
            // stores NULL and is not found by user id.
            const auto userId = change.value->find("userId");
            const bool hasUser = userId != change.value->end() && userId->is_string();
            const std::string sql =
                "INSERT INTO accounts(login_name, user_id, record) VALUES($1, $2, $3) "
                "ON CONFLICT(login_name) DO UPDATE SET user_id = excluded.user_id, record = excluded.record";
            if (hasUser) {
                work.exec_params(sql, key, userId->get<std::string>(), dump(*change.value));
            } else {
                // A null pointer is sent as SQL NULL, not as an empty string.
                work.exec_params(sql, key, nullptr, dump(*change.value));
            }
            return;
        }
        if (!change.value) {
            work.exec_params("DELETE FROM section_entries WHERE section = $1 AND key = $2", change.section, key);
            return;
        }
        work.exec_params(
            "INSERT INTO section_entries(section, key, value) VALUES($1, $2, $3) "
            "ON CONFLICT(section, key) DO UPDATE SET value = excluded.value",
            change.section, key, dump(*change.value));
        return;
    }
    // A change of the whole section first removes its entries, so old ones cannot survive beside
    // the new value. Keyed changes for the same section must therefore come later in the list, or
    // they are wiped here.
    if (change.section == accountsSection) {
        work.exec("DELETE FROM accounts");
    } else {
        work.exec_params("DELETE FROM section_entries WHERE section = $1", change.section);
    }
    // An object is stored only as the marker "{}", and its entries come as keyed changes. A whole
    // value of {"a":1} thus leaves "{}" and no entry a. Other values, such as a number or an
    // array, are stored in full.
    if (change.value && !typedSection(change.section)) {
        work.exec_params(
            "INSERT INTO section_values(section, value) VALUES($1, $2) "
            "ON CONFLICT(section) DO UPDATE SET value = excluded.value",
            change.section, change.value->is_object() ? std::string("{}") : dump(*change.value));
    } else {
        work.exec_params("DELETE FROM section_values WHERE section = $1", change.section);
    }
}

// The applied row goes in with the request's effect. Its sequence follows the highest of every
// process (numbers handed out by one process alone would collide); each sender's latest requests are
// remembered, and none older than the last rememberedRequests of all.
void PgStore::putApplied(const AppliedRequest& applied) {
    auto& work = *session_->work;
    // The number is the larger of the caller's and the highest stored plus one: with 40 offered
    // and 57 stored the row gets 58. Reading the maximum inside the insert is sound because the
    // writers' lock is held. An id that exists already has its row replaced and moves to the new
    // number.
    const std::string sql =
        "INSERT INTO applied_requests(request_id, sequence, count, answer, session, sender, digest) "
        "VALUES($1, GREATEST($2, (SELECT coalesce(max(sequence), 0) + 1 FROM applied_requests)), $3, $4, $5, $6, $7) "
        "ON CONFLICT(request_id) DO UPDATE SET sequence = excluded.sequence, count = excluded.count, "
        "answer = excluded.answer, session = excluded.session, sender = excluded.sender, digest = excluded.digest "
        "RETURNING sequence";
    // A request without a session stores NULL; the two calls differ only in the type of that
    // argument.
    const auto inserted =
        applied.session ? work.exec_params(sql, applied.id, applied.sequence, applied.count, dump(applied.answer),
                                           *applied.session, applied.sender, applied.digest)
                        : work.exec_params(sql, applied.id, applied.sequence, applied.count, dump(applied.answer),
                                           nullptr, applied.sender, applied.digest);
    const auto sequence = inserted[0][0].as<std::int64_t>();
    // OFFSET skips the sender's newest 256 rows and finds the next one. With rows 1 to 257 that is
    // row 1, so 1 is deleted and 256 stay. With 256 or fewer the subquery gives NULL, the
    // comparison is not true, and nothing goes.
    work.exec_params(
        "DELETE FROM applied_requests WHERE sender = $1 AND sequence <= (SELECT sequence FROM applied_requests "
        "WHERE sender = $1 ORDER BY sequence DESC LIMIT 1 OFFSET $2)",
        applied.sender, rememberedPerSender);
    // This limit is over all senders and counts by number: after 100001 only number 1 and below
    // go. While the numbers are still below the limit the bound is zero or negative and matches
    // nothing.
    work.exec_params("DELETE FROM applied_requests WHERE sequence <= $1", sequence - rememberedRequests);
}

// Numbers each push after its player's last one and keeps the newest keptPushes of each player.
void PgStore::putPushes(std::vector<OutboxPush>& pushes) {
    auto& work = *session_->work;
    std::size_t dropped = 0;
    for (auto& push : pushes) {
        // A player's first push gets 1, later ones the last number plus one. The counter is a row
        // of its own, so numbers are not used again after the outbox is emptied, and a rolled back
        // request leaves no gap as a PostgreSQL sequence would.
        push.sequence = work.exec_params(
                                "INSERT INTO push_numbers(player, last) VALUES($1, 1) ON CONFLICT(player) DO UPDATE "
                                "SET last = push_numbers.last + 1 RETURNING last",
                                push.player)[0][0]
                            .as<std::int64_t>();
        work.exec_params("INSERT INTO outbox(player, sequence, kind, body) VALUES($1, $2, $3, $4)", push.player,
                         push.sequence, push.kind, dump(push.body));
        // Once the number exceeds keptPushes, what lies at least that far behind is deleted. The
        // push numbered keptPushes + 1 removes number 1, if it was not acknowledged before.
        if (push.sequence > Store::keptPushes) {
            dropped += work.exec_params("DELETE FROM outbox WHERE player = $1 AND sequence <= $2", push.player,
                                        push.sequence - Store::keptPushes)
                           .affected_rows();
        }
    }
    if (dropped > 0) {
        logging::warn("embedded backend: " + std::to_string(dropped) +
                      " unacknowledged pushes were dropped, the oldest of players with more than " +
                      std::to_string(Store::keptPushes) + " waiting");
    }
}

// Inside a request the write joins its transaction and shares its fate, so it is undone if the
// request rolls back. Otherwise it gets a transaction of its own through begin(), with the
// writers' lock, committed before this returns.
template <typename Write>
void PgStore::writeAlone(const Write& write) {
    if (session_->work) {
        write(*session_->work);
        return;
    }
    begin();
    try {
        write(*session_->work);
        session_->work->commit();
    } catch (...) {
        session_->work.reset();
        throw;
    }
    session_->work.reset();
}

// Gives the player's waiting pushes with numbers above `after`, oldest first, and deletes none of
// them; acknowledge() does that. A damaged push is left out, so the numbers returned can have a
// gap.
std::vector<OutboxPush> PgStore::pushesAfter(const std::string& player, std::int64_t after) {
    std::vector<OutboxPush> pushes;
    std::vector<std::pair<std::int64_t, std::string>> bad;
    {
        // Damaged rows are only collected while this is alive, since writeAlone() below may have
        // to open a transaction on the same connection.
        Reading reading(*this);
        for (const auto& row : reading.exec(
                 "SELECT sequence, kind, body FROM outbox WHERE player = $1 AND sequence > $2 ORDER BY sequence", player,
                 after)) {
            const auto sequence = row[0].as<std::int64_t>();
            const auto text = row[2].as<std::string>();
            auto body = parse(text);
            if (!body || !body->is_object()) {
                bad.emplace_back(sequence, text);
                continue;
            }
            pushes.push_back({player, sequence, row[1].as<std::string>(), std::move(*body)});
        }
    }
    for (const auto& entry : bad) {
        const std::int64_t sequence = entry.first;  // a plain name: clang 14 captures no structured binding
        const std::string& text = entry.second;
        // Copy and deletion share a transaction, so the push is neither lost nor kept twice. The
        // key joins player and number, as in "p1/7".
        writeAlone([&](pqxx::transaction_base& work) {
            work.exec_params("INSERT INTO set_aside(origin, key, value, reason) VALUES($1, $2, $3, $4)",
                             std::string("outbox"), player + "/" + std::to_string(sequence), text,
                             std::string("not a JSON object"));
            work.exec_params("DELETE FROM outbox WHERE player = $1 AND sequence = $2", player, sequence);
        });
        logging::error("embedded backend: kept push " + std::to_string(sequence) +
                       " of a player is damaged (its body is not a JSON object); set aside in the database");
    }
    return pushes;
}

// The last number handed out, whether or not that push is still waiting; 0 for a player who never
// had one.
std::int64_t PgStore::lastPush(const std::string& player) {
    Reading reading(*this);
    const auto rows = reading.exec("SELECT last FROM push_numbers WHERE player = $1", player);
    return rows.empty() ? 0 : rows[0][0].as<std::int64_t>();
}

// Each pair confirms everything up to its number: 5 deletes 1 to 5. A repeated or late
// acknowledgement finds nothing to delete. An empty list returns early and so does not wait for
// the lock.
void PgStore::acknowledge(const std::vector<std::pair<std::string, std::int64_t>>& upTo) {
    if (upTo.empty()) return;
    writeAlone([&](pqxx::transaction_base& work) {
        for (const auto& [player, sequence] : upTo) {
            work.exec_params("DELETE FROM outbox WHERE player = $1 AND sequence <= $2", player, sequence);
        }
    });
}

// Storing a known hash again replaces its player and expiry, so this also serves to extend a
// session.
void PgStore::putSession(const SessionRecord& session) {
    writeAlone([&](pqxx::transaction_base& work) {
        work.exec_params(
            "INSERT INTO sessions(hash, player, expires) VALUES($1, $2, $3) ON CONFLICT(hash) DO UPDATE "
            "SET player = excluded.player, expires = excluded.expires",
            session.hash, session.player, session.expires);
    });
}

// A session whose expiry equals `now` has already ended, the same boundary that
// removeExpiredSessions() uses. Expired rows are thus refused before they are deleted.
std::optional<SessionRecord> PgStore::session(const std::string& hash, std::int64_t now) {
    Reading reading(*this);
    const auto rows = reading.exec("SELECT player, expires FROM sessions WHERE hash = $1 AND expires > $2", hash, now);
    if (rows.empty()) return std::nullopt;
    return SessionRecord{hash, rows[0][0].as<std::string>(), rows[0][1].as<std::int64_t>()};
}

void PgStore::removeSession(const std::string& hash) {
    writeAlone([&](pqxx::transaction_base& work) {
        // The deleted row tells whose session it was; an unknown hash changes nothing.
        const auto rows = work.exec_params("DELETE FROM sessions WHERE hash = $1 RETURNING player", hash);
        if (rows.empty()) return;
        // Waiting pushes go only with the player's last session. The deletion above is already
        // visible to this statement, so the removed session does not count. The player's counter
        // in push_numbers stays.
        work.exec_params(
            "DELETE FROM outbox WHERE player = $1 AND NOT EXISTS (SELECT 1 FROM sessions WHERE player = $1)",
            rows[0][0].as<std::string>());
    });
}

void PgStore::removeExpiredSessions(std::int64_t now) {
    writeAlone([&](pqxx::transaction_base& work) {
        work.exec_params("DELETE FROM sessions WHERE expires <= $1", now);
        // Clears the outbox of each player without a session left. NOT IN would match nothing if
        // the subquery held a NULL, so this relies on sessions.player being NOT NULL.
        work.exec("DELETE FROM outbox WHERE player NOT IN (SELECT player FROM sessions)");
    });
}

// Moves a damaged row out of its table, so later reads no longer meet it, and keeps its text for
// inspection.
void PgStore::setAside(const std::string& origin, const std::string& key, const std::string& value,
                       const std::string& reason) {
    logging::error("embedded backend: a damaged row of " + origin + " (\"" + key + "\"): " + reason +
                   "; kept aside in the database");
    // Inside a request both statements belong to its transaction and are undone by a rollback.
    // Outside one each takes effect alone, and the copy comes first, so a failure between them
    // leaves the row in both places and not in neither.
    Reading reading(*this);
    reading.exec("INSERT INTO set_aside(origin, key, value, reason) VALUES($1, $2, $3, $4)", origin, key, value,
                 reason);
    if (origin == accountsSection) {
        reading.exec("DELETE FROM accounts WHERE login_name = $1", key);
    } else if (origin == "applied_requests") {
        reading.exec("DELETE FROM applied_requests WHERE request_id = $1", key);
    } else {
        reading.exec("DELETE FROM section_entries WHERE section = $1 AND key = $2", origin, key);
    }
}

std::optional<nlohmann::json> PgStore::row(const std::string& section, const std::string& key) {
    Reading reading(*this);
    const auto rows =
        section == accountsSection
            ? reading.exec("SELECT record FROM accounts WHERE login_name = $1", key)
            : reading.exec("SELECT value FROM section_entries WHERE section = $1 AND key = $2", section, key);
    if (rows.empty()) return std::nullopt;
    const auto text = rows[0][0].as<std::string>();
    auto value = parse(text);
    if (!value || (typedSection(section) && !value->is_object())) {
        setAside(section, key, text, typedSection(section) ? "the record is not a JSON object" : "not JSON");
        return std::nullopt;
    }
    return value;
}

// Builds the section from its own value and its entries. The result is null when neither exists.
nlohmann::json PgStore::section(const std::string& name) {
    struct Bad {
        std::string key;
        std::string value;
    };
    std::vector<Bad> bad;
    nlohmann::json section;
    {
        Reading reading(*this);
        if (typedSection(name)) {
            // Typed sections start as an empty object, so one without rows comes back as {} and
            // not as null.
            section = nlohmann::json::object();
        } else {
            const auto value = reading.exec("SELECT value FROM section_values WHERE section = $1", name);
            if (!value.empty()) {
                const auto text = value[0][0].as<std::string>();
                if (auto parsed = parse(text)) section = std::move(*parsed);
            }
        }
        const auto rows = name == accountsSection
                              ? reading.exec("SELECT login_name, record FROM accounts")
                              : reading.exec("SELECT key, value FROM section_entries WHERE section = $1", name);
        for (const auto& row : rows) {
            const auto key = row[0].as<std::string>();
            const auto text = row[1].as<std::string>();
            auto value = parse(text);
            // Entries written by key alone have no section_values row, so the first one turns the
            // null into an object.
            if (section.is_null()) section = nlohmann::json::object();
            // When the section's own value is, say, a number, it cannot hold entries, and rows
            // found beside it count as damaged however well they parse.
            if (!value || !section.is_object() || (typedSection(name) && !value->is_object())) {
                bad.push_back({key, text});
                continue;
            }
            section[key] = std::move(*value);
        }
    }
    // Done after the Reading above has ended, because setAside() makes its own.
    for (const auto& row : bad) setAside(name, row.key, row.value, "not a JSON entry of an object section");
    return section;
}

// The typed sections are listed even when empty. UNION removes the duplicates of sections that
// have both a value and entries, and typed names found in the tables are skipped so that they do
// not appear twice.
std::vector<std::string> PgStore::sections() {
    std::vector<std::string> names = {accountsSection, "players"};
    Reading reading(*this);
    for (const auto& row :
         reading.exec("SELECT section FROM section_values UNION SELECT section FROM section_entries ORDER BY 1")) {
        auto name = row[0].as<std::string>();
        if (!typedSection(name)) names.push_back(std::move(name));
    }
    return names;
}

// Looks up a request by its id to answer a repeat. Only a lookup made after begin() is protected
// from another process applying the same id before this one commits.
std::optional<AppliedRequest> PgStore::applied(const std::string& id) {
    std::optional<AppliedRequest> applied;
    std::string text;
    {
        Reading reading(*this);
        const auto rows = reading.exec(
            "SELECT request_id, sequence, count, answer, session, sender, digest FROM applied_requests "
            "WHERE request_id = $1",
            id);
        if (rows.empty()) return std::nullopt;
        const auto& row = rows[0];
        applied.emplace();
        applied->id = row[0].as<std::string>();
        applied->sequence = row[1].as<std::int64_t>();
        applied->count = row[2].as<int>();
        text = row[3].as<std::string>();
        if (!row[4].is_null()) applied->session = row[4].as<std::string>();
        applied->sender = row[5].as<std::string>();
        applied->digest = row[6].as<std::string>();
    }
    auto answer = parse(text);
    if (!answer || !answer->is_object()) {
        // With the row set aside the caller gets the same answer as for an id never seen.
        setAside("applied_requests", id, text, "the answer is not a JSON object");
        return std::nullopt;
    }
    applied->answer = std::move(*answer);
    return applied;
}

// 0 when no request is stored. The pruning in putApplied() keeps the newest row, so the highest
// number survives it.
std::int64_t PgStore::lastSequence() {
    Reading reading(*this);
    return reading.exec("SELECT coalesce(max(sequence), 0) FROM applied_requests")[0][0].as<std::int64_t>();
}

// The user_id column is not unique; the ordering makes the answer the same each time if several
// accounts share an id.
std::optional<std::string> PgStore::loginNameOf(const std::string& userId) {
    Reading reading(*this);
    const auto rows =
        reading.exec("SELECT login_name FROM accounts WHERE user_id = $1 ORDER BY login_name LIMIT 1", userId);
    if (rows.empty()) return std::nullopt;
    return rows[0][0].as<std::string>();
}

std::int64_t PgStore::setAsideCount() {
    Reading reading(*this);
    return reading.exec("SELECT count(*) FROM set_aside")[0][0].as<std::int64_t>();
}

}  // namespace localbackend
