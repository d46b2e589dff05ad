// Two whole clients in two processes meet through the server executable: they sign up, become friends,
// one challenges the other, and both play the match to a result they see alike; once over a clean
// loopback link; once through a relay that drops, delays and black-holes the link at seeded moments
// while the server is killed (SIGKILL) and started again on its folder mid-match (seed 1, or
// those of STUMPWELL_FAULT_SEEDS: "3,5" or "1-20"); and once as three hosts on one bridge (network
// namespaces the test makes, over TLS; as root).

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "ChildProcess.h"
#include "ClientRun.h"
#include "FaultProxy.h"
#include "FriendChallengeTours.h"
#include "TempFolder.h"
#include "online/WebSocketTransport.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr double kClockRate = 10.0;
constexpr auto kPlayLimit = 150s;

struct Seat {
    bool challenger;
    std::string network;  // the network namespace the player runs in; empty: the test's own
    fs::path folder;
    std::string url;
    fs::path deployment;  // the server's settings file (the bootstrap account)
    fs::path readyFlag;   // made by the challenged player once it waits on the hub
    std::chrono::milliseconds idleTimeout{30'000};
    fs::path ca{};
    double clockRate = kClockRate;
};

// In the child: one whole client against the server until its tour is done, then its outcome as the
// line "outcome WINNER MINE THEIRS". Exit code 0 when it finished.
int play(const Seat& seat) {
    if (!seat.network.empty()) {
        const int ns = ::open(("/run/netns/" + seat.network).c_str(), O_RDONLY | O_CLOEXEC);
        if (ns < 0 || ::setns(ns, CLONE_NEWNET) != 0) return 3;
        ::close(ns);
    }
    ::setenv("STUMPWELL_DEPLOYMENT_SETTINGS", seat.deployment.c_str(), 1);
    app::AppSettings settings = e2e::ClientRun::settingsFor(seat.folder);
    settings.transport = std::make_shared<online::WebSocketTransport>(online::WebSocketTransport::Settings{
        .url = seat.url, .caFile = seat.ca, .firstRetry = 100ms, .maxRetry = 1s, .idleTimeout = seat.idleTimeout, .clockRate = seat.clockRate});
    auto* transport = static_cast<online::WebSocketTransport*>(settings.transport.get());
    app::App client(settings);
    std::shared_ptr<e2e::AccepterTour> accepter;
    std::shared_ptr<app::AutoplayTour> tour;
    if (seat.challenger) {
        tour = std::make_shared<e2e::ChallengerTour>([&] { return fs::exists(seat.readyFlag); });
    } else {
        accepter = std::make_shared<e2e::AccepterTour>();
        tour = accepter;
    }
    app::Autoplay player(client.runtime(), e2e::options(seat.challenger ? e2e::kAda : e2e::kBea, tour));
    if (!client.start()) return 2;
    const auto end = std::chrono::steady_clock::now() + kPlayLimit;
    std::size_t printed = 0;
    const auto step = [&] {
        client.runtime().step(e2e::ClientRun::kFrameSeconds);
        player.afterFrame();
        client.host().pace();
        for (; printed < player.lines().size(); ++printed) std::printf("  %s\n", player.lines()[printed].c_str());
        std::fflush(stdout);
    };
    while (!player.finished() && std::chrono::steady_clock::now() < end) {
        step();
        if (accepter && accepter->started() && !fs::exists(seat.readyFlag)) std::ofstream(seat.readyFlag) << "ready";
    }
    if (!player.finished() || player.outcomes().empty()) return 1;
    // What the server holds of the player's matches: each counted once.
    std::optional<std::string> stats;
    bool asking = false;
    while (!stats && std::chrono::steady_clock::now() < end + 20s) {
        if (!asking && client.host().client()->isAvailable()) {
            asking = true;
            client.host().client()->send(backend::Request::event("GetPlayerStats"), [&](const backend::Response& answer) {
                asking = false;
                if (answer.wasSent()) stats = answer.scriptData().json();  // not sent: asked again once back
            });
        }
        step();
    }
    const auto& o = player.outcomes().back();
    std::printf("stats %s\n", stats.value_or("(none)").c_str());
    std::printf("outcome %s %d %d gaps %d links %d\n", o.winner.c_str(), o.myScore, o.opponentScore,
                transport->pushGaps(), transport->connections());
    return 0;
}

struct Outcome {
    std::string winner;
    int mine = -1;
    int theirs = -1;
    int gaps = -1;
    int links = 0;
};

Outcome outcomeOf(const std::string& line) {
    Outcome o;
    std::istringstream in(line.substr(8));
    std::string word;
    in >> o.winner >> o.mine >> o.theirs >> word >> o.gaps >> word >> o.links;
    return o;
}

// The server executable on `listen`, until the test ends or kills it; `prefix` runs it (ip netns exec).
std::unique_ptr<ChildProcess> startServer(const std::string& listen, const std::string& data,
                                          std::vector<std::string> prefix = {}, std::vector<std::string> tls = {},
                                          double clockRate = kClockRate) {
    std::vector<std::string> argv = std::move(prefix);
    for (const std::string& arg : {std::string(STUMPWELL_SERVER_EXECUTABLE), std::string("--listen"), listen,
                                  std::string("--data"), data, std::string("--fast-password-hashing"),
                                  std::string("--idle-seconds"), std::string("3"), std::string("--clock-rate"),
                                  std::to_string(clockRate)}) {
        argv.push_back(arg);
    }
    argv.insert(argv.end(), tls.begin(), tls.end());
    return std::make_unique<ChildProcess>(std::move(argv));
}

int run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }

