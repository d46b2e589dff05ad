// stumpwell-load: simulated players against a backend server, reporting answers per second, answer
// times and errors.
//
//   stumpwell-load --server ws://127.0.0.1:PORT --clients N --seconds T [--think-ms MS] [--ca FILE]
//                  [--idle] [--server-pid PID]
//
// Each player registers and plays whole matches (the others are its opponents) until the time is up,
// with a think time before each move when given. Sign-ins (which hash a password) are reported apart
// from the other answers, so a burst of them shows whether it holds the others up.
// With --idle the players only connect and stay silent; with --server-pid the server's resident memory
// is read before and after they connect, to give its cost per idle connection.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "SimulatedPlayer.h"
#include "TimedTransport.h"
#include "log/Log.h"
#include "online/WebSocketTransport.h"

namespace {

using namespace std::chrono_literals;

// Resident memory of a process in KiB, from /proc; 0 when it cannot be read.
long residentKiB(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // The value follows the six characters of the label; stol skips the padding before the
        // number and stops at the unit after it.
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return 0;
}

// Takes times in microseconds, already in ascending order, and returns milliseconds. The index is
// rounded down with no interpolation: for 200 samples, p = 0.99 gives 0.99 * 199 = 197.01, so
// element 197. An empty list gives 0.
double percentileMs(const std::vector<std::int64_t>& sorted, double p) {
    if (sorted.empty()) return 0.0;
    const auto index = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1));
    return static_cast<double>(sorted[index]) / 1000.0;
}

// Sorts the caller's vector in place, which percentileMs() and the maximum taken from back() both
// rely on. The order in which the answers came is lost, so call it once nothing needs that order
// any more.
std::string summary(std::vector<std::int64_t>& latencies) {
    std::sort(latencies.begin(), latencies.end());
    char text[160];
    std::snprintf(text, sizeof text, "p50 %.2f ms, p99 %.2f ms, max %.2f ms", percentileMs(latencies, 0.50),
                  percentileMs(latencies, 0.99), latencies.empty() ? 0.0 : static_cast<double>(latencies.back()) / 1000.0);
    return text;
}

}  // namespace

