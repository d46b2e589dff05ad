// The server and the client's network transport together, over loopback: answers, sessions that
// survive a dropped link, and what the server refuses.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "ServerSettingsFor.h"
#include "TempFolder.h"
#include "backend/Client.h"
#include "backend/PushListeners.h"
#include "device/SecretKey.h"
#include "engine/FileWriter.h"
#include "engine/SafeFile.h"
#include "localbackend/DeploymentSettings.h"
#include "online/WebSocketTransport.h"
#include "server/Server.h"

namespace {

using namespace std::chrono_literals;

// One client over the network transport, with a bounded wait for its answers.
class Player {
public:
    // With `key`, the session is kept in the player's folder as the app keeps it.
    Player(const TempFolder& folder, const std::string& name, unsigned short port,
           std::optional<device::SecretKey> key = std::nullopt)
        : transport_(makeTransport(folder / name, port, key)),
          client_({.dataFolder = folder / name, .pushListeners = &pushes_}, transport_, std::nullopt) {}

    // Shared by the transport's setup and the tests, which look at the file, copy it and put it
    // back under this path.
    static std::filesystem::path sessionFile(const std::filesystem::path& folder) { return folder / "session.qvd"; }

    // Sends the request and keeps updating the client until the callback has stored an answer. If
    // none comes in time the test is marked failed, and a "not sent" response is returned so that
    // the caller has something to examine.
    backend::Response ask(backend::Request request) {
        std::optional<backend::Response> answer;
        client_.send(std::move(request), [&](const backend::Response& r) { answer = r; });
        EXPECT_TRUE(until([&] { return answer.has_value(); })) << "no answer";
        return answer.value_or(backend::Response::notSent(""));
    }

