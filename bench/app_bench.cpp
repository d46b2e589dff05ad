// The whole headless client as it ships (default settings, so the shipped password hashing; a fresh
// player registering through the hub's form, as the run command does), each scenario in a process of its
// own so that its peak memory is its own: the program runs itself again with --scenario NAME, and the
// parent reads the child's peak resident memory from the kernel when it ends (as /usr/bin/time does). The
// real executable is measured the same way from outside.
//
// Frame times are taken for every frame of a scenario, wall clock and the frame thread's CPU time, and
// reported as median, 99th percentile and worst. Goals: one match within 30 MB peak, every frame within
// 4 ms wall and the 99th percentile within 0.5 ms; start to hub within 150 ms wall.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "App.h"
#include "Autoplay.h"
#include "log/Log.h"

extern char** environ;

namespace {

constexpr int kHubFrames = 5'000;
constexpr int kMatchFrames = 60'000;  // frames without a finished match before a run counts as stalled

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

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The duration of every frame, in milliseconds, and the waits between frames.
class FrameTimes {
public:
    void add(double wallMs, double cpuMs) {
        wall_.push_back(wallMs);
        cpu_.push_back(cpuMs);
    }
    // A wait of the headless loop between two frames, for the backend (never at the display's pace).
    void addPacing(double wallMs) {
        pacingTotal_ += wallMs;
        pacingWorst_ = std::max(pacingWorst_, wallMs);
    }
    // Lines "<prefix>_<clock>_<statistic>_ms=<value>" for the report.
    void report(std::ostream& out, const std::string& prefix) const {
        out << prefix << "_frames=" << wall_.size() << "\n";
        reportOne(out, prefix + "_wall", wall_);
        reportOne(out, prefix + "_cpu", cpu_);
        out << "between_frames_wait_total_ms=" << pacingTotal_ << "\n"
            << "between_frames_wait_worst_ms=" << pacingWorst_ << "\n";
    }

private:
    static void reportOne(std::ostream& out, const std::string& prefix, std::vector<double> values) {
        if (values.empty()) return;
        std::sort(values.begin(), values.end());
        const auto at = [&](double q) {
            return values[std::min(values.size() - 1, static_cast<std::size_t>(q * static_cast<double>(values.size())))];
        };
        out << prefix << "_median_ms=" << at(0.5) << "\n"
            << prefix << "_p99_ms=" << at(0.99) << "\n"
            << prefix << "_worst_ms=" << values.back() << "\n";
    }
    std::vector<double> wall_, cpu_;
    double pacingTotal_ = 0.0;
    double pacingWorst_ = 0.0;
};

// The client as the run command sets it up, on a scratch folder.
struct Client {
    Scratch folder;
    std::unique_ptr<app::App> app;
    std::unique_ptr<app::Autoplay> player;
    FrameTimes frames;

    explicit Client(int matches, app::CardChoice choice = app::CardChoice::Hint) {
        app::AppSettings settings = app::defaultSettings("stumpwell");
        settings.dataFolder = folder.path() / "data";
        app = std::make_unique<app::App>(settings);
        app::AutoplayOptions options;
        options.matches = matches;
        options.cardChoice = choice;
        options.tours = app::standardTours();
        std::random_device entropy;
        options.registerAs = app::Credentials{"bench" + std::to_string(entropy() % 1'000'000), "Bench-password-7"};
        player = std::make_unique<app::Autoplay>(app->runtime(), std::move(options));
        player->setKeepHistory(false);
    }
    // One frame of the shipped loop (the engine's step and the player's look), timed.
    void frame() {
        const auto wall = std::chrono::steady_clock::now();
        const double cpu = threadCpuSeconds();
        app->runtime().step(1.f / 60.f);
        player->afterFrame();
        frames.add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall).count(),
                   (threadCpuSeconds() - cpu) * 1e3);
        // Between frames, as the run command does: the headless loop waits for a backend far behind.
        const auto pacing = std::chrono::steady_clock::now();
        app->host().pace();
        frames.addPacing(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - pacing).count());
    }
};

