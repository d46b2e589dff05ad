// Password hashing on the server's worker pool: a sign-in never holds up another player's answer, a
// connection's requests still run in the order it sent them, and a repeat sent while the first one
// hashes is applied once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Greet.h"
#include "RawWebSocket.h"
#include "ServerSettingsFor.h"
#include "TempFolder.h"
#include "backend/Envelope.h"
#include "server/Server.h"

namespace {

using namespace std::chrono_literals;

std::string registration(const std::string& id, const std::string& name) {
    auto request = backend::Request::registration(name, name + "-Secret-1", name);
    request.id = id;
    return backend::encodeRequest(request);
}

std::string event(const std::string& id, const char* key) {
    auto request = backend::Request::event(key);
    request.id = id;
    return backend::encodeRequest(request);
}


// The next answer on `socket` (pushes are skipped); none when none comes within `timeout`.
std::optional<backend::Frame> nextAnswer(RawWebSocket& socket, std::chrono::milliseconds timeout = 10s) {
    while (auto frame = socket.read(timeout)) {
        auto decoded = backend::decodeFrame(frame->payload);
        if (decoded && decoded->kind == backend::FrameKind::Answer) return decoded;
    }
    return std::nullopt;
}

server::ServerSettings productionHashing(const TempFolder& folder) {
    auto settings = serverSettingsIn(folder);
    settings.passwordHashing = localbackend::PasswordHasher::Strength::Interactive;
    settings.hashingThreads = 1;
    return settings;
}

TEST(PasswordHashing, SignInsHashingHoldsUpNoOtherPlayersAnswer) {
    TempFolder folder;
    server::Server server(productionHashing(folder));
    RawWebSocket ada(server.port());
    RawWebSocket bea(server.port());
    greet(ada);
    greet(bea);
    constexpr int registrations = 4;
    for (int i = 0; i < registrations; ++i) ada.send(registration("r" + std::to_string(i), "ada" + std::to_string(i)));
    ASSERT_TRUE(nextAnswer(ada));
    // Ada's other registrations were queued before Bea asks; hashed on the backend's thread they would
    // all be answered before her.
    bea.send(event("b", "GetPlayerInfo"));
    const auto answer = nextAnswer(bea);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->id, "b");
    int adaAnsweredBefore = 1;
    while (nextAnswer(ada, 0ms)) ++adaAnsweredBefore;
    EXPECT_LT(adaAnsweredBefore, registrations);
    while (adaAnsweredBefore < registrations && nextAnswer(ada)) ++adaAnsweredBefore;
    EXPECT_EQ(adaAnsweredBefore, registrations);
}

TEST(PasswordHashing, AConnectionsRequestsRunInTheOrderItSentThem) {
    TempFolder folder;
    server::Server server(serverSettingsIn(folder));
    RawWebSocket ada(server.port());
    greet(ada);
    // Sent at once: the second needs the player the first signs in.
    ada.send(registration("r", "ada"));
    ada.send(event("g", "SavePushRegistrationID"));
    ada.send(event("o", "Logout"));
    ada.send(event("h", "SavePushRegistrationID"));
    std::vector<backend::Frame> answers;
    while (answers.size() < 4) {
        auto answer = nextAnswer(ada);
        ASSERT_TRUE(answer);
        answers.push_back(*answer);
    }
    EXPECT_EQ(answers[0].id, "r");
    EXPECT_EQ(answers[1].id, "g");
    EXPECT_EQ(answers[1].body.dump().find("NOTAUTHORIZED"), std::string::npos) << answers[1].body.dump();
    EXPECT_EQ(answers[3].id, "h");
    EXPECT_NE(answers[3].body.dump().find("NOTAUTHORIZED"), std::string::npos) << answers[3].body.dump();
}

TEST(PasswordHashing, ARepeatSentWhileTheFirstHashesIsAppliedOnceAndAnsweredAlike) {
    TempFolder folder;
    server::Server server(productionHashing(folder));
    RawWebSocket first(server.port());
    RawWebSocket again(server.port());
    greet(first);
    greet(again);
    // The client sent it, lost its link and sent it again on a new one while the first still hashes.
    first.send(registration("r", "ada"));
    again.send(registration("r", "ada"));
    const auto one = nextAnswer(first);
    const auto two = nextAnswer(again);
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->body.value("userId", ""), two->body.value("userId", ""));
    EXPECT_FALSE(one->body.value("userId", "").empty()) << one->body.dump();
    server.backend().call([](localbackend::LocalBackend& backend) { EXPECT_EQ(backend.applications("r"), 1); });
    // Neither connection gets a second answer.
    EXPECT_FALSE(nextAnswer(first, 200ms));
    EXPECT_FALSE(nextAnswer(again, 0ms));
}

}  // namespace
