#pragma once
// The client's way to a backend server: WebSocket over TLS ("wss://HOST:PORT"; "ws://" only to a
// loopback address), one envelope per frame (backend/Envelope.h), on an I/O thread of its own, so
// send() never waits for the network.
//
// It presents the session it was given at sign-in and the last push it saw whenever it connects; the
// session is kept across runs in the file keepSession() names (sealed with the device key, written
// durably, 0600) and that file goes when the session ends (signed out, or no longer known to the
// server). A dropped link is retried with capped, jittered backoff, and the client hears the link go down and
// come back (TransportSink::deliverLinkState), so its durable requests go again with their ids.
// Requests made before the first connection is up wait for it; while the link is down, send() throws
// (the client answers such a request "not sent").
//
//   auto transport = std::make_shared<online::WebSocketTransport>(online::WebSocketTransport::Settings{
//       .url = "wss://play.example.com:8443"});
//   backend::Client client(clientSettings, transport, key);

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "backend/Transport.h"

namespace online {

class WebSocketTransport : public backend::Transport {
public:
    struct Settings {
        std::string url{};                // wss://HOST:PORT, or ws://127.0.0.1:PORT
        std::filesystem::path caFile{};   // a private certificate authority; empty: the system's
        std::chrono::milliseconds firstRetry{250};
        std::chrono::milliseconds maxRetry{8'000};
        std::chrono::milliseconds connectTimeout{10'000};
        // A silent link is pinged after half of this and given up after all of it.
        std::chrono::milliseconds idleTimeout{30'000};
        // How many times as fast as real time the server's clock runs (its --clock-rate): a loop that no
        // display paces keeps game time within it (see pace()).
        double clockRate = 1.0;
        // The session is kept in a file: connecting waits until keepSession() has read it (the app's
        // host calls it right after making the transport).
        bool keepsSession = false;
    };

    // Checks the address (std::invalid_argument with the reason) and starts connecting.
    explicit WebSocketTransport(Settings settings);
    // Closes the link and stops the I/O thread; nothing reaches the sink afterwards.
    ~WebSocketTransport() override;
    WebSocketTransport(const WebSocketTransport&) = delete;
    WebSocketTransport& operator=(const WebSocketTransport&) = delete;

    void attach(backend::TransportSink* sink) override;
    void send(const backend::Request& request) override;
    // Waits (a few seconds at most) while requests are unanswered, then while game time is ahead of the
    // server's clock.
    void pace(double gameSeconds) override;
    void keepSession(const std::filesystem::path& file, const std::optional<device::SecretKey>& key) override;

    // Whether the link is up now (connected and welcomed).
    bool connected() const;
    // How many times the link came up (the first connection counts).
    int connections() const;
    // Pushes that never came: gaps in the numbers of one session's pushes (0 unless pushes were lost).
    int pushGaps() const;
    // Drops the current link as a network fault would (tests).
    void dropLink();

    class Impl;  // defined in the source, with the links that call it

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace online
