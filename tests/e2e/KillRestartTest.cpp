// The executable killed (SIGKILL) at seeded moments and restarted on the same folder: every request
// it had saved is applied exactly once, the player's record is intact, and no sign-in the client acted on
// leaves a second account behind. A kill comes when a chosen saved request's file appears (saved, perhaps sent) or goes
// (answered and acted on): the autoplay's own deck saves, purchases, match moves and sign-ins among
// them. What the test judges is what the files say at the kill, never how long anything took.
// STUMPWELL_KILL_RUNS sets how many fresh folders are played (default 2), STUMPWELL_KILL_SEED the seed.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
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

std::optional<device::SecretKey> keyOf(const fs::path& folder) {
    const auto keyFile = engine::readSmallFile(folder / "keys" / "stumpwell.key");
    if (keyFile.status != engine::ReadStatus::Read) return std::nullopt;
    std::string problem;
    return device::KeyStore::decodeFile(keyFile.bytes, problem);
}

std::optional<backend::DurableRecord> readSaved(const fs::path& file, const std::optional<device::SecretKey>& key) {
    if (!key) return std::nullopt;
    const auto bytes = engine::readSmallFile(file);
    if (bytes.status != engine::ReadStatus::Read) return std::nullopt;  // answered meanwhile
    return backend::decodeDurableRecord(*key, bytes.bytes);
}

bool isRequestFile(const std::string& name) { return name.starts_with("request-") && name.ends_with(".dat"); }

// What a saved request is, for the summary line.
std::string kindOf(const backend::Request& request) {
    using backend::RequestKind;
    if (request.kind == RequestKind::Authentication || request.kind == RequestKind::Registration) return "sign-ins";
    static const std::set<std::string> purchases = {"BuyHintPacks", "UpdateCard", "UnlockCard",
                                                    "NewRegisterPlayerForTournament", "CampaignMatchUnlock"};
    if (purchases.contains(request.eventKey)) return "purchases";
    if (request.eventKey == "UpdateDeckData") return "deck saves";
    if (request.eventKey == "PlayCard") return "match moves";
    return "others";
}

bool matches(const backend::Request& request, const std::string& target) {
    if (target.empty()) return true;
    if (target == "Registration") return request.kind == backend::RequestKind::Registration;
    return request.eventKey == target;
}

// Where a start is killed: at the `ordinal`-th saved request of `target` ("" for any), when its file
// appears or, with `atAnswer`, when it goes again.
struct KillPoint {
    std::string target;
    int ordinal = 1;
    bool atAnswer = false;
};

struct Outcome {
    bool killed = false;
    bool timedOut = false;
    int exitCode = -1;
    std::optional<backend::DurableRecord> killedAt;  // the request whose file decided the kill
};

// One run of the executable on `folder`, killed at `point` unless it ends first. Every wait is bounded.
Outcome runClient(const fs::path& folder, const std::optional<KillPoint>& point) {
    fs::create_directories(folder / "data");
    fs::permissions(folder / "data", fs::perms::owner_all);
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch < 0 || ::inotify_add_watch(watch, (folder / "data").c_str(), IN_MOVED_TO | IN_CREATE | IN_DELETE) < 0) {
        ADD_FAILURE() << "cannot watch " << folder / "data";
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        const std::string data = folder.string();
        ::execl(STUMPWELL_EXECUTABLE, STUMPWELL_EXECUTABLE, "--headless", "--autoplay", "--data", data.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    Outcome outcome;
    std::optional<device::SecretKey> key;
    std::map<std::string, backend::DurableRecord> watched;  // target files seen appearing, by name
    int count = 0;
    // Far beyond a whole run, even in the sanitizer build on a busy machine: only a hang reaches it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    int status = 0;
    bool ended = false;
    while (!ended) {
        if (::waitpid(child, &status, WNOHANG) == child) {
            ended = true;
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            outcome.timedOut = true;
            ::kill(child, SIGKILL);
            break;
        }
        pollfd events{watch, POLLIN, 0};
        if (::poll(&events, 1, 50) <= 0) continue;
        alignas(inotify_event) std::array<char, 16384> buffer;
        const ssize_t n = ::read(watch, buffer.data(), buffer.size());  // read even when unwatched: poll stays quiet
        for (ssize_t at = 0; point && at < n && !outcome.killed;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            const std::string name = event->len > 0 ? std::string(event->name) : std::string();
            if (!isRequestFile(name)) continue;
            if ((event->mask & IN_DELETE) != 0) {
                const auto seen = watched.find(name);
                if (!point->atAnswer || seen == watched.end() || ++count < point->ordinal) continue;
                outcome.killedAt = seen->second;
            } else {
                if (!key) key = keyOf(folder);
                const auto record = readSaved(folder / "data" / name, key);
                if (!record || !matches(record->request, point->target)) continue;
                if (point->atAnswer) {
                    watched.emplace(name, *record);
                    continue;
                }
                if (++count < point->ordinal) continue;
                outcome.killedAt = record;
            }
            ::kill(child, SIGKILL);
            outcome.killed = true;
        }
    }
    if (!ended) ::waitpid(child, &status, 0);
    ::close(watch);
    if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status) && WTERMSIG(status) != SIGKILL) outcome.exitCode = 128 + WTERMSIG(status);
    return outcome;
}