    // Runs the client by hand, since nothing else calls its update() here. Each round updates
    // first and tests the condition afterwards, so the condition sees the newest state. It gives
    // up after 5 s and returns false instead of failing, which leaves the verdict to the caller.
    bool until(const std::function<bool()>& done) {
        for (const auto end = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < end;) {
            client_.update();
            if (done()) return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }

    online::WebSocketTransport& transport() { return *transport_; }
    backend::Client& client() { return client_; }

private:
    // Static because it runs in the initializer list, where the player is not yet complete. The
    // session file is handed over before the client receives the transport, so a kept session is
    // in place from the start.
    static std::shared_ptr<online::WebSocketTransport> makeTransport(const std::filesystem::path& folder,
                                                                     unsigned short port,
                                                                     const std::optional<device::SecretKey>& key) {
        // Retries begin at 20 ms and are capped at 200 ms, so a dropped link has time for many
        // attempts within the 5 s that until() allows.
        auto transport = std::make_shared<online::WebSocketTransport>(online::WebSocketTransport::Settings{
            .url = "ws://127.0.0.1:" + std::to_string(port), .firstRetry = 20ms, .maxRetry = 200ms,
            .keepsSession = key.has_value()});
        if (key) transport->keepSession(sessionFile(folder), key);
        return transport;
    }

    // Declared first so that it is destroyed last: client_ holds a pointer to these listeners.
    backend::PushListeners pushes_;
    std::shared_ptr<online::WebSocketTransport> transport_;
    backend::Client client_;
};

TEST(Server, AnswersARegisteredPlayerAndKeepsTheSessionAcrossADroppedLink) {
    TempFolder folder;
    server::Server server(serverSettingsIn(folder));
    Player ada(folder, "ada", server.port());
    const auto registered = ada.ask(backend::Request::registration("ada", "ada-Secret-1", "Ada"));
    ASSERT_FALSE(registered.hasErrors()) << registered.body().json();
    ASSERT_TRUE(ada.ask(backend::Request::event("GetPlayerInfo")).body().getDocument("scriptData"));

    ada.transport().dropLink();
    // Waiting for availability alone could succeed on the old link before the drop is noticed. The
    // count of 2, the first connection and its replacement, proves that a new one was made.
    ASSERT_TRUE(ada.until([&] { return ada.transport().connections() == 2 && ada.client().isAvailable(); }));
    // The new connection presented the session: a request for signed-in players is answered.
    const auto info = ada.ask(backend::Request::event("GetPlayerInfo"));
    EXPECT_FALSE(info.body().json().find("NOTAUTHORIZED") != std::string::npos) << info.body().json();
}

TEST(Server, ASignedOutSessionOpensNothingAfterAReconnect) {
    TempFolder folder;
    server::Server server(serverSettingsIn(folder));
    Player ada(folder, "ada", server.port());
    ASSERT_FALSE(ada.ask(backend::Request::registration("ada", "ada-Secret-1", "Ada")).hasErrors());
    // The logout is answered on the first connection, so the session has already ended when the
    // link drops and the reconnect has nothing valid to present.
    ada.ask(backend::Request::event("Logout"));
    ada.transport().dropLink();
    ASSERT_TRUE(ada.until([&] { return ada.transport().connections() == 2 && ada.client().isAvailable(); }));
    EXPECT_NE(ada.ask(backend::Request::event("GetPlayerInfo")).body().json().find("NOTAUTHORIZED"), std::string::npos);
}

// Asks for something that only signed-in players get. A request that was never sent has no
// NOTAUTHORIZED in its body either, so wasSent() is checked first; otherwise an offline client
// would count as signed in.
bool signedIn(Player& player) {
    const auto info = player.ask(backend::Request::event("GetPlayerInfo"));
    return info.wasSent() && info.body().json().find("NOTAUTHORIZED") == std::string::npos;
}

TEST(Server, AKeptSessionSignsTheNextRunInUntilLogoutAndOnlyWithItsKey) {
    TempFolder folder;
    server::Server server(serverSettingsIn(folder));
    const auto key = device::SecretKey::generate();
    const auto file = Player::sessionFile(folder / "ada");
    std::filesystem::create_directories(folder / "ada");
    {
        // The block ends this run of the client, as closing the app would, before the file is
        // examined.
        Player ada(folder, "ada", server.port(), key);
        ASSERT_FALSE(ada.ask(backend::Request::registration("ada", "ada-Secret-1", "Ada")).hasErrors());
    }
    // The session file is written through the shared writer, so pending writes have to finish
    // before the test looks for it.
    engine::FileWriter::shared().flush();
    ASSERT_TRUE(std::filesystem::exists(file));
    // Masking with perms::all and comparing for equality demands exactly owner read and write; one
    // extra bit for group or others fails the test.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Keeps the file's bytes, because the next run, with a wrong key, moves the file away.
    const auto sealed = engine::readSmallFile(file).bytes;
    {
        // Same folder and same file, but a newly generated key, so the key is the only thing that
        // differs from the rightful player.
        Player stranger(folder, "ada", server.port(), device::SecretKey::generate());
        EXPECT_FALSE(signedIn(stranger)) << "another device's key opens nothing";
    }
    engine::FileWriter::shared().flush();
    ASSERT_TRUE(engine::writeFileDurably(file, sealed));  // the damaged-looking file was set aside
    {
        Player ada(folder, "ada", server.port(), key);
        EXPECT_TRUE(signedIn(ada)) << "the next run is signed in without the credentials";
        ada.ask(backend::Request::event("Logout"));
    }
    engine::FileWriter::shared().flush();
    EXPECT_FALSE(std::filesystem::exists(file)) << "a session that ended is not kept";
    // The right key once more: after the logout it has no session left to open.
    Player ada(folder, "ada", server.port(), key);
    EXPECT_FALSE(signedIn(ada));
}

TEST(Server, RefusesPlainConnectionsOnAnAddressThatIsNotLoopback) {
    TempFolder folder;
    auto settings = serverSettingsIn(folder);
    // This address listens on every interface, and the settings name no certificate, so
    // connections from outside would be unencrypted.
    settings.host = "0.0.0.0";
    EXPECT_THROW(server::Server{settings}, std::invalid_argument);
    // The client keeps the same rule as the server: plain ws is refused for a host other than
    // loopback, already in the constructor.
    EXPECT_THROW(online::WebSocketTransport({.url = "ws://192.0.2.1:4000"}), std::invalid_argument);
    // A loopback host does not help when the scheme is not a WebSocket one.
    EXPECT_THROW(online::WebSocketTransport({.url = "https://127.0.0.1:4000"}), std::invalid_argument);
    // Here the scheme and host are fine, but the URL names no port.
    EXPECT_THROW(online::WebSocketTransport({.url = "wss://127.0.0.1"}), std::invalid_argument);
}

TEST(Server, AClientThatCannotReachTheServerGoesOfflineAndItsRequestsAreNotSent) {
    TempFolder folder;
    unsigned short port = 0;
    {
        // Started only to obtain a port number. The server is gone at the end of the block, so the
        // client that follows finds nobody listening there.
        server::Server server(serverSettingsIn(folder));
        port = server.port();
    }
    Player ada(folder, "ada", port);
    // The client has to notice the failure first. After that a request is answered at once as not
    // sent, instead of waiting for a connection.
    ASSERT_TRUE(ada.until([&] { return !ada.client().isAvailable(); }));
    EXPECT_FALSE(ada.ask(backend::Request::event("GetPlayerInfo")).wasSent());
}

TEST(Server, TheBootstrapAccountIsReadFromTheSettingsFileItIsGiven) {
    TempFolder folder;
    auto settings = serverSettingsIn(folder);
    // Deliberately outside the server's data folder, so that a file written to the default place
    // would show up in the check further down.
    settings.deploymentSettingsFile = folder / "deployment" / "bootstrap.json";
    std::filesystem::create_directories(settings.deploymentSettingsFile.parent_path());
    server::Server server(settings);
    // Made with a fresh password on the first start, readable by the server's account only.
    const auto deployment = localbackend::DeploymentSettings::loadOrCreateFile(settings.deploymentSettingsFile);
    ASSERT_TRUE(deployment);
    EXPECT_EQ(std::filesystem::status(settings.deploymentSettingsFile).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_FALSE(std::filesystem::exists(settings.dataFolder / localbackend::DeploymentSettings::fileName));
    Player guest(folder, "guest", server.port());
    const auto handout = guest.ask(backend::Request::authentication(deployment->bootstrapUserName, deployment->bootstrapPassword));
    EXPECT_FALSE(handout.hasErrors()) << handout.body().json();
    EXPECT_EQ(handout.scriptData().getBool("isGuestUser"), true);
}

}  // namespace
