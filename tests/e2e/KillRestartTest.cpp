// The executable killed (SIGKILL) at seeded moments of sign-in, hub and match, then restarted on the
// same folder: every request it had saved (player record reads, purchases, deck saves) is applied
// exactly once, the player's record is intact, and no sign-in leaves a second account behind.
// STUMPWELL_KILL_RUNS sets how many fresh folders are played (default 2), STUMPWELL_KILL_SEED the seed.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "backend/DurableRecord.h"
#include "device/KeyStore.h"
#include "engine/SafeFile.h"
#include "localbackend/LocalBackend.h"

namespace {

namespace fs = std::filesystem;

int setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

// One run of the executable on `folder`: killed after `lines` lines of its output, unless it ends first.
struct Outcome {
    bool killed = false;
    int lines = 0;
    int exitCode = -1;
};

Outcome runClient(const fs::path& folder, int killAfterLines, int delayMicroseconds) {
    int out[2];
    if (::pipe(out) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDERR_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        const std::string data = folder.string();
        ::execl(STUMPWELL_EXECUTABLE, STUMPWELL_EXECUTABLE, "--headless", "--autoplay", "--data", data.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    Outcome outcome;
    char buffer[4096];
    while (!outcome.killed) {
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        for (ssize_t i = 0; i < n && !outcome.killed; ++i) {
            if (buffer[i] != '\n') continue;
            if (++outcome.lines >= killAfterLines) {
                ::usleep(static_cast<useconds_t>(delayMicroseconds));  // somewhere within the next frames
                ::kill(child, SIGKILL);
                outcome.killed = true;
            }
        }
    }
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status) && WTERMSIG(status) != SIGKILL) outcome.exitCode = 128 + WTERMSIG(status);
    return outcome;
}

std::optional<device::SecretKey> keyOf(const fs::path& folder) {
    const auto keyFile = engine::readSmallFile(folder / "keys" / "stumpwell.key");
    if (keyFile.status != engine::ReadStatus::Read) return std::nullopt;
    std::string problem;
    return device::KeyStore::decodeFile(keyFile.bytes, problem);
}

// The ids of the requests saved in the client's data folder, read without changing anything there.
std::map<std::string, std::string> savedRequests(const fs::path& folder) {
    std::map<std::string, std::string> ids;  // id -> what it is, for messages
    const auto key = keyOf(folder);
    if (!key) return ids;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder / "data", ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("request-") || !name.ends_with(".dat")) continue;
        const auto bytes = engine::readSmallFile(entry.path());
        const auto record = backend::decodeDurableRecord(*key, bytes.bytes);
        EXPECT_TRUE(record) << name << " cannot be decoded";
        if (record) ids[record->request.id] = record->request.describe();
    }
    return ids;
}

// Saves requests as the killed client would have, under sequences no client of this folder has used
// yet: the player record request, and two that change state: a hint pack purchase and a save of the
// player's active deck. Each must be applied exactly once, whatever the kills that follow.
void forgeSavedRequests(const fs::path& folder, const std::string& player, const nlohmann::json& record, int run) {
    const auto key = keyOf(folder);
    ASSERT_TRUE(key);
    nlohmann::json deck = nlohmann::json::object();
    for (const auto& stored : record.value("decks", nlohmann::json::array())) {
        if (stored.is_object() && stored.value("active", false) && stored.contains("cards")) {
            deck[stored.value("name", std::string("Deck"))] = stored["cards"];
        }
    }
    std::vector<backend::Request> requests = {
        backend::Request::event("GetPlayerInfo").with("gamecode", "Cricket"),
        backend::Request::event("BuyHintPacks").with("gameCode", "Cricket").with("hintPackId", 1),
    };
    if (!deck.empty()) requests.push_back(backend::Request::event("UpdateDeckData").with("deckData", deck.dump()));
    for (std::size_t k = 0; k < requests.size(); ++k) {
        backend::Request& request = requests[k].markDurable();
        request.id = "f0f0f0f0f0f0f0f0f0f0f0f0f" + std::to_string(1000 + run) + std::to_string(k);
        const backend::DurableRecord saved{900000 + 4 * static_cast<std::uint64_t>(run) + k, request, player};
        char name[64];
        std::snprintf(name, sizeof name, "request-%020llu.dat", static_cast<unsigned long long>(saved.sequence));
        ASSERT_TRUE(engine::writeFileDurably(folder / "data" / name, backend::encodeDurableRecord(*key, saved)));
    }
}

struct Figures {
    int kills = 0;
    int saved = 0;
    int appliedOnce = 0;
    int lost = 0;
};

}  // namespace

