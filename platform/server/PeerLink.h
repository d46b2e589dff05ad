#pragma once
// One network connection as the backend's thread sees it: frames go out through it, in order. Safe to
// call from any thread; calls after the connection ended do nothing.

#include <string>
#include <string_view>

namespace server {

class PeerLink {
public:
    virtual ~PeerLink() = default;
    virtual void sendFrame(std::string text) = 0;
    // Sends what is queued, then closes (a session taken over by a newer connection).
    virtual void close(std::string_view reason) = 0;
};

}  // namespace server
