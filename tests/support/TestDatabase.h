#pragma once
// A fresh schema on the PostgreSQL server of the test run (STUMPWELL_TEST_POSTGRES, set by
// scripts/test-services.sh), dropped at the end of the test. uri() connects with it as the search
// path, so each test sees empty tables of its own.

#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include <pqxx/pqxx>

class TestDatabase {
public:
    static constexpr const char* variable = "STUMPWELL_TEST_POSTGRES";

    // The server's address, none when the run has none (its tests skip).
    static std::optional<std::string> serverUri() {
        const char* uri = std::getenv(variable);
        if (uri == nullptr || *uri == '\0') return std::nullopt;
        return std::string(uri);
    }

    explicit TestDatabase(const std::string& serverUri) : serverUri_(serverUri) {
        std::random_device random;
        schema_ = "test_" + std::to_string(random()) + "_" + std::to_string(random());
        // A role of its own, owning the schema, so that a test can refuse it the database for a while.
        exec("CREATE ROLE " + schema_ + " LOGIN; CREATE SCHEMA " + schema_ + " AUTHORIZATION " + schema_);
        uri_ = serverUri_ + (serverUri_.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" +
               schema_ + "&application_name=" + schema_ + "&user=" + schema_;
    }
    ~TestDatabase() {
        try {
            disconnectClients();
            exec("DROP SCHEMA " + schema_ + " CASCADE; DROP ROLE " + schema_);
        } catch (const std::exception&) {
            // the server went away first: its cluster is removed with the run
        }
    }
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    const std::string& uri() const { return uri_; }

    // Runs statements from outside the backend, as another program would (as the server's owner, with
    // the test's schema first in the search path).
    void exec(const std::string& statements) const {
        pqxx::connection connection(serverUri_ + (serverUri_.find('?') == std::string::npos ? "?" : "&") +
                                    "options=-csearch_path%3D" + schema_);
        pqxx::nontransaction work(connection);
        work.exec(statements);
    }

    // Refuses or allows connections made with uri() from now on.
    void allowConnections(bool allowed) const {
        exec("ALTER ROLE " + schema_ + (allowed ? " LOGIN" : " NOLOGIN"));
    }

    // Ends the server's side of every connection made with uri(), as a restarted database would.
    void disconnectClients() const {
        pqxx::connection connection(serverUri_);
        pqxx::nontransaction work(connection);
        work.exec_params("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE application_name = $1", schema_);
    }

private:
    std::string serverUri_;
    std::string schema_;  // digits and letters only: safe to name in a statement
    std::string uri_;
};
