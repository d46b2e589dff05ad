// The server's pushes and sessions outlive the process: what a client did not acknowledge reaches it
// after a restart, once and in order; what it acknowledged never comes again; sessions of an older
// session file stay signed in.

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "RawWebSocket.h"
#include "ServerSettingsFor.h"
#include "TempFolder.h"
#include "backend/Envelope.h"
#include "server/Server.h"
#include "server/SessionTokens.h"

namespace {

using namespace std::chrono_literals;

// The result is empty both when no frame was read in time and when the frame does not decode, so a
// caller cannot tell the two apart.
std::optional<backend::Frame> next(RawWebSocket& socket, std::chrono::milliseconds timeout = 5000ms) {
    const auto frame = socket.read(timeout);
    if (!frame) return std::nullopt;
    return backend::decodeFrame(frame->payload);
}

// Says hello with `token` and `lastPush`; the welcome.
std::optional<backend::Frame> hello(RawWebSocket& socket, const std::optional<std::string>& token, std::int64_t lastPush) {
    // These checks are EXPECT and not ASSERT because a function that returns a value cannot use
    // the fatal kind. A failed greeting therefore still returns, possibly with an empty welcome.
    EXPECT_TRUE(socket.upgraded());
    socket.send(backend::encodeHello(token, lastPush));
    auto welcome = next(socket);
    EXPECT_TRUE(welcome && welcome->kind == backend::FrameKind::Welcome);
    return welcome;
}

// Takes the request by value so that it can set the id on its own copy. It returns the very next
// frame whatever its kind, so it suits moments when no push is waiting ahead of the answer.
std::optional<backend::Frame> ask(RawWebSocket& socket, backend::Request request, const char* id) {
    request.id = id;
    socket.send(backend::encodeRequest(request));
    return next(socket);
}

// The numbers of the pushes that come within a short while.
std::vector<std::int64_t> pushesWithin(RawWebSocket& socket, std::chrono::milliseconds wait = 300ms) {
    std::vector<std::int64_t> numbers;
    // The wait starts anew with each frame, so the loop ends after one quiet period and not after
    // a fixed total time. Frames of other kinds are dropped without ending it.
    while (auto frame = next(socket, wait)) {
        if (frame->kind == backend::FrameKind::Push) numbers.push_back(frame->sequence);
    }
    return numbers;
}

TEST(ServerOutbox, WhatTheClientDidNotAcknowledgeReachesItAfterARestartOnceAndInOrder) {
    TempFolder folder;
    auto settings = serverSettingsIn(folder);
    // With a 10 ms tick, the 100 ms pauses after the acknowledgements span about ten ticks.
    settings.tick = 10ms;
    std::string token;
    std::string player;
    {
        // Server and socket live only in this block, so the first server is gone before the second
        // opens the same data folder.
        server::Server server(settings);
        RawWebSocket socket(server.port());
        hello(socket, std::nullopt, 0);
        const auto answer = ask(socket, backend::Request::registration("ada", "ada-Secret-1", "Ada"), "r1");
        ASSERT_TRUE(answer && answer->session) << "a session comes with the registration";
        EXPECT_EQ(answer->sequence, 0) << "a new player has had no push";
        token = *answer->session;
        player = answer->body["userId"].get<std::string>();
        server.backend().call([&](localbackend::LocalBackend& backend) {
            for (int n = 1; n <= 3; ++n) backend.push(player, backend::PushKind::ScriptMessage, {{"n", n}});
        });
        EXPECT_EQ(pushesWithin(socket), (std::vector<std::int64_t>{1, 2, 3}));
        // Acknowledges push 1 only, although all three were delivered; 2 and 3 must therefore come
        // again after the restart.
        socket.send(backend::encodeAck(1));
        std::this_thread::sleep_for(100ms);  // a few ticks: the acknowledgement is stored
    }
    // The same settings mean the same data folder, so whatever this server knows of the player and
    // the pushes comes from what the first one stored.
    server::Server restarted(settings);
    {
        RawWebSocket socket(restarted.port());
        const auto welcome = hello(socket, token, 1);
        ASSERT_TRUE(welcome);
        EXPECT_EQ(welcome->player, player);
        EXPECT_TRUE(welcome->resumed) << "the numbering goes on";
        EXPECT_EQ(pushesWithin(socket), (std::vector<std::int64_t>{2, 3}));
        // Acknowledging 3 covers 2 as well: the next connection claims to have seen nothing and
        // still receives neither.
        socket.send(backend::encodeAck(3));
        std::this_thread::sleep_for(100ms);
    }
    {
        RawWebSocket socket(restarted.port());
        hello(socket, token, 0);  // a client that forgot what it saw: only the unacknowledged come
        EXPECT_TRUE(pushesWithin(socket).empty());
    }
    {
        // A new sign-in's session starts after the player's last push.
        RawWebSocket socket(restarted.port());
        hello(socket, std::nullopt, 0);
        const auto answer = ask(socket, backend::Request::authentication("ada", "ada-Secret-1"), "r2");
        ASSERT_TRUE(answer && answer->session);
        // This connection said hello without a token and with 0, so the 3 can only come from the
        // player's own stored numbering.
        EXPECT_EQ(answer->sequence, 3);
    }
}

TEST(ServerOutbox, SessionsOfAnOlderSessionFileStaySignedInAndTheFileIsKeptAside) {
    TempFolder folder;
    const auto settings = serverSettingsIn(folder);
    const auto older = settings.dataFolder / server::SessionTokens::olderFileName;
    // Expiry is kept in whole seconds since the epoch. The live row ends an hour from now; the
    // other row's value of 1 lies in 1970, so it has long expired.
    const auto expires = std::chrono::duration_cast<std::chrono::seconds>(
                             (std::chrono::system_clock::now() + std::chrono::hours(1)).time_since_epoch())
                             .count();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(older.c_str(), &db), SQLITE_OK);
    // The table holds hashes of the tokens, while the clients below present the tokens themselves.
    // The server has to hash what it is given to find the row.
    const std::string rows = "CREATE TABLE sessions (hash TEXT PRIMARY KEY, player TEXT NOT NULL, expires INTEGER NOT NULL);"
                             "INSERT INTO sessions VALUES('" + server::SessionTokens::hashOf("live-token") + "', 'p-live', " +
                             std::to_string(expires) + "), ('" + server::SessionTokens::hashOf("old-token") +
                             "', 'p-old', 1);";
    ASSERT_EQ(sqlite3_exec(db, rows.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    // Closed before the server starts, so that the test holds no open handle on a file the server
    // reads and renames.
    sqlite3_close(db);

    // The import happens while the server is being constructed: the file's new name is checked
    // right after, with no wait.
    server::Server server(settings);
    EXPECT_FALSE(std::filesystem::exists(older));
    EXPECT_TRUE(std::filesystem::exists(older.string() + ".imported"));
    RawWebSocket live(server.port());
    EXPECT_EQ(hello(live, "live-token", 0)->player, "p-live");
    RawWebSocket expired(server.port());
    // An expired token does not cost the peer its connection. It is still welcomed, only with no
    // player.
    EXPECT_EQ(hello(expired, "old-token", 0)->player, std::nullopt);
}

}  // namespace
