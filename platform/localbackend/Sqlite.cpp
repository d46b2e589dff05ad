/*
 * Wraps one SQLite connection so that failed calls to open, prepare, bind and step surface as
 * Error with the primary result code. A query runs through a Statement: bind the parameters,
 * step() while it returns true and read the columns, then reset() before the next use. A Statement
 * points back at its Database for error texts, so the Database must outlive it. Transaction works
 * on the same connection and rolls back in its destructor what was not committed.
 */
#include "localbackend/Sqlite.h"

#include <sqlite3.h>

#include "log/Log.h"

namespace localbackend::sqlite {
namespace {

// Keeps the low byte, which is the primary code: the extended code 522 gives 522 & 0xff = 10.
[[noreturn]] void fail(sqlite3* db, int code) {
    throw Error(code & 0xff, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code));
}

}  // namespace

Database::Database(const std::filesystem::path& path) {
    // A link planted under the database's name is refused, never followed.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW;
    const int code = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (code != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails. The message is copied before that
        // handle is closed, and the close must happen here because no destructor runs after a
        // throwing constructor.
        const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        sqlite3_close(db_);
        db_ = nullptr;
        throw Error(code & 0xff, message);
    }
    sqlite3_extended_result_codes(db_, 0);
}

Database::~Database() {
    cached_.clear();  // finalized before the connection closes
    if (db_ != nullptr && sqlite3_close(db_) != SQLITE_OK) logging::error("the backend database did not close cleanly");
}

void Database::exec(const std::string& sql) {
    char* message = nullptr;
    const int code = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
    if (code != SQLITE_OK) {
        const std::string text = message != nullptr ? message : sqlite3_errstr(code);
        sqlite3_free(message);
        throw Error(code & 0xff, text);
    }
}

Statement Database::prepare(std::string_view sql) { return Statement(*this, sql); }

// Callers with the same SQL text share one statement and so one cursor: finish reading before
// asking for it again, since the reset ends the earlier read and drops its parameters.
Statement& Database::cached(std::string_view sql) {
    auto it = cached_.find(sql);
    if (it == cached_.end()) it = cached_.emplace(std::string(sql), std::make_unique<Statement>(*this, sql)).first;
    it->second->reset();
    return *it->second;
}

std::optional<std::string> Database::text(std::string_view sql) {
    Statement statement(*this, sql);
    if (!statement.step() || statement.isNull(0)) return std::nullopt;
    return statement.text(0);
}

std::int64_t Database::integer(std::string_view sql) {
    Statement statement(*this, sql);
    return statement.step() ? statement.integer(0) : 0;
}

int Database::changes() { return sqlite3_changes(db_); }

Statement::Statement(Database& db, std::string_view sql) : db_(&db) {
    const int code = sqlite3_prepare_v2(db.handle(), sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
    if (code != SQLITE_OK) fail(db.handle(), code);
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement& Statement::bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's string may be gone before
    // step().
    const int code = sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    if (code != SQLITE_OK) fail(db_->handle(), code);
    return *this;
}

Statement& Statement::bind(int index, std::int64_t value) {
    const int code = sqlite3_bind_int64(stmt_, index, value);
    if (code != SQLITE_OK) fail(db_->handle(), code);
    return *this;
}

Statement& Statement::bindNull(int index) {
    const int code = sqlite3_bind_null(stmt_, index);
    if (code != SQLITE_OK) fail(db_->handle(), code);
    return *this;
}

bool Statement::step() {
    const int code = sqlite3_step(stmt_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    fail(db_->handle(), code);
}

void Statement::run() {
    while (step()) {
    }
    reset();
}

void Statement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

bool Statement::isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

std::string Statement::text(int column) const {
    // The text is fetched before its size because fetching may convert the value. NULL reads as an
    // empty string; isNull() tells the two apart.
    const auto* bytes = sqlite3_column_text(stmt_, column);
    const int size = sqlite3_column_bytes(stmt_, column);
    return bytes != nullptr ? std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size)) : std::string();
}

std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

// IMMEDIATE takes the write lock at once, so a competing writer shows up here and not halfway
// through the work.
Transaction::Transaction(Database& db) : db_(db) { db_.exec("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
    // SQLite ends the transaction itself on some failures (a full disk among them); there is then
    // nothing left to roll back.
    if (done_ || sqlite3_get_autocommit(db_.handle()) != 0) return;
    try {
        db_.exec("ROLLBACK");
    } catch (const Error& e) {
        logging::error(std::string("backend database rollback failed: ") + e.what());
    }
}

// done_ is set after COMMIT has succeeded; if it throws, the destructor still rolls back.
void Transaction::commit() {
    db_.exec("COMMIT");
    done_ = true;
}

}  // namespace localbackend::sqlite