// Runs in fixed stages: read the options, build one link per client, wait for the links, then
// either hold them silent or drive the players from this one thread, and print the totals. Returns
// 0 for a run without trouble or for help, 1 when errors, dropped links or missing connections
// were seen, and 2 for bad arguments or a server address that is refused.
int main(int argc, char** argv) {
    std::string url;
    std::filesystem::path ca;
    int clients = 10;
    int seconds = 10;
    bool idle = false;
    int serverPid = 0;
    int thinkMs = 0;
    CLI::App cli("Simulated players against a Stumpwell backend server.", "stumpwell-load");
    cli.set_help_flag("-h,--help", "Print this help and exit");
    cli.add_option("--server", url, "wss://HOST:PORT of the server (ws:// to a loopback address)")->required();
    cli.add_option("--ca", ca, "The certificate authority to trust (PEM)")->check(CLI::ExistingFile);
    cli.add_option("--clients", clients, "How many players (default 10)")->check(CLI::Range(1, 20000));
    cli.add_option("--seconds", seconds, "How long they play (default 10)")->check(CLI::Range(1, 3600));
    cli.add_option("--think-ms", thinkMs,
                   "Each player waits about this long (half to one and a half times it) before each move, as a "
                   "person would (default 0: at once)")
        ->check(CLI::Range(0, 60000));
    cli.add_flag("--idle", idle, "Connect and stay silent instead of playing");
    cli.add_option("--server-pid", serverPid, "The server's process, to read its memory");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "stumpwell-load: " << e.what() << " (see --help)\n";
        return 2;
    }

    // The process id keeps two load runs on one machine out of each other's files. Below it each
    // player gets a folder of its own, named by its index, so no two clients share stored data.
    const auto folder = std::filesystem::temp_directory_path() / ("stumpwell-load-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::random_device entropy;
    // Part of every account name, as in load482913x7 for player 7 of run 482913, so that a server
    // which keeps its accounts is unlikely to meet the same name again in a later run.
    const std::string run = std::to_string(entropy() % 1'000'000);
    // Must be read before the first link is made, or the connections would already be part of the
    // baseline.
    const long before = serverPid > 0 ? residentKiB(serverPid) : 0;

    std::vector<std::unique_ptr<load::SimulatedPlayer>> players;
    std::vector<std::shared_ptr<online::WebSocketTransport>> links;
    try {
        for (int i = 0; i < clients; ++i) {
            auto link = std::make_shared<online::WebSocketTransport>(
                online::WebSocketTransport::Settings{.url = url, .caFile = ca});
            // The link is kept here as well as inside the player's TimedTransport: the connection
            // checks read this list, and in an idle run it is the only owner.
            links.push_back(link);
            if (!idle) {
                players.push_back(std::make_unique<load::SimulatedPlayer>(
                    "load" + run + "x" + std::to_string(i), std::make_shared<load::TimedTransport>(link),
                    folder / std::to_string(i), std::chrono::milliseconds(thinkMs), entropy()));
            }
        }
    } catch (const std::invalid_argument& e) {
        std::cerr << "stumpwell-load: --server: " << e.what() << "\n";
        return 2;
    }
    // Every link up before the clock starts.
    for (const auto end = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < end;) {
        // Leaves the wait as soon as the last link is up. After 60 seconds the run goes on with
        // the links it has, and the shortfall shows in the printed count and the exit code.
        if (std::all_of(links.begin(), links.end(), [](const auto& l) { return l->connected(); })) break;
        std::this_thread::sleep_for(10ms);
    }
    // Counted once, before any play: a link that comes up later does not raise it, and one lost
    // during play is counted among the drops instead.
    const auto connected = std::count_if(links.begin(), links.end(), [](const auto& l) { return l->connected(); });
    if (idle) {
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        // Read while the links are still open, since the difference from the first reading is what
        // they cost.
        const long after = serverPid > 0 ? residentKiB(serverPid) : 0;
        std::printf("idle clients %d, connected %ld\n", clients, static_cast<long>(connected));
        if (serverPid > 0) {
            // For example, 50000 KiB before and 90000 KiB after with 1000 connected gives 40.00
            // KiB each. The lower bound of 1 avoids a division by zero when nothing connected.
            std::printf("server memory %ld KiB before, %ld KiB after: %.2f KiB per connection\n", before, after,
                        static_cast<double>(after - before) / static_cast<double>(std::max<long>(1, connected)));
        }
        links.clear();
        std::filesystem::remove_all(folder);
        return connected == clients ? 0 : 1;
    }

    for (auto& player : players) player->start();
    std::vector<std::int64_t> signIns;
    std::vector<std::int64_t> others;
    const auto started = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - started < std::chrono::seconds(seconds)) {
        // All players share this thread, so a pass over many of them delays the moves of the later
        // ones. Answer times do not suffer, as TimedTransport takes them when the answer arrives.
        for (auto& player : players) player->update();
        // Keeps the loop from using a whole core; a move that falls due during the sleep goes out
        // on the next pass.
        std::this_thread::sleep_for(1ms);
    }
    // Taken before the totals are gathered, so the time spent on that does not lower the rate:
    // 12000 answers in 10.0 s print as 1200/s.
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    int answers = 0;
    int errors = 0;
    int matches = 0;
    int drops = 0;
    for (auto& player : players) {
        // One last pass, so answers that came in after the loop's final update still reach the
        // player's counters before they are read.
        player->update();
        auto mine = player->transport().takeLatencies();
        signIns.insert(signIns.end(), mine.signIns.begin(), mine.signIns.end());
        others.insert(others.end(), mine.others.begin(), mine.others.end());
        answers += player->answers();
        errors += player->errors();
        matches += player->matches();
        drops += player->transport().linkDrops();
    }
    // The overall percentiles need the raw times of both groups together; they cannot be worked
    // out from the two separate summaries.
    std::vector<std::int64_t> all(signIns);
    all.insert(all.end(), others.begin(), others.end());
    std::printf("clients %d (connected %ld), %.1f s: %d answers (%.0f/s), %s, %d errors, %d dropped links, "
                "%d match ends seen\n",
                clients, static_cast<long>(connected), elapsed, answers, answers / elapsed, summary(all).c_str(), errors,
                drops, matches);
    std::printf("  sign-ins %zu: %s\n", signIns.size(), summary(signIns).c_str());
    std::printf("  other answers %zu: %s\n", others.size(), summary(others).c_str());
    // Players go first, each taking its TimedTransport off its link; then the links lose their
    // last owner here. The folder is removed only after the clients that were given it are gone.
    players.clear();
    links.clear();
    std::filesystem::remove_all(folder);
    // An answer with an error, a link lost after it was up, or a client not connected at the start
    // is each enough for exit code 1, so a script can tell a disturbed run without reading the
    // output.
    return errors == 0 && drops == 0 && connected == clients ? 0 : 1;
}
