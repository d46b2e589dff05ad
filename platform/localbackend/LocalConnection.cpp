#include "localbackend/LocalConnection.h"

#include <stdexcept>

#include "localbackend/LocalBackend.h"

namespace localbackend {

LocalConnection::LocalConnection(LocalBackend& backend) : backend_(&backend) {}

LocalConnection::~LocalConnection() {
    if (backend_ != nullptr) backend_->forget(this);
}

void LocalConnection::send(const backend::Request& request) {
    if (backend_ == nullptr) throw std::runtime_error("the embedded backend is gone");
    backend_->handle(*this, request);
}

}  // namespace localbackend
