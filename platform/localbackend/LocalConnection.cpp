/*
 * Hands a client's requests to the in-process backend by a direct call, and names the sender by
 * which a repeated request id is judged.
 */
#include "localbackend/LocalConnection.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

#include "device/Sodium.h"
#include "localbackend/LocalBackend.h"

namespace localbackend {

namespace {

std::string randomConnectionId() {
    device::ensureSodium();
    std::array<unsigned char, 16> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    // Two hex digits per byte plus the terminating zero: 33 chars for 16 bytes.
    std::array<char, bytes.size() * 2 + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    return std::string(hex.data());
}

}  // namespace

LocalConnection::LocalConnection(LocalBackend& backend) : backend_(&backend), connectionId_(randomConnectionId()) {}

LocalConnection::~LocalConnection() {
    // The backend holds raw pointers to its connections, so it must hear of this one's end.
    if (backend_ != nullptr) backend_->forget(this);
}

std::string LocalConnection::sender() const {
    // The prefixes keep a player id from matching a connection id.
    return playerId_ ? "player:" + *playerId_ : "connection:" + connectionId_;
}

void LocalConnection::send(const backend::Request& request) {
    if (backend_ == nullptr) throw std::runtime_error("the embedded backend is gone");
    backend_->handle(*this, request);
}

}  // namespace localbackend