// The requests saved in the client's data folder, read without changing anything there.
std::map<std::string, backend::DurableRecord> savedRequests(const fs::path& folder) {
    std::map<std::string, backend::DurableRecord> saved;  // by request id
    const auto key = keyOf(folder);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder / "data", ec)) {
        if (!isRequestFile(entry.path().filename().string())) continue;
        const auto record = readSaved(entry.path(), key);
        EXPECT_TRUE(record) << entry.path().filename() << " cannot be decoded";
        if (record) saved.emplace(record->request.id, *record);
    }
    return saved;
}

// The kill points, taken in turn so that even the default couple of runs kills at a deck save and a
// purchase; the ordinals and the moment (saved or answered) are seeded.
KillPoint nextPoint(int kill, std::mt19937& random) {
    static const std::vector<std::pair<std::string, int>> targets = {
        {"UpdateDeckData", 1},
        {"BuyHintPacks", 1},
        {"PlayCard", 12},
        {"Registration", 1},
        {"UpdateCard", 1},
        {"", 120},
        {"NewRegisterPlayerForTournament", 1},
        {"ListTournaments", 1},
        {"CampaignMatchUnlock", 1},
        {"GetPlayerStats", 1},
    };
    const auto& [target, most] = targets[static_cast<std::size_t>(kill) % targets.size()];
    return {target, std::uniform_int_distribution<int>(1, most)(random),
            std::uniform_int_distribution<int>(0, 1)(random) == 1};
}

