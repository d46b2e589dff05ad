// The server over TLS with a certificate the test makes: a client that trusts its authority plays,
// one that does not never gets through.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "ServerSettingsFor.h"
#include "TempFolder.h"
#include "backend/Client.h"
#include "backend/PushListeners.h"
#include "online/WebSocketTransport.h"
#include "server/Server.h"

namespace {

using namespace std::chrono_literals;

// A self-signed certificate for 127.0.0.1 (its own authority), as cert.pem and key.pem in `folder`.
bool makeCertificate(const TempFolder& folder) {
    // The client connects by IP address, so the certificate must name that address as a
    // subjectAltName; the common name alone is not enough for current TLS checks. The -nodes
    // option leaves the key without a passphrase, which nobody could type during a test.
    const std::string command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
                                "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " +
                                (folder / "key.pem").string() + " -out " + (folder / "cert.pem").string() +
                                " >/dev/null 2>&1";
    // A machine without the openssl tool also ends here with false, and the tests then fail at
    // their first assertion.
    return std::system(command.c_str()) == 0;
}

// Drives the client by hand for at most 5 s, updating before each test of the condition, and
// returns false when the time is up.
bool eventually(backend::Client& client, const std::function<bool()>& done) {
    for (const auto end = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < end;) {
        client.update();
        if (done()) return true;
        std::this_thread::sleep_for(2ms);
    }
    return false;
}

TEST(Tls, AClientThatTrustsTheServersAuthorityPlaysAndOneThatDoesNotStaysOut) {
    TempFolder folder;
    ASSERT_TRUE(makeCertificate(folder));
    auto settings = serverSettingsIn(folder);
    settings.certificateFile = folder / "cert.pem";
    settings.keyFile = folder / "key.pem";
    server::Server server(settings);
    const std::string url = "wss://127.0.0.1:" + std::to_string(server.port());

    // Declared before both clients, which point to it, so that it outlives them.
    backend::PushListeners pushes;
    // The certificate is self-signed, so the same file serves as the authority to trust.
    auto trusting = std::make_shared<online::WebSocketTransport>(
        online::WebSocketTransport::Settings{.url = url, .caFile = folder / "cert.pem"});
    backend::Client ada({.dataFolder = folder / "ada", .pushListeners = &pushes}, trusting, std::nullopt);
    std::optional<backend::Response> answer;
    ada.send(backend::Request::registration("ada", "ada-Secret-1", "Ada"), [&](const backend::Response& r) { answer = r; });
    ASSERT_TRUE(eventually(ada, [&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->hasErrors()) << answer->body().json();

    // The same URL without a caFile: the missing trust is the only thing that sets this transport
    // apart.
    auto doubting = std::make_shared<online::WebSocketTransport>(online::WebSocketTransport::Settings{.url = url});
    backend::Client bea({.dataFolder = folder / "bea", .pushListeners = &pushes}, doubting, std::nullopt);
    // Waiting for the client to go offline shows that it really tried and failed. The count of 0
    // then shows that no connection was ever completed, not even briefly.
    EXPECT_TRUE(eventually(bea, [&] { return !bea.isAvailable(); }));
    EXPECT_EQ(doubting->connections(), 0);
}

TEST(Tls, TheServerRefusesACertificateWithoutItsKeyAndAKeyItCannotRead) {
    TempFolder folder;
    ASSERT_TRUE(makeCertificate(folder));
    auto settings = serverSettingsIn(folder);
    settings.certificateFile = folder / "cert.pem";
    // A certificate with no key file named is a mistake in the settings themselves.
    EXPECT_THROW(server::Server{settings}, std::invalid_argument);
    settings.keyFile = folder / "missing.pem";
    // Now the settings are complete but the key file does not exist, which is reported as a
    // different exception type.
    EXPECT_THROW(server::Server{settings}, std::runtime_error);
}

}  // namespace
