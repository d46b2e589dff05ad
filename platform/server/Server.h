#pragma once
// The backend as a network server: the embedded backend on its one thread, behind WebSocket
// connections (TLS, or plain on the loopback address only), with sessions that survive a dropped
// connection and a restart.
//
//   server::Server server({.host = "0.0.0.0", .port = 8443, .dataFolder = folder,
//                          .certificateFile = "cert.pem", .keyFile = "key.pem"});
//   std::cout << server.port();   // the bound port (settings.port 0 picks one)

#include <memory>

#include "server/BackendLoop.h"
#include "server/ServerSettings.h"
#include "server/WebSocketListener.h"

namespace server {

class Server {
public:
    // Checks the settings (std::invalid_argument: a certificate without its key, or plain connections on
    // an address that is not loopback), opens the backend (localbackend::StorageError) and listens
    // (std::runtime_error).
    explicit Server(ServerSettings settings);
    // Stops the network threads first, then the backend's.
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    unsigned short port() const { return listener_->port(); }
    bool secure() const { return !settings_.certificateFile.empty(); }
    BackendLoop& backend() { return *loop_; }

private:
    ServerSettings settings_;
    std::unique_ptr<BackendLoop> loop_;
    std::unique_ptr<WebSocketListener> listener_;
};

}  // namespace server
