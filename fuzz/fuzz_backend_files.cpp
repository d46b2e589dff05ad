// Fuzzes the embedded backend's readers of its own files, which a damaged disk or another program
// may have changed: the deployment settings decoder, the state store's import of an older state
// file and its checks of stored rows, and the stored password hash text. The first byte picks the
// reader, the rest is the content. Damage must be refused or set aside, never crash or throw.

#include <sqlite3.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "ScratchFolder.h"
#include "engine/SafeFile.h"
#include "localbackend/DeploymentSettings.h"
#include "localbackend/PasswordHasher.h"
#include "localbackend/StateStore.h"
#include "log/Log.h"

namespace {

std::filesystem::path scratch;

// Where a row of fuzzed text goes, one statement per table the store checks when it loads.
constexpr const char* rowStatements[] = {
    "INSERT OR REPLACE INTO players (player_id, record) VALUES ('p', ?1)",
    "INSERT OR REPLACE INTO section_values (section, value) VALUES ('challenges', ?1)",
    "INSERT OR REPLACE INTO section_values (section, value) VALUES ('players', ?1)",
    "INSERT OR REPLACE INTO section_entries (section, key, value) VALUES ('matchmaking', 'k', ?1)",
    "INSERT OR REPLACE INTO section_entries (section, key, value) VALUES ('accounts', 'k', ?1)",
    "INSERT OR REPLACE INTO applied_requests (request_id, sequence, count, answer, session, sender, digest) "
    "VALUES ('r', 1, 1, ?1, NULL, 'p', 'd')",
    "INSERT OR REPLACE INTO applied_requests (request_id, sequence, count, answer, session, sender, digest) "
    "VALUES ('r', 1, 1, '{}', ?1, ?1, ?1)",
    "INSERT OR REPLACE INTO accounts (login_name, user_id, extra) VALUES ('a', 'u', ?1)",
};

void plantRow(const std::filesystem::path& folder, unsigned table, std::string_view text) {
    { localbackend::StateStore make(folder); }  // the schema, as the backend makes it
    sqlite3* db = nullptr;
    if (sqlite3_open((folder / localbackend::StateStore::fileName).c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        const char* sql = rowStatements[table % std::size(rowStatements)];
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(statement, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            sqlite3_step(statement);  // a shape the schema refuses is no row to check
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    logging::setConsoleLevel(logging::Level::Silent);
    scratch = makeScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view content(reinterpret_cast<const char*>(data) + 1, size - 1);
    const unsigned selector = data[0];
    switch (selector % 4) {
    case 0: {
        std::string problem;
        const auto settings = localbackend::DeploymentSettings::decode(content, problem);
        if (!settings && problem.empty()) std::abort();  // a refusal always says why
        if (settings && settings->bootstrapUserName.empty()) std::abort();
        break;
    }
    case 1: {
        // Only what the checks accept reaches the hashing library, and then at a cost that keeps
        // the run fast; the rest must be refused by the check alone.
        const std::string hash(content);
        const auto cost = localbackend::PasswordHasher::costOf(hash);
        if (cost && cost->memoryKiB <= 64 && cost->passes <= 2) {
            (void)localbackend::PasswordHasher(localbackend::PasswordHasher::Strength::Minimal).verify(hash, "pass");
        } else if (!cost && localbackend::PasswordHasher().verify(hash, "pass")) {
            std::abort();
        }
        break;
    }
    default: {
        const std::filesystem::path folder = scratch / "run";
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        std::filesystem::create_directories(folder, ec);
        if (selector % 4 == 2) {
            if (!engine::writeFileDurably(folder / localbackend::StateStore::olderFileName, content)) std::abort();
        } else {
            plantRow(folder, selector / 4, content);
        }
        try {
            localbackend::StateStore store(folder);
            (void)store.load();
        } catch (const localbackend::StorageError&) {
            // A file the store cannot use stops the backend with its reason: a refusal, not a crash.
        }
        break;
    }
    }
    return 0;
}
