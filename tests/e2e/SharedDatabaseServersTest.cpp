// Two server executables on one PostgreSQL database (the test run's, STUMPWELL_TEST_POSTGRES): a
// player signed up through one signs in through the other, and what a request changed through one is
// what the other holds.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "ChildProcess.h"
#include "TempFolder.h"
#include "TestDatabase.h"
#include "backend/Client.h"
#include "backend/PushListeners.h"
#include "online/WebSocketTransport.h"

namespace {

using namespace std::chrono_literals;
using backend::Request;

// The server executable on a free loopback port; its address once it listens.
struct ServerRun {
    ServerRun(const TempFolder& folder, const std::string& name, const std::string& store)
        : process({STUMPWELL_SERVER_EXECUTABLE, "--listen", "127.0.0.1:0", "--data", (folder / name).string(),
                   "--store", store, "--fast-password-hashing"}) {
        const auto line = process.waitForLine("listening on ", 20s);
        if (line) url = "ws://" + line->substr(13, line->find(' ', 13) - 13);
    }
    ChildProcess process;
    std::string url;  // empty: it did not start
};

// One client over the network, with a bounded wait for each answer.
class Player {
public:
    Player(const TempFolder& folder, const std::string& name, const std::string& url)
        : transport_(std::make_shared<online::WebSocketTransport>(
              online::WebSocketTransport::Settings{.url = url, .firstRetry = 20ms, .maxRetry = 200ms})),
          client_({.dataFolder = folder / name, .pushListeners = &pushes_}, transport_, std::nullopt) {}

    backend::Response ask(Request request) {
        std::optional<backend::Response> answer;
        client_.send(std::move(request), [&](const backend::Response& r) { answer = r; });
        for (const auto end = std::chrono::steady_clock::now() + 10s; !answer && std::chrono::steady_clock::now() < end;) {
            client_.update();
            std::this_thread::sleep_for(2ms);
        }
        EXPECT_TRUE(answer) << "no answer";
        return answer.value_or(backend::Response::notSent(""));
    }

private:
    backend::PushListeners pushes_;
    std::shared_ptr<online::WebSocketTransport> transport_;
    backend::Client client_;
};

TEST(SharedDatabaseServers, APlayerOfOneServerIsThePlayerOfTheOther) {
    const auto server = TestDatabase::serverUri();
    if (!server) GTEST_SKIP() << TestDatabase::variable << " is not set: no PostgreSQL for this run";
    TestDatabase database(*server);
    TempFolder folder;
    ServerRun first(folder, "first", database.uri());
    ServerRun second(folder, "second", database.uri());
    ASSERT_FALSE(first.url.empty()) << first.process.output();
    ASSERT_FALSE(second.url.empty()) << second.process.output();

    Player adaOnFirst(folder, "ada-1", first.url);
    const auto registered = adaOnFirst.ask(Request::registration("ada", "ada-Secret-1", "Ada"));
    ASSERT_FALSE(registered.hasErrors()) << registered.body().json();
    const auto claimed = adaOnFirst.ask(Request::event("ClaimDailyBonus"));
    ASSERT_FALSE(claimed.hasErrors()) << claimed.body().json();

    // The same player through the other server, on another device: the account and today's claim are
    // the database's, not the first server's.
    Player adaOnSecond(folder, "ada-2", second.url);
    const auto signedIn = adaOnSecond.ask(Request::authentication("ada", "ada-Secret-1"));
    ASSERT_FALSE(signedIn.hasErrors()) << signedIn.body().json();
    EXPECT_EQ(signedIn.body().getString("userId"), registered.body().getString("userId"));
    const auto again = adaOnSecond.ask(Request::event("ClaimDailyBonus"));
    EXPECT_NE(again.body().json().find("ALREADY_CLAIMED"), std::string::npos) << again.body().json();

    // Both servers go on answering requests in turn, each seeing the other's writes.
    Player beaOnSecond(folder, "bea", second.url);
    ASSERT_FALSE(beaOnSecond.ask(Request::registration("bea", "bea-Secret-1", "Bea")).hasErrors());
    Player beaOnFirst(folder, "bea-1", first.url);
    EXPECT_FALSE(beaOnFirst.ask(Request::authentication("bea", "bea-Secret-1")).hasErrors());
    EXPECT_FALSE(beaOnFirst.ask(Request::event("ClaimDailyBonus")).hasErrors());
    EXPECT_NE(beaOnSecond.ask(Request::event("ClaimDailyBonus")).body().json().find("ALREADY_CLAIMED"),
              std::string::npos);
}

}  // namespace
