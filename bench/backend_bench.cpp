// What one request costs the embedded backend with many stored players: a signed-in player's record
// read ("GetPlayerInfo") and changed ("UpdatePlayerInfo"), each with its id stored for repeats, with
// 10, 1,000 and 100,000 players in the store. The store is made once per count (one real registration,
// its rows copied under other names) and kept for the run. BENCH_FOLDER picks the disk (every answered
// request waits for its sync there); the temporary folder otherwise.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "backend/Document.h"
#include "backend/PushMessage.h"
#include "backend/Transport.h"
#include "localbackend/LocalBackend.h"

namespace {

namespace fs = std::filesystem;

// Keeps the last answer; drops pushes.
class Answers : public backend::TransportSink {
public:
    void deliverAnswer(const backend::RequestId&, backend::Document body) override { last = std::move(body); }
    void deliverPush(backend::PushMessage) override {}
    std::optional<backend::Document> last;
};

localbackend::LocalBackendSettings settingsFor(const fs::path& folder) {
    return {.dataFolder = folder, .passwordHashing = localbackend::PasswordHasher::Strength::Minimal};
}

void exec(const fs::path& database, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(database.c_str(), &db);
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::fprintf(stderr, "bench: %s\n", message != nullptr ? message : "sqlite failed");
        std::abort();
    }
    sqlite3_close(db);
}

// A store of `players` players: "bench" registered for real, the others copies of its rows.
const fs::path& storeOf(int players) {
    static std::map<int, fs::path> made;
    if (auto it = made.find(players); it != made.end()) return it->second;
    const char* base = std::getenv("BENCH_FOLDER");
    std::random_device random;
    const fs::path folder = fs::path(base != nullptr && *base != '\0' ? base : fs::temp_directory_path()) /
                            ("stumpwell-bench-backend-" + std::to_string(players) + "-" + std::to_string(random()));
    fs::create_directories(folder);
    {
        localbackend::LocalBackend backend(settingsFor(folder));
        Answers answers;
        auto connection = backend.connect();
        connection->attach(&answers);
        auto request = backend::Request::registration("bench", "bench-pass-1", "bench").with("type", "STORES_FREE_PLAYER");
        request.id = "bench-registration";
        connection->send(request);
        connection->attach(nullptr);
    }
    const std::string copies = std::to_string(players - 1);
    exec(folder / "state.sqlite",
         "BEGIN;"
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + copies + ") "
         "INSERT INTO players(player_id, record) SELECT 'copy-' || i, record FROM n, players WHERE player_id = "
         "(SELECT user_id FROM accounts WHERE login_name = 'bench');"
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + copies + ") "
         "INSERT INTO accounts SELECT 'copy-' || i, 'copy-' || i, display_name, password_hash, player_type, "
         "push_registration_id, device_os, signed_in_before, extra FROM n, accounts WHERE login_name = 'bench';"
         "COMMIT;");
    return made.emplace(players, folder).first->second;
}

void request(benchmark::State& state, const backend::Request& shape) {
    const int players = static_cast<int>(state.range(0));
    localbackend::LocalBackend backend(settingsFor(storeOf(players)));
    Answers answers;
    auto connection = backend.connect();
    connection->attach(&answers);
    auto signIn = backend::Request::authentication("bench", "bench-pass-1");
    signIn.id = "bench-sign-in-" + std::to_string(std::random_device()());
    connection->send(signIn);
    std::uint64_t n = 0;
    const std::string prefix = "bench-" + std::to_string(std::random_device()()) + "-";
    for (auto _ : state) {
        backend::Request next = shape;
        next.id = prefix + std::to_string(n++);
        connection->send(next);
        benchmark::DoNotOptimize(answers.last);
    }
    if (!answers.last || answers.last->has("error")) state.SkipWithError("the request was refused");
    connection->attach(nullptr);
    state.counters["players"] = players;
}

void PlayerRecordRead(benchmark::State& state) {
    request(state, backend::Request::event("GetPlayerInfo").with("gamecode", "Cricket"));
}

void PlayerRecordChanged(benchmark::State& state) {
    request(state, backend::Request::event("UpdatePlayerInfo").with("battingStyle", "Left").with("gameCode", "Cricket"));
}

}  // namespace

BENCHMARK(PlayerRecordRead)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(PlayerRecordChanged)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
