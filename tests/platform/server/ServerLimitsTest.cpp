// What the server refuses and when it gives a connection up: malformed, early and oversized frames,
// silent peers and peers that read too slowly.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "Greet.h"
#include "RawWebSocket.h"
#include "ServerSettingsFor.h"
#include "TempFolder.h"
#include "backend/Envelope.h"
#include "server/Server.h"

namespace {

using namespace std::chrono_literals;

// Builds the encoded frame that registers the fixed player "ada" under the given request id. It
// needs no session, so once a socket has been greeted this is the simplest request it can send and
// expect an answer to.
std::string registration(const char* id) {
    auto request = backend::Request::registration("ada", "ada-Secret-1", "Ada");
    request.id = id;
    return backend::encodeRequest(request);
}


TEST(ServerLimits, AFrameItMayNotTakeIsAnsweredWithAnErrorAndTheConnectionCloses) {
    TempFolder folder;
    server::Server server(serverSettingsIn(folder));
    struct Case {
        const char* name;
        bool greeted;
        std::string payload;
        int opcode;
        const char* error;
    };
    // With greeted set, the hello is exchanged before the payload goes out. Opcode 1 is a
    // WebSocket text frame and 2 a binary one. The second hello and the binary frame carry the
    // same bytes, yet one is UNEXPECTED and the other MALFORMED, so the opcode alone makes the
    // difference.
    const Case cases[] = {
        {"not JSON", true, "{kind", 1, "MALFORMED"},
        {"a request before hello", false, registration("r1"), 1, "NO_HELLO"},
        {"a second hello", true, backend::encodeHello(std::nullopt, 0), 1, "UNEXPECTED"},
        {"a server's frame", true, backend::encodeWelcome(std::nullopt, std::nullopt, false), 1, "UNEXPECTED"},
        {"a binary frame", true, backend::encodeHello(std::nullopt, 0), 2, "MALFORMED"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a socket of its own, because the server ends the connection after its
        // error.
        RawWebSocket socket(server.port());
        if (c.greeted) greet(socket);
        socket.send(c.payload, c.opcode);
        const auto answer = socket.read();
        ASSERT_TRUE(answer);
        const auto frame = backend::decodeFrame(answer->payload);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->kind, backend::FrameKind::Error);
        EXPECT_EQ(frame->error, c.error);
        // The error frame has been read by now, so what is awaited here is the close that must
        // follow it.
        EXPECT_TRUE(socket.endsWithin(5s));
    }
    // The server goes on serving the others.
    RawWebSocket socket(server.port());
    greet(socket);
    socket.send(registration("r2"));
    const auto answer = socket.read();
    ASSERT_TRUE(answer);
    EXPECT_EQ(backend::decodeFrame(answer->payload)->kind, backend::FrameKind::Answer);
}

TEST(ServerLimits, AFrameLargerThanTheLimitClosesTheConnection) {
    TempFolder folder;
    server::Server server(serverSettingsIn(folder));
    RawWebSocket socket(server.port());
    greet(socket);
    // One byte over the limit. Only the close is checked, not whether an error frame comes first.
    socket.send(std::string(backend::maxFrameBytes + 1, ' '));
    EXPECT_TRUE(socket.endsWithin(5s));
}

TEST(ServerLimits, ASilentPeerIsPingedThenClosed) {
    TempFolder folder;
    auto settings = serverSettingsIn(folder);
    settings.idleTimeout = 600ms;
    server::Server server(settings);
    RawWebSocket socket(server.port());
    greet(socket);
    const auto started = std::chrono::steady_clock::now();
    const auto ping = socket.read(5s);
    ASSERT_TRUE(ping);
    // Opcode 9 is a ping.
    EXPECT_EQ(ping->opcode, 9);
    EXPECT_TRUE(socket.endsWithin(5s));  // the pong never came
    // The clock starts only after the greeting, so the bound stays 100 ms below the 600 ms timeout
    // to allow for the part already elapsed.
    EXPECT_GE(std::chrono::steady_clock::now() - started, 500ms);
}

TEST(ServerLimits, APeerThatAnswersPingsStaysConnected) {
    TempFolder folder;
    auto settings = serverSettingsIn(folder);
    settings.idleTimeout = 400ms;
    server::Server server(settings);
    RawWebSocket socket(server.port());
    greet(socket);
    // Only pings advance the count; other frames are read and passed over. An unanswered ping
    // would end the connection, so reaching three shows that the pongs kept it open.
    for (int pings = 0; pings < 3;) {
        const auto frame = socket.read(2s);
        ASSERT_TRUE(frame) << "closed after " << pings << " pings";
        if (frame->opcode == 9) {
            // Opcode 10 is a pong, which has to carry the payload of the ping it answers.
            socket.send(frame->payload, 10);
            ++pings;
        }
    }
}

TEST(ServerLimits, APeerWhoseUnsentFramesPassTheBoundIsClosed) {
    TempFolder folder;
    auto settings = serverSettingsIn(folder);
    settings.maxQueuedBytes = 200;  // less than a registration's answer
    server::Server server(settings);
    RawWebSocket socket(server.port());
    greet(socket);
    socket.send(registration("r1"));
    EXPECT_TRUE(socket.endsWithin(5s));
}

}  // namespace
