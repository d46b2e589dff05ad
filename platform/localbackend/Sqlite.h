#pragma once
// A small RAII layer over SQLite for the embedded backend's store: one connection, prepared
// statements with bound parameters (never text spliced into SQL), and errors as exceptions that
// carry SQLite's own message.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace localbackend::sqlite {

// A failed SQLite call; `code` is SQLite's primary result code.
class Error : public std::runtime_error {
public:
    Error(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

class Statement;

class Database {
public:
    // Opens (or creates) the database file at `path` for reading and writing. Throws Error.
    explicit Database(const std::filesystem::path& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs statements without parameters or results. Throws Error.
    void exec(const std::string& sql);
    Statement prepare(std::string_view sql);
    // A statement prepared once and kept with the connection, reset and ready for new parameters.
    Statement& cached(std::string_view sql);
    // The first column of the first row of `sql`, as text; none when there is no row.
    std::optional<std::string> text(std::string_view sql);
    std::int64_t integer(std::string_view sql);
    // How many rows the last statement inserted, changed or deleted.
    int changes();

    sqlite3* handle() { return db_; }

private:
    sqlite3* db_ = nullptr;
    std::map<std::string, std::unique_ptr<Statement>, std::less<>> cached_;
};

class Statement {
public:
    Statement(Database& db, std::string_view sql);
    ~Statement();
    Statement(Statement&& other) noexcept : db_(other.db_), stmt_(other.stmt_) { other.stmt_ = nullptr; }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement& operator=(Statement&&) = delete;

    // Parameters are numbered from 1, as in SQLite.
    Statement& bind(int index, std::string_view value);
    Statement& bind(int index, std::int64_t value);
    Statement& bindNull(int index);
    // Steps once: true while a row is ready. Throws Error.
    bool step();
    // Runs a statement that returns no rows, then readies it for new parameters.
    void run();
    void reset();

    bool isNull(int column) const;
    std::string text(int column) const;
    std::int64_t integer(int column) const;

private:
    Database* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// A transaction that rolls back unless committed.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& db_;
    bool done_ = false;
};

}  // namespace localbackend::sqlite