// Three hosts on one bridge: network namespaces "<name>-server", "-ada" and "-bea" at 10.77.0.1, .2
// and .3, their links on a bridge in "<name>-switch". Removed with the test.
class ThreeHosts {
public:
    explicit ThreeHosts(std::string name) : name_(std::move(name)) {
        ok_ = run("ip netns add " + name_ + "-switch") == 0 &&
              run("ip -n " + name_ + "-switch link add br0 type bridge") == 0 &&
              run("ip -n " + name_ + "-switch link set br0 up") == 0;
        int host = 1;
        for (const char* role : {"server", "ada", "bea"}) {
            const std::string ns = name_ + "-" + role;
            const std::string address = "10.77.0." + std::to_string(host);
            const std::string port = "p" + std::to_string(host++);
            ok_ = ok_ && run("ip netns add " + ns) == 0 &&
                  run("ip -n " + name_ + "-switch link add " + port + " type veth peer name eth0 netns " + ns) == 0 &&
                  run("ip -n " + name_ + "-switch link set " + port + " master br0 up") == 0 &&
                  run("ip -n " + ns + " addr add " + address + "/24 dev eth0") == 0 &&
                  run("ip -n " + ns + " link set eth0 up") == 0 && run("ip -n " + ns + " link set lo up") == 0;
        }
    }
    ~ThreeHosts() {
        for (const char* role : {"server", "ada", "bea", "switch"}) run("ip netns del " + name_ + "-" + role);
    }
    ThreeHosts(const ThreeHosts&) = delete;
    ThreeHosts& operator=(const ThreeHosts&) = delete;

    bool ok() const { return ok_; }
    std::string ns(const char* role) const { return name_ + "-" + role; }

private:
    std::string name_;
    bool ok_ = false;
};

// Both players' outcomes agree, nothing pushed went missing, and each match was counted once.
void expectTheSameMatch(ChildProcess& ada, ChildProcess& bea) {
    const auto adaLine = ada.waitForLine("outcome ", kPlayLimit + 30s);
    const auto beaLine = bea.waitForLine("outcome ", kPlayLimit + 30s);
    ASSERT_TRUE(adaLine) << "the challenger did not finish:\n" << ada.output() << "\nthe other:\n" << bea.output();
    ASSERT_TRUE(beaLine) << "the challenged player did not finish:\n" << bea.output();
    EXPECT_EQ(ada.finish(10s), 0);
    EXPECT_EQ(bea.finish(10s), 0);
    const Outcome mine = outcomeOf(*adaLine);
    const Outcome theirs = outcomeOf(*beaLine);
    EXPECT_EQ(mine.mine, theirs.theirs);
    EXPECT_EQ(mine.theirs, theirs.mine);
    EXPECT_EQ(theirs.winner, mine.winner == "you" ? "opponent" : mine.winner == "opponent" ? "you" : "draw");
    EXPECT_EQ(mine.gaps, 0) << ada.output();
    EXPECT_EQ(theirs.gaps, 0) << bea.output();
    // The tutorial against a bot, then their match: two, however often the link broke.
    for (auto* player : {&ada, &bea}) {
        EXPECT_NE(player->output().find("\"playerTotalMatches\":2}"), std::string::npos) << player->output();
    }
    EXPECT_NE(ada.output().find("challenger: challenge sent"), std::string::npos);
}

TEST(OnlineTwoClients, SignUpBefriendChallengeAndPlayToTheSameResult) {
    TempFolder folder;
    const std::string serverData = (folder / "server").string();
    auto server = startServer("127.0.0.1:0", serverData);
    const auto listening = server->waitForLine("listening on ", 20s);
    ASSERT_TRUE(listening) << server->output();
    const std::string url = "ws://" + listening->substr(13, listening->find(' ', 13) - 13);
    const fs::path deployment = folder / "server" / "settings.json";

    ChildProcess ada([&] { return play({true, "", folder / "ada", url, deployment, folder / "bea-ready"}); });
    ChildProcess bea([&] { return play({false, "", folder / "bea", url, deployment, folder / "bea-ready"}); });
    expectTheSameMatch(ada, bea);
}

// What `player` printed so far, read without waiting for more.
std::string drained(ChildProcess& player) {
    while (player.readLine(50ms)) {
    }
    return player.output();
}

