#pragma once
// A session's view of its network connection on the backend's thread: frames go to the backend
// loop's outbox, which sends them once the batch that made them is durable (group commit), in order.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "server/PeerLink.h"

namespace server {

class HeldLink : public PeerLink {
public:
    struct Outgoing {
        std::weak_ptr<PeerLink> peer;
        std::string text;  // the frame, or the reason of a close
        bool close = false;
    };

    HeldLink(std::weak_ptr<PeerLink> peer, std::vector<Outgoing>& outbox) : peer_(std::move(peer)), outbox_(outbox) {}

    void sendFrame(std::string text) override { outbox_.push_back({peer_, std::move(text), false}); }
    void close(std::string_view reason) override { outbox_.push_back({peer_, std::string(reason), true}); }

private:
    std::weak_ptr<PeerLink> peer_;
    std::vector<Outgoing>& outbox_;
};

}  // namespace server
