/*
 * Keeps the backend's state, applied requests, waiting pushes and sessions in one SQLite file.
 * Opening checks the file and its log, sets damaged ones aside, creates or migrates the schema,
 * and then imports an older JSON state once. Rows that fail their check when read are moved to
 * set_aside and read as missing. begin() opens a transaction that later reads and commit() share;
 * commit() writes changes, the applied request and its pushes together or not at all, and smaller
 * writes join that transaction or use their own. Commits gather in the write-ahead log until
 * checkpoint() moves them to the main file.
 */
#include "localbackend/StateStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <string_view>
#include <tuple>

#include "engine/SafeFile.h"
#include "localbackend/JsonFile.h"
#include "localbackend/StateDiff.h"
#include "log/Log.h"

namespace localbackend {
namespace {

// One table of the schema. `since` tells damage() which tables a file of an older version should
// hold, and migrate() which ones it still has to create.
struct TableSql {
    const char* name;
    const char* sql;
    int since;  // the schema version that added it
};

// The schema, compared word for word with what a file holds.
constexpr TableSql tables[] = {
    {"accounts",
     "CREATE TABLE accounts(login_name TEXT PRIMARY KEY, user_id TEXT, display_name TEXT, password_hash TEXT, "
     "player_type TEXT, push_registration_id TEXT, device_os TEXT, signed_in_before INTEGER, extra TEXT NOT NULL) "
     "STRICT",
     1},
    {"applied_requests",
     "CREATE TABLE applied_requests(request_id TEXT PRIMARY KEY, sequence INTEGER NOT NULL UNIQUE, "
     "count INTEGER NOT NULL, answer TEXT NOT NULL, session TEXT, sender TEXT NOT NULL, digest TEXT NOT NULL) "
     "STRICT",
     1},
    {"meta", "CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL) STRICT", 1},
    {"outbox",
     "CREATE TABLE outbox(player TEXT NOT NULL, sequence INTEGER NOT NULL, kind TEXT NOT NULL, body TEXT NOT NULL, "
     "PRIMARY KEY(player, sequence)) STRICT",
     3},
    {"players", "CREATE TABLE players(player_id TEXT PRIMARY KEY, record TEXT NOT NULL) STRICT", 1},
    {"push_numbers", "CREATE TABLE push_numbers(player TEXT PRIMARY KEY, last INTEGER NOT NULL) STRICT", 3},
    {"section_entries",
     "CREATE TABLE section_entries(section TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, "
     "PRIMARY KEY(section, key)) STRICT",
     1},
    {"section_values", "CREATE TABLE section_values(section TEXT PRIMARY KEY, value TEXT NOT NULL) STRICT", 1},
    {"sessions",
     "CREATE TABLE sessions(hash TEXT PRIMARY KEY, player TEXT NOT NULL, expires INTEGER NOT NULL) STRICT", 3},
    {"set_aside",
     "CREATE TABLE set_aside(id INTEGER PRIMARY KEY, origin TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, "
     "reason TEXT NOT NULL) STRICT",
     1},
};

// Version 1 differs in one table: its applied requests carry neither sender nor digest.
constexpr const char* appliedRequestsVersion1 =
    "CREATE TABLE applied_requests(request_id TEXT PRIMARY KEY, sequence INTEGER NOT NULL UNIQUE, "
    "count INTEGER NOT NULL, answer TEXT NOT NULL, session TEXT) STRICT";

constexpr const char* accountsSection = "accounts";
constexpr const char* playersSection = "players";
// A key in meta, written in the same transaction as the import, so its presence shows that the
// import was committed as a whole.
constexpr const char* importedMarker = "olderStateImported";

// The account fields with columns of their own, in column order after login_name.
struct AccountField {
    const char* key;
    bool flag;  // an INTEGER 0/1 column; else TEXT
};
// putAccount and decodeAccount walk this list with a running column number, so its order must
// match accountColumns and the INSERT. userId, for example, is parameter 2 when written (counted
// from 1) and column 1 when read (counted from 0).
constexpr AccountField accountFields[] = {{"userId", false},       {"displayName", false},
                                          {"passwordHash", false}, {"playerType", false},
                                          {"pushRegistrationId", false}, {"deviceOS", false},
                                          {"signedInBefore", true}};

using statediff::typedSection;

// Gives compact text on one line. Invalid UTF-8 turns into the replacement character; with the
// default handler dump() would throw and one bad string would block a commit.
std::string dump(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Parses without exceptions. Text that is not JSON gives none, while the text null is valid JSON
// and gives a value holding null.
std::optional<nlohmann::json> parse(const std::string& text) {
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

// Writes changes and other rows within the caller's transaction.
class Writer {
public:
    explicit Writer(sqlite::Database& db) : db_(db) {}

    // A change with a key touches one row. A change without one stands for the section itself and
    // clears its entry rows first, so entries written earlier in the same batch would be lost. The
    // typed sections do not arrive here without a key from statediff.
    void write(const RowChange& change) {
        if (change.key) {
            writeEntry(change.section, *change.key, change.value);
            return;
        }
        db_.cached("DELETE FROM section_entries WHERE section = ?1").bind(1, change.section).run();
        if (change.value) {
            // An object section is stored as the marker {}, and its entries come as keyed changes;
            // another kind of value is stored whole. The section {"a":1} ends up as {} in
            // section_values and a = 1 in section_entries.
            const std::string text = change.value->is_object() ? std::string("{}") : dump(*change.value);
            db_.cached("INSERT OR REPLACE INTO section_values(section, value) VALUES(?1, ?2)")
                .bind(1, change.section)
                .bind(2, text)
                .run();
        } else {
            db_.cached("DELETE FROM section_values WHERE section = ?1").bind(1, change.section).run();
        }
    }

    // Replaces a row with the same id and, since sequence is UNIQUE too, a row with the same
    // sequence. A new request therefore needs a sequence that is not yet in use.
    void putApplied(const AppliedRequest& applied) {
        auto& statement = db_.cached(
            "INSERT OR REPLACE INTO applied_requests(request_id, sequence, count, answer, session, sender, digest) "
            "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        statement.bind(1, applied.id).bind(2, applied.sequence).bind(3, std::int64_t{applied.count});
        statement.bind(4, dump(applied.answer));
        if (applied.session) {
            statement.bind(5, *applied.session);
        } else {
            // A request without a session is stored as NULL, which applied() reads back as none
            // and not as an empty string.
            statement.bindNull(5);
        }
        statement.bind(6, applied.sender).bind(7, applied.digest);
        statement.run();
    }

    // Each sender's latest requests are remembered (its repeats come within a reconnect or a restart),
    // and none older than the last `everyone` requests of all senders.
    void forgetOlder(const AppliedRequest& applied, std::int64_t perSender, std::int64_t everyone) {
        // The subquery finds the newest row that is one too many. With perSender 2 and a sender's
        // sequences 3, 5 and 8, the offset skips 8 and 5 and yields 3, so rows up to 3 go. With
        // too few rows it yields NULL, the comparison is not true and nothing is deleted.
        db_.cached(
               "DELETE FROM applied_requests WHERE sender = ?1 AND sequence <= (SELECT sequence FROM applied_requests "
               "WHERE sender = ?1 ORDER BY sequence DESC LIMIT 1 OFFSET ?2)")
            .bind(1, applied.sender)
            .bind(2, perSender)
            .run();
        // With sequence 1000 and everyone 300, rows up to 700 go whoever sent them, and 701 to
        // 1000 may stay.
        db_.cached("DELETE FROM applied_requests WHERE sequence <= ?1").bind(1, applied.sequence - everyone).run();
    }

    // Numbers each push after its player's last one and keeps the newest keptPushes of each player.
    void putPushes(std::vector<OutboxPush>& pushes) {
        int dropped = 0;
        for (auto& push : pushes) {
            // The last number comes from push_numbers and not from the outbox, whose rows vanish
            // once acknowledged. Numbering therefore goes on after the outbox has been emptied.
            auto& last = db_.cached("SELECT last FROM push_numbers WHERE player = ?1");
            last.bind(1, push.player);
            // A player without a row gets 0 + 1 = 1. The number is also written into the caller's
            // push, so the caller learns it.
            push.sequence = (last.step() ? last.integer(0) : 0) + 1;
            last.reset();
            db_.cached("INSERT OR REPLACE INTO push_numbers(player, last) VALUES(?1, ?2)")
                .bind(1, push.player)
                .bind(2, push.sequence)
                .run();
            db_.cached("INSERT INTO outbox(player, sequence, kind, body) VALUES(?1, ?2, ?3, ?4)")
                .bind(1, push.player)
                .bind(2, push.sequence)
                .bind(3, push.kind)
                .bind(4, dump(push.body))
                .run();
            // With a limit of 10, push 12 removes numbers up to 2 and leaves 3 to 12. While the
            // number is within the limit there is nothing to drop. changes() has to be read right
            // after the delete, because it reports on the latest statement.
            if (push.sequence > Store::keptPushes) {
                db_.cached("DELETE FROM outbox WHERE player = ?1 AND sequence <= ?2")
                    .bind(1, push.player)
                    .bind(2, push.sequence - Store::keptPushes)
                    .run();
                dropped += db_.changes();
            }
        }
        if (dropped > 0) {
            logging::warn("embedded backend: " + std::to_string(dropped) +
                          " unacknowledged pushes were dropped, the oldest of players with more than " +
                          std::to_string(Store::keptPushes) + " waiting");
        }
    }

    // The table has no unique constraint on origin and key: a key set aside twice keeps both
    // copies, each under its own id.
    void setAside(const std::string& origin, const std::string& key, const std::string& value,
                  const std::string& reason) {
        db_.cached("INSERT INTO set_aside(origin, key, value, reason) VALUES(?1, ?2, ?3, ?4)")
            .bind(1, origin)
            .bind(2, key)
            .bind(3, value)
            .bind(4, reason)
            .run();
    }

    void setMeta(const std::string& key, const std::string& value) {
        db_.cached("INSERT OR REPLACE INTO meta(key, value) VALUES(?1, ?2)").bind(1, key).bind(2, value).run();
    }

private:
    // Routes by section name: accounts and players have tables of their own, other sections share
    // section_entries. A missing value deletes the row, and deleting a row that does not exist
    // changes nothing.
    void writeEntry(const std::string& section, const std::string& key, const std::optional<nlohmann::json>& value) {
        if (section == accountsSection) {
            if (!value) {
                db_.cached("DELETE FROM accounts WHERE login_name = ?1").bind(1, key).run();
                return;
            }
            putAccount(key, *value);
        } else if (section == playersSection) {
            if (!value) {
                db_.cached("DELETE FROM players WHERE player_id = ?1").bind(1, key).run();
                return;
            }
            db_.cached("INSERT OR REPLACE INTO players(player_id, record) VALUES(?1, ?2)")
                .bind(1, key)
                .bind(2, dump(*value))
                .run();
        } else if (!value) {
            db_.cached("DELETE FROM section_entries WHERE section = ?1 AND key = ?2").bind(1, section).bind(2, key).run();
        } else {
            db_.cached("INSERT OR REPLACE INTO section_entries(section, key, value) VALUES(?1, ?2, ?3)")
                .bind(1, section)
                .bind(2, key)
                .bind(3, dump(*value))
                .run();
        }
    }

    // The fixed fields go to their columns when they have their type; everything else to "extra".
    void putAccount(const std::string& loginName, const nlohmann::json& account) {
        auto& statement = db_.cached(
            "INSERT OR REPLACE INTO accounts(login_name, user_id, display_name, password_hash, player_type, "
            "push_registration_id, device_os, signed_in_before, extra) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
        statement.bind(1, loginName);
        // Starts as a full copy and loses each field that fits its column, so it ends with what
        // the columns cannot hold. A userId of 7 is not a string: its column gets NULL and the 7
        // stays in extra, from where decodeAccount restores it.
        nlohmann::json extra = account;
        int column = 2;
        for (const auto& field : accountFields) {
            const auto it = account.find(field.key);
            if (it != account.end() && field.flag && it->is_boolean()) {
                statement.bind(column, std::int64_t{it->get<bool>() ? 1 : 0});
                extra.erase(field.key);
            } else if (it != account.end() && !field.flag && it->is_string()) {
                statement.bind(column, it->get_ref<const std::string&>());
                extra.erase(field.key);
            } else {
                statement.bindNull(column);
            }
            ++column;
        }
        // After the seven fields `column` has gone from 2 to 9, the parameter of extra.
        statement.bind(column, dump(extra));
        statement.run();
    }

    sqlite::Database& db_;
};

// Why `path`, which exists, cannot be opened for reading; none when it can (or is missing).
std::optional<std::string> unreadable(const std::filesystem::path& path) {
    // O_NOFOLLOW makes a symbolic link fail with ELOOP, and O_NONBLOCK keeps the call from waiting
    // on a named pipe without a writer. The type is then read from the open descriptor, so it
    // belongs to the very file that was opened.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        return std::string(errno == ELOOP ? "it is a symbolic link" : std::strerror(errno));
    }
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    ::close(fd);
    if (!regular) return std::string(S_ISDIR(info.st_mode) ? "Is a directory" : "not a regular file");
    return std::nullopt;
}

// Makes the database file (mode 0600) before SQLite does, since SQLite gives a new file, its log and
// its shared-memory file the mode of the database file; restricts the files of an older run likewise.
void keepPrivate(const std::filesystem::path& path) {
    // O_EXCL makes this either create the file or fail. The failure for an existing file is
    // expected; its content stays untouched and its mode is dealt with below.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0) ::close(fd);
    for (const char* side : {"", "-wal", "-shm"}) {
        std::string why;
        // A mode that cannot be changed is logged and does not stop the backend.
        if (!engine::restrictToOwner(path.string() + side, &why)) {
            logging::warn("the embedded backend's " + path.filename().string() + side + " stays as it is: " + why);
        }
    }
}

// Builds the number byte by byte, so the result does not depend on the machine's byte order: the
// bytes 00 2d e2 18 give 3007000.
std::uint32_t bigEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// Why the write-ahead log at `path` cannot be replayed; none when it is missing, empty or starts with a
// sound header (magic, format version and the header's own checksum, as SQLite writes them).
std::optional<std::string> damagedLog(const std::filesystem::path& path) {
    // A missing log passes this test; file_size() then reports an error, and the result is none.
    if (auto reason = unreadable(path)) return reason;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size == 0) return std::nullopt;
    constexpr std::size_t headerSize = 32;
    if (size < headerSize) return std::string("shorter than its header");
    unsigned char header[headerSize] = {};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::string(std::strerror(errno));
    const auto got = ::read(fd, header, headerSize);
    ::close(fd);
    if (got != static_cast<ssize_t>(headerSize)) return std::string("its header cannot be read");
    const std::uint32_t magic = bigEndian(header);
    // The lowest bit is masked out because both of its values are valid: it names the byte order
    // of the words under the checksum.
    if ((magic & ~1u) != 0x377f0682u) return std::string("it has no log header");
    if (bigEndian(header + 4) != 3007000u) return std::string("a log of another format");
    // The checksum runs over 32-bit words in the byte order the magic names.
    const bool bigEndianWords = (magic & 1u) != 0;
    std::uint32_t s0 = 0;
    std::uint32_t s1 = 0;
    // Runs over the first 24 bytes, three pairs of words; the last 8 bytes hold the expected sums.
    // Each sum feeds the other, and unsigned overflow wraps as the checksum requires. A first pair
    // of 1 and 2 gives s0 = 0 + 1 + 0 = 1 and then s1 = 0 + 2 + 1 = 3, so the two additions cannot
    // change places.
    for (std::size_t i = 0; i < 24; i += 8) {
        std::uint32_t x0 = bigEndian(header + i);
        std::uint32_t x1 = bigEndian(header + i + 4);
        // bigEndian() has read the words as big-endian, so the words of a little-endian log are
        // swapped back here. The stored sums are read as big-endian in both cases.
        if (!bigEndianWords) {
            x0 = __builtin_bswap32(x0);
            x1 = __builtin_bswap32(x1);
        }
        s0 += x0 + s1;
        s1 += x1 + s0;
    }
    if (s0 != bigEndian(header + 24) || s1 != bigEndian(header + 28)) return std::string("its header fails its checksum");
    return std::nullopt;
}

// SQLite's result codes that mean the file's content is not a sound database.
bool meansDamage(int code) { return code == 11 /* SQLITE_CORRUPT */ || code == 26 /* SQLITE_NOTADB */; }

// Renames a file within its folder, trying the plain suffix first and then -2, -3 and so on: with
// x.damaged present, x becomes x.damaged-2. An empty result means that the rename failed and the
// file is still in its place.
std::filesystem::path keepAs(const std::filesystem::path& path, const std::string& suffix) {
    std::error_code ec;
    std::filesystem::path target = path.string() + suffix;
    for (int n = 2; std::filesystem::exists(target, ec) && n < 1000; ++n) target = path.string() + suffix + "-" + std::to_string(n);
    std::filesystem::rename(path, target, ec);
    return ec ? std::filesystem::path() : target;
}

}  // namespace

// The folder is prepared before the database file is made in it, and the import needs an open
// database. A problem with the folder is logged here; whether the backend can go on is decided by
// open().
StateStore::StateStore(const std::filesystem::path& folder) : path_(folder / fileName) {
    std::string why;
    if (!engine::ensurePrivateFolder(folder, &why)) logging::error("the embedded backend's folder: " + why);
    open();
    importOlderState(folder);
}

// The reset rolls back an unfinished transaction. It comes first because a checkpoint cannot run
// inside the connection's own write transaction.
StateStore::~StateStore() {
    transaction_.reset();
    if (db_) checkpoint();  // what the log holds goes to the main file before the process ends
}

// The order of the steps matters. Unreadable files are found before open() creates or moves
// anything, the log is judged before SQLite opens it, and the content is checked last. A file that
// cannot be used stops the backend with StorageError, while damaged content is set aside and
// replaced by an empty database.
void StateStore::open() {
    const std::string name = path_.filename().string();
    if (const auto reason = unreadable(path_)) {
        throw StorageError("the embedded backend's database " + path_.string() + " cannot be read (" + *reason +
                           "); the backend stops and leaves it as it is");
    }
    // Without its shared-memory file SQLite can open the database yet fail every commit.
    const std::filesystem::path sharedMemory = path_.string() + "-shm";
    if (const auto reason = unreadable(sharedMemory)) {
        throw StorageError("the embedded backend's shared-memory file " + sharedMemory.string() + " cannot be used (" +
                           *reason + "); the backend stops and leaves it as it is");
    }
    setAsideDamagedLog();
    std::optional<std::string> damaged;
    try {
        keepPrivate(path_);
        db_.emplace(path_);
        damaged = damage();
    } catch (const sqlite::Error& e) {
        // Errors such as a lock or a full disk say nothing about the content, so the file stays
        // and the start fails. The codes that mean damage join the path of a reason returned by
        // damage().
        if (!meansDamage(e.code())) {
            db_.reset();
            throw StorageError("the embedded backend's database " + path_.string() + " cannot be used (" + e.what() +
                               "); the backend stops and leaves it as it is");
        }
        damaged = e.what();
    }
    if (damaged) {
        // The connection is closed before its files are renamed.
        db_.reset();
        const auto kept = keepAs(path_, ".damaged");
        // The side files move to the kept name plus -wal and -shm, which is how SQLite pairs them
        // with their database. Left behind, they would lie beside the new database, to which they
        // do not belong.
        for (const char* side : {"-wal", "-shm"}) {
            std::error_code ec;
            const std::filesystem::path file = path_.string() + side;
            if (std::filesystem::exists(file, ec) && !kept.empty()) std::filesystem::rename(file, kept.string() + side, ec);
        }
        if (kept.empty()) {
            throw StorageError("the embedded backend's database " + name + " is damaged (" + *damaged +
                               ") and cannot be set aside; the backend stops");
        }
        logging::error("the embedded backend's database " + name + " is damaged (" + *damaged + "); set aside as " +
                       kept.filename().string() + "; starting with an empty database");
        // Starts over at the path now free: damage() finds version 0 without tables and creates
        // the schema.
        keepPrivate(path_);
        db_.emplace(path_);
        if (const auto again = damage()) throw StorageError("a new backend database cannot be made: " + *again);
    }
    // Needed at each open, also for a file that is already in this mode, because synchronous and
    // cache_size are settings of the connection and are not kept in the file.
    useWriteAheadLog();
    // Lookups by sender (forgetting old requests) and by player (their accounts) stay one index step.
    db_->exec("CREATE INDEX IF NOT EXISTS applied_requests_by_sender ON applied_requests(sender, sequence)");
    db_->exec("CREATE INDEX IF NOT EXISTS accounts_by_user ON accounts(user_id)");
    db_->exec("CREATE INDEX IF NOT EXISTS sessions_by_player ON sessions(player)");
}

// What is wrong with the open database, if anything; a new (empty) one gets the schema.
std::optional<std::string> StateStore::damage() {
    {
        // A sound file gives the single row "ok"; otherwise each row describes a problem and the
        // first one is reported. The inner block finalizes the statement before the journal mode
        // may change further down.
        auto check = db_->prepare("PRAGMA integrity_check");
        while (check.step()) {
            const std::string row = check.text(0);
            if (row != "ok") return "integrity check: " + row;
        }
    }
    // A file whose version was not set yet reads as 0, which is how a new one is recognized.
    const auto version = db_->integer("PRAGMA user_version");
    // Thrown and not returned: a returned reason would make open() set the file aside as damaged,
    // although it is merely newer.
    if (version > schemaVersion) {
        throw StorageError("the embedded backend's database " + path_.string() + " was made by a newer version (schema " +
                           std::to_string(version) + "); the backend stops and leaves it as it is");
    }
    std::map<std::string, std::string> found;
    auto listing = db_->prepare("SELECT name, sql FROM sqlite_schema WHERE type = 'table'");
    while (listing.step()) found[listing.text(0)] = listing.text(1);
    if (version == 0) {
        if (!found.empty()) return std::string("tables of another program");
        useWriteAheadLog();  // before the first write, so the new file is never synced in rollback mode
        createSchema();
        return std::nullopt;
    }
    // A file of version 1 or 2 should hold the seven tables marked 1, a file of version 3 all ten.
    // An extra table counts as another shape just like a missing one.
    const auto expected = std::count_if(std::begin(tables), std::end(tables),
                                        [&](const TableSql& table) { return table.since <= version; });
    if (found.size() != static_cast<std::size_t>(expected)) return std::string("tables of another shape");
    for (const auto& table : tables) {
        if (table.since > version) continue;
        const auto it = found.find(table.name);
        const bool older = version == 1 && std::string_view(table.name) == "applied_requests";
        // SQLite keeps the text of each CREATE TABLE, and it is compared in full. Even a changed
        // space in `tables` would make existing files count as damaged, so a change of shape needs
        // a new version and a step in migrate().
        if (it == found.end() || it->second != (older ? appliedRequestsVersion1 : table.sql)) {
            return std::string("table ") + table.name + " of another shape";
        }
    }
    if (version < schemaVersion) migrate(version);
    return std::nullopt;
}

// Brings a sound file of an older schema to this one, in one transaction, keeping every row.
void StateStore::migrate(std::int64_t fromVersion) {
    useWriteAheadLog();
    sqlite::Transaction transaction(*db_);
    if (fromVersion < 2) {
        // Requests applied before senders were recorded: "" matches no sender, so their ids cannot be reused.
        db_->exec("ALTER TABLE applied_requests RENAME TO applied_requests_version1");
        // Creates the table from the current definition, so the text SQLite keeps is the one
        // damage() compares at the next open.
        for (const auto& table : tables) {
            if (std::string_view(table.name) == "applied_requests") db_->exec(table.sql);
        }
        db_->exec(
            "INSERT INTO applied_requests(request_id, sequence, count, answer, session, sender, digest) "
            "SELECT request_id, sequence, count, answer, session, '', '' FROM applied_requests_version1");
        db_->exec("DROP TABLE applied_requests_version1");
    }
    // applied_requests is marked 1 and so is not created a second time here. From version 1 or 2
    // this adds the three tables marked 3.
    for (const auto& table : tables) {
        if (table.since > fromVersion) db_->exec(table.sql);  // the outbox and the sessions start empty
    }
    // The version number belongs to the transaction. A kill before the commit leaves the old
    // tables with the old number, and the next open migrates again from the start.
    db_->exec("PRAGMA user_version = " + std::to_string(schemaVersion));
    transaction.commit();
    logging::info("embedded backend: " + path_.filename().string() + " brought from schema " +
                  std::to_string(fromVersion) + " to " + std::to_string(schemaVersion));
}

// A log that SQLite would skip (unreadable, or its header damaged) holds commits the main file may lack:
// it is kept beside the database for inspection, and the database goes on from its last checkpoint.
void StateStore::setAsideDamagedLog() {
    const std::filesystem::path log = path_.string() + "-wal";
    const auto reason = damagedLog(log);
    if (!reason) return;
    const auto kept = keepAs(log, ".damaged");
    if (kept.empty()) {
        throw StorageError("the embedded backend's log " + log.string() + " is damaged (" + *reason +
                           ") and cannot be set aside; the backend stops");
    }
    std::error_code ec;
    std::filesystem::remove(path_.string() + "-shm", ec);  // its index of the log set aside
    logging::error("the embedded backend's log " + log.filename().string() + " cannot be replayed (" + *reason +
                   "); set aside as " + kept.filename().string() + "; the database goes on from its last checkpoint");
}

// Set only on a file found sound: a damaged one is kept exactly as it was.
void StateStore::useWriteAheadLog() {
    // Write-ahead logging keeps a commit atomic across a kill. Synchronous FULL syncs the log at every
    // commit, before the answer leaves: an answered request survives a power cut, where NORMAL would
    // keep it only from the next checkpoint on.
    const auto mode = db_->text("PRAGMA journal_mode=WAL");
    // When SQLite cannot switch to the log it may answer with the mode still in force instead of
    // failing, so the answer has to be compared.
    if (mode != "wal") {
        throw StorageError("the embedded backend's database " + path_.string() + " cannot keep its log (journal mode " +
                           mode.value_or("unknown") + "); the backend stops");
    }
    db_->exec("PRAGMA synchronous=FULL");
    // The state is small and read once at open; a small page cache keeps the client's memory low.
    db_->exec("PRAGMA cache_size=-256");
}

// Tables and version number appear together. A kill midway leaves version 0 without tables, which
// the next open treats as a new file.
void StateStore::createSchema() {
    sqlite::Transaction transaction(*db_);
    for (const auto& table : tables) db_->exec(table.sql);
    db_->exec("PRAGMA user_version = " + std::to_string(schemaVersion));
    transaction.commit();
}

// Reading rows. Every row is checked as it is read; one that fails is moved to set_aside with its
// reason (in the transaction that read it) and reads as missing.

nlohmann::json StateStore::decodeAccount(sqlite::Statement& rows, std::optional<std::string>& problem) {
    // Expects the columns in the order of accountColumns: login_name in 0, the seven fields in 1
    // to 7 and extra in 8. A NULL column leaves its field out of the account. When extra is not a
    // JSON object `problem` is set, and the account returned still carries the other fields and
    // the raw text of extra for the copy in set_aside.
    nlohmann::json account = nlohmann::json::object();
    int column = 1;
    for (const auto& field : accountFields) {
        if (!rows.isNull(column)) {
            if (field.flag) {
                account[field.key] = rows.integer(column) != 0;
            } else {
                account[field.key] = rows.text(column);
            }
        }
        ++column;
    }
    const std::string extraText = rows.text(column);
    const auto extra = parse(extraText);
    if (!extra || !extra->is_object()) {
        account["extra"] = extraText;
        problem = "extra fields are not a JSON object";
        return account;
    }
    // Merged after the columns: a field that did not fit its column comes back under its own key
    // with its own type.
    for (const auto& [key, value] : extra->items()) account[key] = value;
    return account;
}

// Copies the row to set_aside and deletes it from its table in one transaction, so it cannot end
// up lost or in both places. The caller must have reset the statement that read it. For
// section_entries `key` is the section and `key2` the entry; elsewhere `key2` is empty. A table
// name not listed falls through to applied_requests.
void StateStore::setAsideRow(const std::string& table, const std::string& origin, const std::string& key,
                             const std::string& key2, const std::string& value, const std::string& reason) {
    logging::error("embedded backend: stored " + origin + " row \"" + key + (key2.empty() ? "" : "/" + key2) +
                   "\" is damaged (" + reason + "); set aside in the database");
    std::optional<sqlite::Transaction> own;
    // SQLite does not nest BEGIN. If begin() has opened a transaction the move belongs to it, and
    // a rollback puts the row back, to be found again by the next read.
    if (!transaction_) own.emplace(*db_);
    Writer writer(*db_);
    writer.setAside(origin, key2.empty() ? key : key + "/" + key2, value, reason);
    if (table == accountsSection) {
        db_->cached("DELETE FROM accounts WHERE login_name = ?1").bind(1, key).run();
    } else if (table == playersSection) {
        db_->cached("DELETE FROM players WHERE player_id = ?1").bind(1, key).run();
    } else if (table == "section_values") {
        db_->cached("DELETE FROM section_values WHERE section = ?1").bind(1, key).run();
    } else if (table == "section_entries") {
        db_->cached("DELETE FROM section_entries WHERE section = ?1 AND key = ?2").bind(1, key).bind(2, key2).run();
    } else {
        db_->cached("DELETE FROM applied_requests WHERE request_id = ?1").bind(1, key).run();
    }
    if (own) own->commit();
}

namespace {
// The order decodeAccount counts on. row() and section() both select this list, so one decoder
// serves them.
constexpr const char* accountColumns =
    "login_name, user_id, display_name, password_hash, player_type, push_registration_id, device_os, "
    "signed_in_before, extra";
}  // namespace

// Reads one entry; none means that there is no such row or that it was damaged and has just been
// set aside. What is needed is copied out and the shared statement reset before setAsideRow()
// deletes from the same table.
std::optional<nlohmann::json> StateStore::row(const std::string& section, const std::string& key) {
    if (section == accountsSection) {
        auto& rows = db_->cached(std::string("SELECT ") + accountColumns + " FROM accounts WHERE login_name = ?1");
        rows.bind(1, key);
        if (!rows.step()) return std::nullopt;
        std::optional<std::string> problem;
        auto account = decodeAccount(rows, problem);
        rows.reset();
        if (problem) {
            setAsideRow(accountsSection, accountsSection, key, "", dump(account), *problem);
            return std::nullopt;
        }
        return account;
    }
    const bool players = section == playersSection;
    auto& rows = players ? db_->cached("SELECT record FROM players WHERE player_id = ?1")
                         : db_->cached("SELECT value FROM section_entries WHERE section = ?1 AND key = ?2");
    if (players) {
        rows.bind(1, key);
    } else {
        rows.bind(1, section).bind(2, key);
    }
    if (!rows.step()) return std::nullopt;
    const std::string text = rows.text(0);
    rows.reset();
    auto value = parse(text);
    // The test for an object applies to players alone; an entry of another section may be any JSON
    // value.
    if (players && (!value || !value->is_object())) {
        setAsideRow(playersSection, playersSection, key, "", text, "the record is not a JSON object");
        return std::nullopt;
    }
    if (!value) {
        setAsideRow("section_entries", section, section, key, text, "not JSON");
        return std::nullopt;
    }
    return value;
}

// Puts a whole section together from its rows. Damaged rows are gathered in `bad` and moved once
// the cursor is reset, because setAsideRow() deletes from the table being read. Accounts and
// players give at least an empty object, while another section gives null when nothing usable is
// stored.
nlohmann::json StateStore::section(const std::string& name) {
    struct Bad {
        std::string key;
        std::string key2;
        std::string value;
        std::string reason;
    };
    std::vector<Bad> bad;
    nlohmann::json section;
    if (name == accountsSection) {
        section = nlohmann::json::object();
        auto& rows = db_->cached(std::string("SELECT ") + accountColumns + " FROM accounts");
        while (rows.step()) {
            std::optional<std::string> problem;
            auto account = decodeAccount(rows, problem);
            if (problem) {
                bad.push_back({rows.text(0), "", dump(account), *problem});
            } else {
                section[rows.text(0)] = std::move(account);
            }
        }
        rows.reset();
        for (const auto& row : bad) setAsideRow(accountsSection, accountsSection, row.key, "", row.value, row.reason);
        return section;
    }
    if (name == playersSection) {
        section = nlohmann::json::object();
        auto& rows = db_->cached("SELECT player_id, record FROM players");
        while (rows.step()) {
            const std::string text = rows.text(1);
            auto record = parse(text);
            if (!record || !record->is_object()) {
                bad.push_back({rows.text(0), "", text, "the record is not a JSON object"});
            } else {
                section[rows.text(0)] = std::move(*record);
            }
        }
        rows.reset();
        for (const auto& row : bad) setAsideRow(playersSection, playersSection, row.key, "", row.value, row.reason);
        return section;
    }
    {
        // The section's own value is read first, either the {} of an object section or a plain
        // value. If it is damaged it is set aside, and the entries below can still rebuild the
        // section as an object.
        auto& rows = db_->cached("SELECT value FROM section_values WHERE section = ?1");
        rows.bind(1, name);
        if (rows.step()) {
            const std::string text = rows.text(0);
            auto value = parse(text);
            if (value) {
                section = std::move(*value);
            } else {
                bad.push_back({name, "", text, "not JSON"});
            }
        }
        rows.reset();
        for (const auto& row : bad) setAsideRow("section_values", "section_values", row.key, "", row.value, row.reason);
        bad.clear();
    }
    auto& rows = db_->cached("SELECT key, value FROM section_entries WHERE section = ?1");
    rows.bind(1, name);
    while (rows.step()) {
        const std::string key = rows.text(0);
        const std::string text = rows.text(1);
        auto value = parse(text);
        // Entry rows without a usable section row still form an object. If the section holds a
        // plain value such as 5, its entry rows have no place in it and are set aside.
        if (section.is_null()) section = nlohmann::json::object();
        if (!value || !section.is_object()) {
            bad.push_back({name, key, text, value ? "an entry of a section that is not an object" : "not JSON"});
            continue;
        }
        section[key] = std::move(*value);
    }
    rows.reset();
    for (const auto& row : bad) setAsideRow("section_entries", name, row.key, row.key2, row.value, row.reason);
    return section;
}

std::vector<std::string> StateStore::sections() {
    // The typed sections are listed even when they have no rows. UNION drops names found in both
    // tables, and the filter below keeps a typed name from being listed twice.
    std::vector<std::string> names = {accountsSection, playersSection};
    auto& rows = db_->cached("SELECT section FROM section_values UNION SELECT section FROM section_entries");
    while (rows.step()) {
        std::string name = rows.text(0);
        if (!typedSection(name)) names.push_back(std::move(name));
    }
    rows.reset();
    return names;
}

// Finds an applied request together with the answer stored for it. If that answer is damaged the
// row is set aside and the request reads as not applied.
std::optional<AppliedRequest> StateStore::applied(const std::string& id) {
    auto& rows = db_->cached(
        "SELECT request_id, sequence, count, answer, session, sender, digest FROM applied_requests WHERE request_id = ?1");
    rows.bind(1, id);
    if (!rows.step()) return std::nullopt;
    AppliedRequest applied;
    applied.id = rows.text(0);
    applied.sequence = rows.integer(1);
    applied.count = static_cast<int>(rows.integer(2));
    const std::string text = rows.text(3);
    if (!rows.isNull(4)) applied.session = rows.text(4);
    applied.sender = rows.text(5);
    applied.digest = rows.text(6);
    rows.reset();
    auto answer = parse(text);
    if (!answer || !answer->is_object()) {
        setAsideRow("applied_requests", "applied_requests", id, "", text, "the answer is not a JSON object");
        return std::nullopt;
    }
    applied.answer = std::move(*answer);
    return applied;
}

// max() of an empty table is NULL, which coalesce turns into 0.
std::int64_t StateStore::lastSequence() { return db_->integer("SELECT coalesce(max(sequence), 0) FROM applied_requests"); }

// The schema allows several accounts with one user id. The ordering makes the first login name
// win, so the result does not depend on how the rows happen to be stored.
std::optional<std::string> StateStore::loginNameOf(const std::string& userId) {
    auto& rows = db_->cached("SELECT login_name FROM accounts WHERE user_id = ?1 ORDER BY login_name LIMIT 1");
    rows.bind(1, userId);
    std::optional<std::string> name;
    if (rows.step()) name = rows.text(0);
    rows.reset();
    return name;
}

StateStore::Contents StateStore::load() {
    Contents contents;
    for (const auto& name : sections()) {
        auto value = section(name);
        // Null stands for a section without usable content, which is left out of the state.
        if (!value.is_null()) contents.state[name] = std::move(value);
    }
    // The ids are gathered first and the rows read afterwards: applied() may delete a damaged row,
    // and that should not happen under an open cursor on the same table.
    std::vector<std::string> ids;
    {
        auto& rows = db_->cached("SELECT request_id FROM applied_requests ORDER BY sequence");
        while (rows.step()) ids.push_back(rows.text(0));
        rows.reset();
    }
    for (const auto& id : ids) {
        if (auto applied = this->applied(id)) contents.applied.push_back(std::move(*applied));
    }
    return contents;
}

// A transaction already running is kept, so a second call changes nothing. Rows set aside by reads
// after this point are saved or undone together with the transaction.
void StateStore::begin() {
    if (!transaction_) transaction_.emplace(*db_);
}

// Destroying the uncommitted Transaction is what rolls it back; without one this does nothing.
void StateStore::rollback() { transaction_.reset(); }

// Makes the outcome of a request durable as one unit, in the transaction begin() opened or in a
// new one. On a failure everything is rolled back, including rows set aside since begin(), and the
// exception goes on to the caller.
void StateStore::commit(const std::vector<RowChange>& changes, const AppliedRequest* applied,
                        std::vector<OutboxPush>* pushes) {
    if (pushes != nullptr && pushes->empty()) pushes = nullptr;
    // There is nothing to write, but the running transaction may hold rows that reads have set
    // aside, so it is committed and not dropped.
    if (changes.empty() && applied == nullptr && pushes == nullptr) {
        if (transaction_) transaction_->commit();
        transaction_.reset();
        return;
    }
    begin();
    try {
        Writer writer(*db_);
        // Written in the given order, because a change without a key clears its section and must
        // precede the entries that belong to it.
        for (const auto& change : changes) writer.write(change);
        if (applied != nullptr) {
            writer.putApplied(*applied);
            // Runs after the insert, so the new request already counts as one of the remembered
            // ones.
            writer.forgetOlder(*applied, rememberedPerSender, rememberedRequests);
        }
        if (pushes != nullptr) writer.putPushes(*pushes);
        transaction_->commit();
    } catch (...) {
        transaction_.reset();  // rolls back
        throw;
    }
    // The finished transaction has to go, or begin() would take it for a running one.
    transaction_.reset();
    logHoldsCommits_ = true;
    // Comes after the commit and logs SQLite's errors instead of throwing them, so a failed
    // checkpoint does not make a saved request look failed.
    checkpointIfDue();
}

void StateStore::checkpointIfDue() {
    // Does nothing while no commit waits in the log, and otherwise leaves at least one interval
    // between two attempts.
    if (logHoldsCommits_ && std::chrono::steady_clock::now() - lastCheckpoint_ >= checkpointInterval) checkpoint();
}

void StateStore::checkpoint() {
    // Noted before the attempt, so a busy or failing checkpoint also waits a full interval until
    // the next one.
    lastCheckpoint_ = std::chrono::steady_clock::now();
    try {
        // TRUNCATE leaves an empty log: nothing committed waits in it for a later open.
        auto result = db_->prepare("PRAGMA wal_checkpoint(TRUNCATE)");
        // The first column of the result row is SQLite's busy flag. When it is set
        // logHoldsCommits_ stays true, so checkpointIfDue() tries again.
        if (result.step() && result.integer(0) != 0) {
            logging::warn("embedded backend: the database's log could not be checkpointed now (busy); retried later");
            return;
        }
        logHoldsCommits_ = false;
        checkpointFailing_ = false;
    } catch (const sqlite::Error& e) {
        // Retried at every interval: said once until one succeeds (a full disk would say it four times a second).
        if (!checkpointFailing_) {
            logging::error(std::string("embedded backend: the database's log cannot be checkpointed: ") + e.what());
        }
        checkpointFailing_ = true;
    }
}

// Runs `write` in the transaction begin() opened, where it lasts only if commit() follows, or else
// in a transaction of its own, which an exception rolls back. BEGIN cannot be nested, hence the
// two ways. After its own commit it marks the log as holding commits and leaves the checkpoint to
// a later call.
template <class Write>
void StateStore::writeAlone(Write&& write) {
    if (transaction_) {
        write();
        return;
    }
    sqlite::Transaction transaction(*db_);
    write();
    transaction.commit();
    logHoldsCommits_ = true;
}

// Returns a player's waiting pushes numbered above `after`, oldest first: with 4, 5 and 6 stored
// and after = 4 it gives 5 and 6. Intact pushes stay stored until acknowledge() or another cleanup
// removes them. Damaged ones are moved to set_aside after the cursor is reset and leave a gap in
// the numbers returned.
std::vector<OutboxPush> StateStore::pushesAfter(const std::string& player, std::int64_t after) {
    std::vector<OutboxPush> pushes;
    std::vector<std::pair<std::int64_t, std::string>> bad;
    auto& rows = db_->cached("SELECT sequence, kind, body FROM outbox WHERE player = ?1 AND sequence > ?2 ORDER BY sequence");
    rows.bind(1, player).bind(2, after);
    while (rows.step()) {
        const std::string text = rows.text(2);
        auto body = parse(text);
        if (!body || !body->is_object()) {
            bad.emplace_back(rows.integer(0), text);
            continue;
        }
        pushes.push_back({player, rows.integer(0), rows.text(1), std::move(*body)});
    }
    rows.reset();
    for (const auto& entry : bad) {
        // Named, not bound: the lambda below captures them, which clang 14 refuses for a binding.
        const std::int64_t sequence = entry.first;
        const std::string& text = entry.second;
        logging::error("embedded backend: kept push " + std::to_string(sequence) +
                       " of a player is damaged (its body is not a JSON object); set aside in the database");
        writeAlone([&] {
            Writer(*db_).setAside("outbox", player + "/" + std::to_string(sequence), text, "not a JSON object");
            db_->cached("DELETE FROM outbox WHERE player = ?1 AND sequence = ?2").bind(1, player).bind(2, sequence).run();
        });
    }
    return pushes;
}

// Read from push_numbers, so it holds even when the outbox is empty; 0 means that no push was
// numbered for this player.
std::int64_t StateStore::lastPush(const std::string& player) {
    auto& rows = db_->cached("SELECT last FROM push_numbers WHERE player = ?1");
    rows.bind(1, player);
    const std::int64_t last = rows.step() ? rows.integer(0) : 0;
    rows.reset();
    return last;
}

// Each pair removes that player's pushes up to and including the number, and repeating it changes
// nothing. All pairs share one transaction, and an empty list does not open one.
void StateStore::acknowledge(const std::vector<std::pair<std::string, std::int64_t>>& upTo) {
    if (upTo.empty()) return;
    writeAlone([&] {
        for (const auto& [player, sequence] : upTo) {
            db_->cached("DELETE FROM outbox WHERE player = ?1 AND sequence <= ?2").bind(1, player).bind(2, sequence).run();
        }
    });
}

// A record with a known hash replaces the stored one, so the same call can also move its expiry.
void StateStore::putSession(const SessionRecord& session) {
    writeAlone([&] {
        db_->cached("INSERT OR REPLACE INTO sessions(hash, player, expires) VALUES(?1, ?2, ?3)")
            .bind(1, session.hash)
            .bind(2, session.player)
            .bind(3, session.expires)
            .run();
    });
}

// A session is valid up to, but not at, its expiry: with expires = 100 it is found at 99 and no
// longer at 100. removeExpiredSessions() uses the same boundary.
std::optional<SessionRecord> StateStore::session(const std::string& hash, std::int64_t now) {
    auto& rows = db_->cached("SELECT player, expires FROM sessions WHERE hash = ?1 AND expires > ?2");
    rows.bind(1, hash).bind(2, now);
    std::optional<SessionRecord> found;
    if (rows.step()) found = SessionRecord{hash, rows.text(0), rows.integer(1)};
    rows.reset();
    return found;
}

namespace {
// NOT IN would match nothing if the list held a NULL, which the NOT NULL on sessions.player rules
// out. With no sessions left the list is empty and all waiting pushes go.
constexpr const char* forgetPushesOfPlayersWithoutSession =
    "DELETE FROM outbox WHERE player NOT IN (SELECT player FROM sessions)";
}  // namespace

void StateStore::removeSession(const std::string& hash) {
    writeAlone([&] {
        // The player is read before the session row is deleted, because the second delete needs
        // the name. An unknown hash changes nothing.
        auto& rows = db_->cached("SELECT player FROM sessions WHERE hash = ?1");
        rows.bind(1, hash);
        const std::optional<std::string> player = rows.step() ? std::optional(rows.text(0)) : std::nullopt;
        rows.reset();
        if (!player) return;
        db_->cached("DELETE FROM sessions WHERE hash = ?1").bind(1, hash).run();
        // Another session of the same player keeps the pushes waiting; with the last session they
        // go too. push_numbers is left alone, so later pushes continue the old numbering.
        db_->cached("DELETE FROM outbox WHERE player = ?1 AND NOT EXISTS (SELECT 1 FROM sessions WHERE player = ?1)")
            .bind(1, *player)
            .run();
    });
}

void StateStore::removeExpiredSessions(std::int64_t now) {
    writeAlone([&] {
        // Expired sessions go first, since the next statement judges each player by the sessions
        // that remain.
        db_->cached("DELETE FROM sessions WHERE expires <= ?1").bind(1, now).run();
        db_->exec(forgetPushesOfPlayersWithoutSession);
    });
}

std::int64_t StateStore::setAsideCount() { return db_->integer("SELECT count(*) FROM set_aside"); }

// Brings in the older JSON file once. The rows, the entries set aside and the marker are committed
// together, and the file is renamed afterwards. A kill before the commit leaves the file in place
// and nothing imported, so the next start begins again; a kill after it leaves the marker, and the
// next start has only the rename to do.
void StateStore::importOlderState(const std::filesystem::path& folder) {
    const auto path = folder / olderFileName;
    auto read = loadJsonFile(path);
    if (read.status == JsonFileRead::Status::Unreadable) {
        throw StorageError("the embedded backend's older state file " + path.string() + " cannot be read (" +
                           read.problem + "); the backend stops and leaves it as it is");
    }
    if (read.status != JsonFileRead::Status::Loaded) return;  // missing, or damaged and set aside (logged)
    auto marker = db_->prepare("SELECT value FROM meta WHERE key = ?1");
    marker.bind(1, importedMarker);
    if (marker.step()) {
        keepAs(path, ".imported");  // imported before the process ended; only the rename was left
        return;
    }
    nlohmann::json& old = read.value;
    nlohmann::json live = nlohmann::json::object();
    live[accountsSection] = nlohmann::json::object();
    live[playersSection] = nlohmann::json::object();
    sqlite::Transaction transaction(*db_);
    Writer writer(*db_);
    for (auto& [section, value] : old.items()) {
        // These two members hold the applied requests, which go to a table of their own further
        // down.
        if (section == "appliedRequests" || section == "appliedOrder") continue;
        if (!typedSection(section)) {
            live[section] = std::move(value);
            continue;
        }
        if (!value.is_object()) {
            logging::error("embedded backend: section \"" + section + "\" of " + olderFileName +
                           " is not an object; kept aside in the database, the rest is imported");
            writer.setAside(olderFileName, section, dump(value), "not an object");
            continue;
        }
        // Checked entry by entry here because statediff would just log and skip a typed entry that
        // is not an object, whereas here its text is kept in set_aside.
        for (auto& [key, entry] : value.items()) {
            if (entry.is_object()) {
                live[section][key] = std::move(entry);
            } else {
                logging::error("embedded backend: " + section + " entry \"" + key + "\" of " + olderFileName +
                               " is not an object; kept aside in the database");
                writer.setAside(std::string(olderFileName) + " " + section, key, dump(entry), "not an object");
            }
        }
    }
    // Applied requests, oldest first as the older file listed them.
    const auto& records = old["appliedRequests"];
    std::vector<std::string> order;
    if (old["appliedOrder"].is_array()) {
        for (const auto& id : old["appliedOrder"]) {
            if (id.is_string()) order.push_back(id.get<std::string>());
        }
    }
    if (records.is_object()) {
        // Records that the order list does not name are added at its end and so count as the
        // newest. The order b, a with records a, b and c gives b = 1, a = 2 and c = 3.
        for (const auto& [id, record] : records.items()) {
            if (std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);
        }
        std::int64_t sequence = 0;
        for (const auto& id : order) {
            const auto it = records.find(id);
            // An id without a usable record is skipped before a number is taken, so it leaves no
            // gap in the sequence.
            if (it == records.end() || !it->is_object()) continue;
            AppliedRequest applied;
            applied.id = id;
            applied.sequence = ++sequence;
            // value() throws on a member of another type; an older file's damage must not stop the import.
            const auto count = it->find("count");
            applied.count = count != it->end() && count->is_number_integer() ? count->get<int>() : 1;
            const auto answer = it->find("answer");
            applied.answer = answer != it->end() && answer->is_object() ? *answer : nlohmann::json::object();
            const auto session = it->find("session");
            if (session != it->end() && session->is_string()) applied.session = session->get<std::string>();
            writer.putApplied(applied);
        }
    }
    // Compared with an empty document everything in `live` is new, so the import uses the same
    // kind of changes as an ordinary commit, with each section row ahead of its entries.
    for (const auto& change : statediff::changes(nlohmann::json::object(), live)) writer.write(change);
    writer.setMeta(importedMarker, "1");
    transaction.commit();
    const auto kept = keepAs(path, ".imported");
    logging::info("embedded backend: " + std::string(olderFileName) + " imported into " + fileName + "; kept as " +
                  kept.filename().string());
}

}  // namespace localbackend