// The scenarios, run in the child process; each prints "key=value" lines and "ok=1" when it completed.
int runScenario(std::string_view name, int matches) {
    logging::setConsoleLevel(logging::Level::Error);
    std::ostringstream out;
    const auto start = std::chrono::steady_clock::now();
    const auto elapsedMs = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    // From the process's point of view: the app's construction (host, key store, embedded backend), the
    // first scene and the frames.
    Client client(name == "start-to-hub" ? 0 : matches);
    if (!client.app->start()) return 1;
    if (name == "start-to-hub") {
        for (int i = 0; i < kHubFrames && client.player->screen() != app::Screen::Hub; ++i) client.frame();
        out << "elapsed_ms=" << elapsedMs() << "\n";
        client.frames.report(out, "frame");
        out << "ok=" << (client.player->screen() == app::Screen::Hub ? 1 : 0) << "\n";
    } else if (name == "matches") {
        const int limit = app::autoplayFrameLimit(matches);
        double after10 = 0.0;
        int counted = 0;
        for (int i = 0; i < limit && !client.player->finished(); ++i) {
            client.frame();
            if (client.player->matchesPlayed() != counted) {
                counted = client.player->matchesPlayed();
                if (counted == 10) after10 = residentMegabytes();
            }
        }
        out << "elapsed_ms=" << elapsedMs() << "\n";
        client.frames.report(out, "frame");
        out << "matches=" << client.player->matchesPlayed() << "\n";
        if (matches >= 10) {
            const double afterAll = residentMegabytes();
            out << "rss_after_10_MB=" << after10 << "\nrss_after_all_MB=" << afterAll
                << "\ngrowth_MB=" << afterAll - after10 << "\n";
        }
        out << "ok=" << (client.player->finished() ? 1 : 0) << "\n";
    } else {
        std::cerr << "unknown scenario: " << name << "\n";
        return 2;
    }
    std::cout << out.str() << std::flush;
    return 0;
}

// A finished child: what it printed and its peak resident memory.
struct ChildRun {
    std::map<std::string, double> values;
    double peakMegabytes = 0.0;
    int exitCode = -1;
    bool ok() const { return exitCode == 0 && values.count("ok") != 0 && values.at("ok") == 1.0; }
};

ChildRun runChild(const std::vector<std::string>& args) {
    ChildRun run;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    if (spawned != 0) return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        try {
            run.values[line.substr(0, eq)] = std::stod(line.substr(eq + 1));
        } catch (const std::exception&) {
            // not a figure: the real executable's own lines
        }
    }
    if (args.size() > 1 && args[1] != "--scenario") run.values["ok"] = run.exitCode == 0 ? 1.0 : 0.0;
    return run;
}

std::string self() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

// Runs one scenario per iteration in a child; the time is the child's own figure of the scenario.
void runScenarioBenchmark(benchmark::State& state, const std::string& scenario, int matches) {
    ChildRun last;
    for (auto _ : state) {
        last = runChild({self(), "--scenario", scenario, std::to_string(matches)});
        if (!last.ok()) {
            state.SkipWithError(("the " + scenario + " scenario did not complete (exit code " +
                                 std::to_string(last.exitCode) + ")").c_str());
            return;
        }
        state.SetIterationTime(last.values["elapsed_ms"] / 1e3);
    }
    for (const auto& [key, value] : last.values) {
        if (key != "ok" && key != "elapsed_ms") state.counters[key] = value;
    }
    state.counters["peak_MB"] = last.peakMegabytes;
}

void StartToHub(benchmark::State& state) { runScenarioBenchmark(state, "start-to-hub", 0); }
BENCHMARK(StartToHub)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// A whole autoplay run of one match: start, registration, tours, the match and back to the hub.
void WholeMatch(benchmark::State& state) { runScenarioBenchmark(state, "matches", 1); }
BENCHMARK(WholeMatch)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Many matches in one run: resident memory after the first 10 and after all of them, untrimmed.
void ManyMatches(benchmark::State& state) { runScenarioBenchmark(state, "matches", static_cast<int>(state.range(0))); }
BENCHMARK(ManyMatches)->Arg(100)->Arg(1'000)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

// The real executable over one match as the run command starts it (headless), measured from outside.
void ExecutableOneMatch(benchmark::State& state) {
    ChildRun last;
    for (auto _ : state) {
        Scratch folder;
        const auto start = std::chrono::steady_clock::now();
        last = runChild({STUMPWELL_EXECUTABLE, "--headless", "--autoplay", "--data", (folder.path() / "data").string()});
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!last.ok()) {
            state.SkipWithError(("the executable exited with " + std::to_string(last.exitCode)).c_str());
            return;
        }
    }
    state.counters["peak_MB"] = last.peakMegabytes;
}
BENCHMARK(ExecutableOneMatch)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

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
        client.app->start();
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

int main(int argc, char** argv) {
    if (argc >= 3 && std::string_view(argv[1]) == "--scenario") {
        return runScenario(argv[2], argc >= 4 ? std::atoi(argv[3]) : 1);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
