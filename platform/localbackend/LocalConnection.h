#pragma once
// One client's connection to the embedded backend: the transport the client sends through, and the
// session (signed-in player) of that client. Made by LocalBackend::connect().

#include <optional>
#include <string>

#include "backend/Transport.h"

namespace localbackend {

class LocalBackend;

class LocalConnection : public backend::Transport {
public:
    explicit LocalConnection(LocalBackend& backend);
    ~LocalConnection() override;
    LocalConnection(const LocalConnection&) = delete;
    LocalConnection& operator=(const LocalConnection&) = delete;

    void attach(backend::TransportSink* sink) override { sink_ = sink; }
    // Handles the request at once; its answer (and pushes) reach the client's queue before this returns.
    // Throws when the backend is gone.
    void send(const backend::Request& request) override;

    // The player signed in on this connection.
    const std::optional<std::string>& playerId() const { return playerId_; }
    void setPlayerId(std::optional<std::string> playerId) { playerId_ = std::move(playerId); }

    backend::TransportSink* sink() const { return sink_; }

    // Who sends on this connection, for telling a repeat of a request from a reuse of its id: the
    // signed-in player, else this connection itself (random, so never the same as another's).
    std::string sender() const;


private:
    friend class LocalBackend;
    LocalBackend* backend_;  // cleared when the backend goes first
    backend::TransportSink* sink_ = nullptr;
    std::optional<std::string> playerId_;
    std::string connectionId_;
};

}  // namespace localbackend
