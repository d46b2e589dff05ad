#pragma once
// The server's network side: accepts WebSocket connections (over TLS when a certificate is given),
// reads one envelope per text frame and hands it to the backend loop, and writes what the loop sends,
// on a few I/O threads of its own. The only file that compiles Boost.Beast on the server's side.

#include <memory>

#include "server/BackendLoop.h"
#include "server/ServerSettings.h"

namespace server {

class WebSocketListener {
public:
    // Binds settings.host:settings.port and starts accepting. Throws std::runtime_error when the address
    // cannot be bound or the certificate or key cannot be read.
    WebSocketListener(const ServerSettings& settings, BackendLoop& loop);
    ~WebSocketListener();
    WebSocketListener(const WebSocketListener&) = delete;
    WebSocketListener& operator=(const WebSocketListener&) = delete;

    unsigned short port() const;
    // Stops accepting and stops the I/O threads; frames sent afterwards are dropped.
    void stop();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace server
