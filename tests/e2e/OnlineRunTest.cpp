// The client executable against the server executable, over loopback: the whole autoplay (sign-up,
// tours, a match) through WebSocket frames, on a time-lapsed clock that both keep.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "ChildProcess.h"
#include "TempFolder.h"

namespace {

using namespace std::chrono_literals;

// Starts the server, takes its address from its output, runs the client against it to the end, and
// only then asks the server to stop. Both processes get the same rate.
constexpr const char* kClockRate = "25";

TEST(OnlineRun, TheClientPlaysItsAutoplayThroughTheServer) {
    TempFolder folder;
    const std::string serverData = (folder / "server").string();
    // Port 0 lets the system pick a free port, so the real one has to be read from the output.
    ChildProcess server({STUMPWELL_SERVER_EXECUTABLE, "--listen", "127.0.0.1:0", "--data", serverData,
                         "--fast-password-hashing", "--clock-rate", kClockRate});
    const auto listening = server.waitForLine("listening on ", 20s);
    ASSERT_TRUE(listening) << server.output();
    const std::string address = listening->substr(13, listening->find(' ', 13) - 13);

    ChildProcess client({STUMPWELL_EXECUTABLE, "--headless", "--autoplay", "--matches", "1", "--data",
                         (folder / "client").string(), "--server", "ws://" + address, "--clock-rate", kClockRate},
                        {"STUMPWELL_DEPLOYMENT_SETTINGS=" + serverData + "/settings.json"});
    const int code = client.finish(180s);
    EXPECT_EQ(code, 0) << client.output();
    EXPECT_NE(client.output().find("result:"), std::string::npos) << client.output();
    EXPECT_NE(client.output().find("autoplay: done"), std::string::npos);
    // Exit code 0 after SIGTERM requires the server to handle the signal and end by itself.
    server.kill(SIGTERM);
    EXPECT_EQ(server.finish(20s), 0) << server.output();
}

}  // namespace