TEST(KillRestart, EverySavedRequestIsAppliedOnceAndThePlayerRecordSurvives) {
#if defined(__SANITIZE_ADDRESS__)
    constexpr int defaultRuns = 1;  // the sanitizer build is several times slower
#else
    constexpr int defaultRuns = 2;
#endif
    const int runs = setting("STUMPWELL_KILL_RUNS", defaultRuns);
    std::mt19937 random(static_cast<unsigned>(setting("STUMPWELL_KILL_SEED", 20)));
    Figures figures;
    for (int run = 0; run < runs; ++run) {
        TempFolder folder;
        std::map<std::string, std::string> outstanding;  // saved at a kill, not yet seen applied
        std::set<std::string> seen;
        const int kills = std::uniform_int_distribution<int>(1, 3)(random);
        for (int attempt = 0; attempt <= kills; ++attempt) {
            const bool last = attempt == kills;
            // Early lines are the sign-in and the hub, later ones the match.
            const int after = last ? 1 << 30 : std::uniform_int_distribution<int>(1, 50)(random);
            const int delay = std::uniform_int_distribution<int>(0, 20000)(random);
            const Outcome outcome = runClient(folder.path(), after, delay);
            SCOPED_TRACE("run " + std::to_string(run) + ", start " + std::to_string(attempt) + ", " +
                         std::to_string(outcome.lines) + " lines");
            if (outcome.killed) ++figures.kills;
            if (last) {
                // 3: the autoplay's tours did not finish in their frames, which is not this test's concern.
                EXPECT_TRUE(outcome.exitCode == 0 || outcome.exitCode == 3) << "exit code " << outcome.exitCode;
            }

            if (!last) {
                // One request the kill surely caught, of the player the credentials name (when saved).
                localbackend::LocalBackend peek({.dataFolder = folder / "server",
                                                 .passwordHashing = localbackend::PasswordHasher::Strength::Minimal,
                                                 .registerStandardHandlers = false});
                std::string player;
                const auto& accounts = peek.state()["accounts"];
                if (fs::exists(folder / "data" / "credentials.qvd") && accounts.is_object() && accounts.size() == 1) {
                    player = accounts.begin()->value("userId", std::string());
                }
                const auto& players = peek.state()["players"];
                if (!player.empty() && players.contains(player)) {
                    forgeSavedRequests(folder.path(), player, players[player], run * 10 + attempt);
                }
            }
            const auto saved = savedRequests(folder.path());
            localbackend::LocalBackend server({.dataFolder = folder / "server",
                                               .passwordHashing = localbackend::PasswordHasher::Strength::Minimal,
                                               .registerStandardHandlers = false});
            for (auto it = outstanding.begin(); it != outstanding.end();) {
                const int applied = server.applications(it->first);
                if (applied == 1) {
                    ++figures.appliedOnce;
                    it = outstanding.erase(it);
                } else if (saved.contains(it->first) && applied == 0) {
                    ++it;  // still waiting (the client was killed again before it went out)
                } else {
                    ADD_FAILURE() << it->second << " was applied " << applied << " times and is no longer saved";
                    ++figures.lost;
                    it = outstanding.erase(it);
                }
            }
            for (const auto& [id, what] : saved) {
                if (!seen.insert(id).second) continue;
                ++figures.saved;
                if (server.applications(id) == 1) {
                    ++figures.appliedOnce;  // applied already; only its answer was cut off
                } else {
                    outstanding.emplace(id, what);
                }
            }
            if (last) {
                for (const auto& [id, what] : outstanding) {
                    ADD_FAILURE() << what << " was never applied";
                    ++figures.lost;
                }
                EXPECT_TRUE(saved.empty()) << saved.size() << " request(s) still saved after the last start";
                // Every account keeps a whole player record.
                const auto& state = server.state();
                ASSERT_TRUE(state.contains("accounts"));
                int players = 0;
                for (const auto& [name, account] : state["accounts"].items()) {
                    const std::string userId = account.value("userId", std::string());
                    const auto record = state["players"].find(userId);
                    ASSERT_NE(record, state["players"].end()) << name;
                    EXPECT_EQ(record->value("userId", std::string()), userId);
                    EXPECT_TRUE(record->contains("coins") && (*record)["coins"].is_number()) << name;
                    EXPECT_TRUE(record->contains("cards") && (*record)["cards"].is_array() &&
                                !(*record)["cards"].empty())
                        << name;
                    ++players;
                }
                EXPECT_GE(players, 1);
                // A run signs in as a guest, then registers: a second account of either kind is one a kill
                // left orphaned (its sign-in answered, its credentials never on disk).
                std::map<std::string, int> kinds;
                for (const auto& [name, account] : state["accounts"].items()) ++kinds[account.value("playerType", "")];
                for (const auto& [kind, count] : kinds) EXPECT_EQ(count, 1) << kind << " accounts: " << count;
            }
        }
    }
    std::printf("kills %d, requests saved %d, applied once %d, lost %d\n", figures.kills, figures.saved,
                figures.appliedOnce, figures.lost);
    EXPECT_EQ(figures.lost, 0);
}