struct Figures {
    int kills = 0;
    std::map<std::string, int> savedByKind;  // must be applied once
    int appliedOnce = 0;
    int appliedTwice = 0;
    int lost = 0;
    int droppedWithGuestPlay = 0;  // saved while no credentials were on disk: the next start drops them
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
    int killIndex = 0;
    for (int run = 0; run < runs; ++run) {
        TempFolder folder;
        const fs::path credentials = folder / "data" / "credentials.qvd";
        std::map<std::string, std::string> outstanding;  // must be applied, not yet seen applied
        std::set<std::string> seen;
        int startsAsGuest = 0;   // each start without credentials plays as a fresh guest, by design
        int unfinishedRegistrations = 0;
        const int kills = std::uniform_int_distribution<int>(1, 3)(random);
        for (int attempt = 0; attempt <= kills; ++attempt) {
            const auto point = attempt == kills ? std::nullopt : std::optional<KillPoint>(nextPoint(killIndex++, random));
            if (!fs::exists(credentials)) ++startsAsGuest;
            const Outcome outcome = runClient(folder.path(), point);
            SCOPED_TRACE("run " + std::to_string(run) + ", start " + std::to_string(attempt) +
                         (point ? ", kill at " + std::to_string(point->ordinal) + ". " +
                                      (point->target.empty() ? std::string("request") : point->target) +
                                      (point->atAnswer ? " answered" : " saved")
                                : std::string(", to the end")));
            ASSERT_FALSE(outcome.timedOut) << "the client neither ended nor reached its kill";
            // A start that ends before its kill point (the autoplay never got there) is the run's last.
            const bool last = !outcome.killed;
            if (outcome.killed) ++figures.kills;
            if (last) {
                // 3: the autoplay's tours did not finish in their frames, which is not this test's concern.
                EXPECT_TRUE(outcome.exitCode == 0 || outcome.exitCode == 3) << "exit code " << outcome.exitCode;
            }

            const auto onDisk = savedRequests(folder.path());
            auto saved = onDisk;
            // The request the kill was timed on, answered or not, is one the kill surely caught.
            if (outcome.killedAt) saved.emplace(outcome.killedAt->request.id, *outcome.killedAt);
            const bool signedInOnDisk = fs::exists(credentials);
            localbackend::LocalBackend server({.dataFolder = folder / "server",
                                               .passwordHashing = localbackend::PasswordHasher::Strength::Minimal,
                                               .registerStandardHandlers = false});
            const auto& state = server.state();
            std::set<std::string> registered;
            for (const auto& [name, account] : state["accounts"].items()) {
                if (account.value("playerType", "") == "STORES_FREE_PLAYER") registered.insert(account.value("userId", ""));
            }
            // True once `id` is judged: applied once, twice, or lost (no longer saved, never applied).
            const auto judged = [&](const std::string& id, const std::string& what) {
                const int applied = server.applications(id);
                if (applied > 1) {
                    ADD_FAILURE() << what << " was applied " << applied << " times";
                    ++figures.appliedTwice;
                } else if (applied == 1) {
                    ++figures.appliedOnce;
                } else if (onDisk.contains(id)) {
                    return false;  // still waiting (killed again before it went out)
                } else {
                    ADD_FAILURE() << what << " was never applied and is no longer saved";
                    ++figures.lost;
                }
                return true;
            };
            for (auto it = outstanding.begin(); it != outstanding.end();) {
                it = judged(it->first, it->second) ? outstanding.erase(it) : std::next(it);
            }
            for (const auto& [id, record] : saved) {
                if (!seen.insert(id).second) continue;
                const std::string what = record.request.describe();
                const bool ownedBySignIn = !record.player || record.player->empty() || registered.contains(*record.player);
                if (!signedInOnDisk || !ownedBySignIn) {
                    // Without credentials the next start plays as a new guest and deletes the saved
                    // requests first, and a guest's requests are never sent for another account: they
                    // are applied at most once.
                    ++figures.droppedWithGuestPlay;
                    if (const int applied = server.applications(id); applied > 1) {
                        ADD_FAILURE() << what << " was applied " << applied << " times";
                        ++figures.appliedTwice;
                    }
                    // A registration whose answer was never acted on leaves its account to a sign-in by hand.
                    if (!signedInOnDisk && record.request.kind == backend::RequestKind::Registration) {
                        ++unfinishedRegistrations;
                    }
                    continue;
                }
                ++figures.savedByKind[kindOf(record.request)];
                if (!judged(id, what)) outstanding.emplace(id, what);
            }
            if (last) {
                for (const auto& [id, what] : outstanding) {
                    ADD_FAILURE() << what << " was never applied";
                    ++figures.lost;
                }
                const auto left = savedRequests(folder.path());
                EXPECT_TRUE(left.empty()) << left.size() << " request(s) still saved after the last start";
                // Every account keeps a whole player record.
                ASSERT_TRUE(state.contains("accounts"));
                std::map<std::string, int> kinds;
                for (const auto& [name, account] : state["accounts"].items()) {
                    const std::string userId = account.value("userId", std::string());
                    const auto record = state["players"].find(userId);
                    ASSERT_NE(record, state["players"].end()) << name;
                    EXPECT_EQ(record->value("userId", std::string()), userId);
                    EXPECT_TRUE(record->contains("coins") && (*record)["coins"].is_number()) << name;
                    EXPECT_TRUE(record->contains("cards") && (*record)["cards"].is_array() &&
                                !(*record)["cards"].empty())
                        << name;
                    ++kinds[account.value("playerType", "")];
                }
                // One registered account, and at most one guest per start without credentials; any
                // more is one a kill left orphaned after its sign-in was acted on.
                EXPECT_GE(kinds["STORES_FREE_PLAYER"], 1);
                EXPECT_LE(kinds["STORES_FREE_PLAYER"], 1 + unfinishedRegistrations) << "registered accounts";
                EXPECT_LE(kinds["STORE_GUEST_PLAYER"], startsAsGuest) << "guest accounts";
                break;
            }
        }
    }
    std::string byKind;
    int saved = 0;
    for (const auto& [kind, count] : figures.savedByKind) {
        byKind += (byKind.empty() ? "" : ", ") + kind + " " + std::to_string(count);
        saved += count;
    }
    std::printf("kills %d, requests saved %d (%s), applied once %d, twice %d, lost %d; dropped with guest play %d\n",
                figures.kills, saved, byKind.c_str(), figures.appliedOnce, figures.appliedTwice, figures.lost,
                figures.droppedWithGuestPlay);
    EXPECT_EQ(figures.lost, 0);
    EXPECT_EQ(figures.appliedTwice, 0);
}
