// The whole headless client driven by the autoplay player against the embedded backend: start to
// the hub, one whole match, one frame of the match screen during a turn, peak memory, and resident
// memory after many matches in one run.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "App.h"
#include "Autoplay.h"
#include "game/v2/IMatchInfo.h"
#include "device/Device.h"
#include "engine/AudioDevice.h"
#include "ioc/Context.h"
#include "localbackend/LocalBackend.h"
#include "log/Log.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kHubFrames = 5'000;
constexpr int kMatchFrames = 60'000;

// A fresh data folder, removed afterwards.
class Scratch {
public:
    Scratch() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() / ("stumpwell-bench-" + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The client and its player on a scratch folder; the log stays quiet.
struct Client {
    Scratch folder;
    std::unique_ptr<app::App> app;
    std::unique_ptr<app::Autoplay> player;

    explicit Client(int matches, app::CardChoice choice = app::CardChoice::First) {
        app::AppSettings settings = app::defaultSettings("stumpwell");
        settings.dataFolder = folder.path() / "data";
        settings.passwordHashing = localbackend::PasswordHasher::Strength::Minimal;
        settings.backendThreading = localbackend::Threading::Lockstep;  // the backend's state is read between frames
        app = std::make_unique<app::App>(settings);
        app::AutoplayOptions options;
        options.matches = matches;
        options.cardChoice = choice;
        player = std::make_unique<app::Autoplay>(app->runtime(), std::move(options));
        player->setKeepHistory(false);
        app->start();
    }
    void frame() {
        app->runtime().step(kFrame);
        player->afterFrame();
    }
    template <class Done>
    bool runUntil(Done done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) frame();
        return done();
    }
};

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Resident memory now (not the peak), from the kernel's page counts.
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Bytes the allocator has handed out and not got back: the live heap, unlike resident pages.
double heapInUseMegabytes() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

// The size of the embedded backend's state as JSON text: what of the growth the in-process server holds.
double backendStateMegabytes(app::App& client) {
    auto* server = client.host().localBackend();
    return server != nullptr ? static_cast<double>(server->state().dump().size()) / (1024.0 * 1024.0) : 0.0;
}

void StartToHub(benchmark::State& state) {
    logging::setConsoleLevel(logging::Level::Error);
    int frames = 0;
    for (auto _ : state) {
        // From the process's point of view: the app's construction (host, key store, embedded backend,
        // first scene) and the frames until the hub's buttons show.
        auto client = std::make_unique<Client>(0);
        frames = 0;
        while (client->player->screen() != app::Screen::Hub && frames < kHubFrames) {
            client->frame();
            ++frames;
        }
        state.PauseTiming();
        const bool onHub = client->player->screen() == app::Screen::Hub;
        client.reset();
        if (!onHub) {
            state.SkipWithError("the hub never showed");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(StartToHub)->Unit(benchmark::kMillisecond)->Iterations(5);

void WholeMatch(benchmark::State& state) {
    logging::setConsoleLevel(logging::Level::Error);
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto client = std::make_unique<Client>(1);
        client->runUntil([&] { return client->player->screen() == app::Screen::Hub; }, kHubFrames);
        state.ResumeTiming();
        frames = 0;
        while (!client->player->finished() && frames < kMatchFrames) {
            client->frame();
            ++frames;
        }
        state.PauseTiming();
        const bool finished = client->player->finished();
        const std::string where = app::screenName(client->player->screen());
        client.reset();
        if (!finished) {
            state.SkipWithError(("the match did not end back on the hub; stopped on the " + where + " screen").c_str());
            break;
        }
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(WholeMatch)->Unit(benchmark::kMillisecond)->Iterations(3);

// Frames of the match screen while the player's turn runs (the timer counts, the cards wait for a drop).
void MatchFrameDuringTurn(benchmark::State& state) {
    logging::setConsoleLevel(logging::Level::Error);
    Client client(1);
    namespace v2 = com::tarnwickgames::game::v2;
    const auto match = [] { return ioc::Context::first()->injectionBinder().tryGet<v2::IMatchInfo>(); };
    const bool ready = client.runUntil(
        [&] {
            const auto info = client.player->screen() == app::Screen::Match ? match() : nullptr;
            return info && info->isThisMyTurn() && !info->isInningsDone() && info->GetCurrentInning() &&
                   !info->GetCurrentInning()->HandCards.empty();
        },
        kMatchFrames);
    if (!ready) {
        state.SkipWithError("no turn of the player's came");
        return;
    }
    // Settle the hand's slide-in, then time frames without the player acting (the turn timer allows 30 s).
    for (int i = 0; i < 60; ++i) client.app->runtime().step(kFrame);
    int timed = 0;
    for (auto _ : state) {
        client.app->runtime().step(kFrame);
        ++timed;
    }
    state.counters["still_my_turn"] = match()->isThisMyTurn() ? 1 : 0;
    state.counters["frames"] = timed;
}
BENCHMARK(MatchFrameDuringTurn)->Unit(benchmark::kMicrosecond)->Iterations(1'200);

// One run of many matches: resident memory after the first 10 and after all of them.
void ManyMatchesMemory(benchmark::State& state) {
    logging::setConsoleLevel(logging::Level::Error);
    const int matches = static_cast<int>(state.range(0));
    double after10 = 0.0, afterAll = 0.0;
    double state10 = 0.0, stateAll = 0.0;
    double withoutHistory = 0.0;  // resident memory at the end once the server's match history is dropped
    double heap10 = 0.0, heapAll = 0.0, heapWithoutServer = 0.0, heapWithoutRecords = 0.0;  // the embedded backend's saved state, which keeps every match
    for (auto _ : state) {
        Client client(matches);
        std::size_t counted = 0;
        long long lastProgress = 0;  // frame of the last finished match: a stalled run stops, it never hangs
        for (long long frame = 0; !client.player->finished() && frame - lastProgress < kMatchFrames; ++frame) {
            client.frame();
            if (static_cast<std::size_t>(client.player->matchesPlayed()) != counted) {
                counted = static_cast<std::size_t>(client.player->matchesPlayed());
                lastProgress = frame;
                if (counted == 10) {
                    malloc_trim(0);  // freed memory goes back to the system at both measurements
                    after10 = residentMegabytes();
                    heap10 = heapInUseMegabytes();
                    state10 = backendStateMegabytes(*client.app);
                }
            }
        }
        if (!client.player->finished()) {
            state.SkipWithError(("the run stalled after " + std::to_string(counted) + " matches on the " +
                                 app::screenName(client.player->screen()) + " screen").c_str());
        }
        // Records the platform layers keep for tests, which grow with every match played.
        state.counters["audio_records"] = static_cast<double>(client.app->runtime().audio().history().size());
        if (const auto device = client.app->host().device()) {
            state.counters["analytics_records"] = static_cast<double>(device->analytics.events().size());
        }
        if (auto* server = client.app->host().localBackend()) {
            const auto& challenges = server->state()["challenges"];
            state.counters["backend_challenges"] = challenges.is_object() ? static_cast<double>(challenges.size()) : 0.0;
        }
        malloc_trim(0);
        afterAll = residentMegabytes();
        heapAll = heapInUseMegabytes();
        stateAll = backendStateMegabytes(*client.app);
        // The in-process server keeps every match and every answered request; without that history
        // what remains is the client's own memory.
        if (auto* server = client.app->host().localBackend()) {
            for (const char* key : {"challenges", "finishedChallenges", "appliedRequests", "appliedOrder"}) server->state().erase(key);
        }
        malloc_trim(0);
        withoutHistory = residentMegabytes();
        heapWithoutServer = heapInUseMegabytes();
        // What is left after the sound recorder's history too (the analytics recorder has no way to drop it).
        client.app->runtime().audio().clear();
        heapWithoutRecords = heapInUseMegabytes();
        state.counters["matches"] = client.player->matchesPlayed();
    }
    state.counters["rss_after_10_MB"] = after10;
    state.counters["rss_after_all_MB"] = afterAll;
    state.counters["growth_MB"] = afterAll - after10;
    state.counters["rss_end_without_server_history_MB"] = withoutHistory;
    state.counters["client_growth_MB"] = withoutHistory - after10;
    state.counters["heap_after_10_MB"] = heap10;
    state.counters["heap_after_all_MB"] = heapAll;
    state.counters["heap_without_server_history_MB"] = heapWithoutServer;
    state.counters["heap_without_server_and_sound_history_MB"] = heapWithoutRecords;
    state.counters["backend_state_after_10_MB"] = state10;
    state.counters["backend_state_after_all_MB"] = stateAll;
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(ManyMatchesMemory)->Arg(100)->Arg(200)->Arg(1'000)->Unit(benchmark::kSecond)->Iterations(1);

// Many matches against the bot by a player who follows the hints and by one who plays at random: the
// share of matches each wins (printed as counters), and the matches that did not end.
void WinRateByCardChoice(benchmark::State& state) {
    logging::setConsoleLevel(logging::Level::Error);
    const int matches = static_cast<int>(state.range(0));
    struct Tally {
        int wins = 0, stalled = 0, played = 0, balls = 0, twoBallMatches = 0;
    };
    const auto run = [&](app::CardChoice choice, Tally& tally) {
        Client client(matches, choice);
        int counted = 0;
        tally = {};
        long long lastProgress = 0;  // a run that stalls stops, it never hangs
        for (long long frame = 0; !client.player->finished() && frame - lastProgress < kMatchFrames; ++frame) {
            client.frame();
            if (client.player->matchesPlayed() != counted) {
                counted = client.player->matchesPlayed();
                lastProgress = frame;
                if (client.player->outcomes().empty()) continue;
                const app::MatchOutcome& outcome = client.player->outcomes().back();
                if (outcome.winner == "you") ++tally.wins;
                tally.balls += outcome.balls;
                if (outcome.balls <= 2) ++tally.twoBallMatches;
            }
        }
        tally.played = counted;
        tally.stalled = matches - counted;
    };
    Tally hints, random;
    for (auto _ : state) {
        run(app::CardChoice::Hint, hints);
        run(app::CardChoice::Random, random);
    }
    const auto share = [](int count, int played) { return played > 0 ? static_cast<double>(count) / played : 0.0; };
    state.counters["win_rate_following_hints"] = share(hints.wins, hints.played);
    state.counters["win_rate_random"] = share(random.wins, random.played);
    state.counters["balls_per_match_hints"] = share(hints.balls, hints.played);
    state.counters["balls_per_match_random"] = share(random.balls, random.played);
    state.counters["two_ball_matches_share"] = share(hints.twoBallMatches + random.twoBallMatches, hints.played + random.played);
    state.counters["matches_each"] = matches;
    state.counters["stalled_matches"] = hints.stalled + random.stalled;
    if (hints.stalled + random.stalled > 0) state.SkipWithError("a match stalled");
}
BENCHMARK(WinRateByCardChoice)->Arg(200)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
