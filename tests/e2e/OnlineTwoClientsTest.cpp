// Two whole clients in two processes meet through the server executable: they sign up, become friends,
// one challenges the other, and both play the match to a result they see alike.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "ChildProcess.h"
#include "ClientRun.h"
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
    fs::path folder;
    std::string url;
    fs::path deployment;  // the server's settings file (the bootstrap account)
    fs::path readyFlag;   // made by the challenged player once it waits on the hub
};

// In the child: one whole client against the server until its tour is done, then its outcome as the
// line "outcome WINNER MINE THEIRS". Exit code 0 when it finished.
int play(const Seat& seat) {
    ::setenv("STUMPWELL_DEPLOYMENT_SETTINGS", seat.deployment.c_str(), 1);
    app::AppSettings settings = e2e::ClientRun::settingsFor(seat.folder);
    settings.transport = std::make_shared<online::WebSocketTransport>(online::WebSocketTransport::Settings{
        .url = seat.url, .firstRetry = 100ms, .maxRetry = 1s, .clockRate = kClockRate});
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
    while (!player.finished() && std::chrono::steady_clock::now() < end) {
        client.runtime().step(e2e::ClientRun::kFrameSeconds);
        player.afterFrame();
        client.host().pace();
        if (accepter && accepter->started() && !fs::exists(seat.readyFlag)) std::ofstream(seat.readyFlag) << "ready";
    }
    for (const auto& line : player.lines()) std::printf("  %s\n", line.c_str());
    if (!player.finished() || player.outcomes().empty()) return 1;
    const auto& o = player.outcomes().back();
    std::printf("outcome %s %d %d\n", o.winner.c_str(), o.myScore, o.opponentScore);
    return 0;
}

struct Outcome {
    std::string winner;
    int mine = -1;
    int theirs = -1;
};

Outcome outcomeOf(const std::string& line) {
    Outcome o;
    std::istringstream in(line.substr(8));
    in >> o.winner >> o.mine >> o.theirs;
    return o;
}

TEST(OnlineTwoClients, SignUpBefriendChallengeAndPlayToTheSameResult) {
    TempFolder folder;
    const std::string serverData = (folder / "server").string();
    ChildProcess server({STUMPWELL_SERVER_EXECUTABLE, "--listen", "127.0.0.1:0", "--data", serverData,
                         "--fast-password-hashing", "--clock-rate", std::to_string(kClockRate)});
    const auto listening = server.waitForLine("listening on ", 20s);
    ASSERT_TRUE(listening) << server.output();
    const std::string url = "ws://" + listening->substr(13, listening->find(' ', 13) - 13);
    const fs::path deployment = folder / "server" / "settings.json";

    ChildProcess ada([&] { return play({true, folder / "ada", url, deployment, folder / "bea-ready"}); });
    ChildProcess bea([&] { return play({false, folder / "bea", url, deployment, folder / "bea-ready"}); });
    const auto adaLine = ada.waitForLine("outcome ", kPlayLimit + 10s);
    const auto beaLine = bea.waitForLine("outcome ", kPlayLimit + 10s);
    ASSERT_TRUE(adaLine) << "the challenger did not finish:\n" << ada.output() << "\nthe other:\n" << bea.output();
    ASSERT_TRUE(beaLine) << "the challenged player did not finish:\n" << bea.output();
    EXPECT_EQ(ada.finish(10s), 0);
    EXPECT_EQ(bea.finish(10s), 0);
    const Outcome mine = outcomeOf(*adaLine);
    const Outcome theirs = outcomeOf(*beaLine);
    EXPECT_EQ(mine.mine, theirs.theirs);
    EXPECT_EQ(mine.theirs, theirs.mine);
    EXPECT_EQ(theirs.winner, mine.winner == "you" ? "opponent" : mine.winner == "opponent" ? "you" : "draw");
    EXPECT_NE(ada.output().find("challenger: challenge sent"), std::string::npos);
}

}  // namespace
