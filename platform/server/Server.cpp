#include "server/Server.h"

#include <stdexcept>

#include "backend/Envelope.h"

namespace server {

Server::Server(ServerSettings settings) : settings_(std::move(settings)) {
    if (settings_.certificateFile.empty() != settings_.keyFile.empty()) {
        throw std::invalid_argument("a certificate needs its key, and a key its certificate");
    }
    if (settings_.certificateFile.empty() && !backend::isLoopbackAddress(settings_.host)) {
        throw std::invalid_argument("without a certificate the server listens only on a loopback address, not " +
                                    settings_.host);
    }
    loop_ = std::make_unique<BackendLoop>(settings_);
    listener_ = std::make_unique<WebSocketListener>(settings_, *loop_);
}

Server::~Server() {
    // No network thread calls into the loop once the listener stopped; what the loop still sends to a
    // connection is dropped with the listener's queue.
    listener_->stop();
    loop_.reset();
    listener_.reset();
}

}  // namespace server