// The seeds of the faulty-link run: STUMPWELL_FAULT_SEEDS ("3,5,8" or "1-20"), else 1 alone: each seed
// plays a whole match at a third of real time.
std::vector<unsigned> faultSeeds() {
    const char* text = std::getenv("STUMPWELL_FAULT_SEEDS");
    std::vector<unsigned> seeds;
    std::istringstream in(text != nullptr && *text != '\0' ? text : "1");
    for (std::string part; std::getline(in, part, ',');) {
        const auto dash = part.find('-');
        const unsigned first = static_cast<unsigned>(std::stoul(part.substr(0, dash)));
        const unsigned last = dash == std::string::npos ? first : static_cast<unsigned>(std::stoul(part.substr(dash + 1)));
        for (unsigned seed = first; seed <= last && seeds.size() < 1000; ++seed) seeds.push_back(seed);
    }
    return seeds;
}

// Slow enough that the longest outage (a black hole, then a reconnect after backoff) stays within a
// turn's time (15 s of game time and 3 of patience: 6 s here), so the link's faults never give a
// match up; between two faults the link stays up long enough to play.
constexpr double kFaultClockRate = 3.0;

void playThroughFaults(unsigned seed) {
    TempFolder folder;
    const std::string serverData = (folder / "server").string();
    auto server = startServer("127.0.0.1:0", serverData, {}, {}, kFaultClockRate);
    const auto listening = server->waitForLine("listening on ", 20s);
    ASSERT_TRUE(listening) << server->output();
    const std::string address = listening->substr(13, listening->find(' ', 13) - 13);
    const auto port = static_cast<unsigned short>(std::stoi(address.substr(address.rfind(':') + 1)));
    const fs::path deployment = folder / "server" / "settings.json";

    // Black holes outlast the clients' silence limit (2 s) so that they notice them.
    FaultProxy proxy(port, seed, 6, 5s, 2500ms);
    ASSERT_NE(proxy.port(), 0);
    const std::string url = "ws://127.0.0.1:" + std::to_string(proxy.port());
    Seat first{true, "", folder / "ada", url, deployment, folder / "bea-ready", 2s};
    Seat second{false, "", folder / "bea", url, deployment, folder / "bea-ready", 2s};
    first.clockRate = second.clockRate = kFaultClockRate;
    ChildProcess ada([&] { return play(first); });
    ChildProcess bea([&] { return play(second); });
    proxy.start();  // its thread only once the players are forked

    // Mid-match: once the challenger saw the first ball of the challenge match (a match has two at
    // least), the server dies.
    ASSERT_TRUE(ada.waitForLine("  challenger: challenge sent", kPlayLimit))
        << ada.output() << "\nthe other:\n" << drained(bea) << "\nfaults:\n" << proxy.log() << "\nserver:\n" << drained(*server);
    ASSERT_TRUE(ada.waitForLine("  ball ", kPlayLimit)) << ada.output();
    server->kill(SIGKILL);
    server->wait();
    server = startServer(address, serverData, {}, {}, kFaultClockRate);
    ASSERT_TRUE(server->waitForLine("listening on ", 20s)) << server->output();

    expectTheSameMatch(ada, bea);
    proxy.stop();
    std::printf("seed %u faults:\n%s", seed, proxy.log().c_str());
    if (::testing::Test::HasFailure()) std::printf("server:\n%s", drained(*server).c_str());
}

TEST(OnlineTwoClients, TheMatchEndsAlikeThroughAFaultyLinkAndAServerKilledMidMatch) {
    const auto* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    for (const unsigned seed : faultSeeds()) {
        SCOPED_TRACE("STUMPWELL_FAULT_SEEDS=" + std::to_string(seed));
        const int failuresBefore = result->total_part_count();
        playThroughFaults(seed);
        std::printf("seed %u %s\n", seed, result->total_part_count() > failuresBefore ? "FAILED" : "passed");
        std::fflush(stdout);
    }
}

TEST(OnlineTwoClients, ThreeHostsOnOneBridgeOverTls) {
    if (::geteuid() != 0 || run("ip netns list") != 0) GTEST_SKIP() << "network namespaces need root and ip(8)";
    TempFolder folder;
    ThreeHosts hosts("sw" + std::to_string(::getpid()));
    ASSERT_TRUE(hosts.ok()) << "the namespaces and their bridge could not be made";
    const fs::path cert = folder / "cert.pem";
    const fs::path key = folder / "key.pem";
    ASSERT_EQ(run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj /CN=10.77.0.1 "
                  "-addext subjectAltName=IP:10.77.0.1 -keyout " + key.string() + " -out " + cert.string()),
              0);
    const std::string serverData = (folder / "server").string();
    auto server = startServer("10.77.0.1:8443", serverData, {"/usr/sbin/ip", "netns", "exec", hosts.ns("server")},
                              {"--cert", cert.string(), "--key", key.string()});
    ASSERT_TRUE(server->waitForLine("listening on ", 20s)) << server->output();
    const std::string url = "wss://10.77.0.1:8443";
    const fs::path deployment = folder / "server" / "settings.json";

    Seat first{true, hosts.ns("ada"), folder / "ada", url, deployment, folder / "bea-ready"};
    first.ca = cert;
    Seat second{false, hosts.ns("bea"), folder / "bea", url, deployment, folder / "bea-ready"};
    second.ca = cert;
    ChildProcess ada([&] { return play(first); });
    ChildProcess bea([&] { return play(second); });
    expectTheSameMatch(ada, bea);
}

}  // namespace
