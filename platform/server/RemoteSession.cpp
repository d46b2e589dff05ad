#include "server/RemoteSession.h"

#include "backend/Envelope.h"
#include "log/Log.h"

namespace server {

RemoteSession::RemoteSession(std::shared_ptr<localbackend::LocalConnection> connection)
    : connection_(std::move(connection)) {
    connection_->attach(this);
}

RemoteSession::~RemoteSession() { connection_->attach(nullptr); }

void RemoteSession::attach(std::weak_ptr<PeerLink> peer, const std::string& welcome, std::int64_t lastPush) {
    peer_ = std::move(peer);
    auto link = peer_.lock();
    if (!link) return;
    link->sendFrame(welcome);
    for (const auto& kept : kept_) {
        if (kept.sequence > lastPush) link->sendFrame(kept.frame);
    }
    sentUpTo_ = nextSequence_ - 1;
}

void RemoteSession::closePeer(std::string_view reason) {
    if (auto link = peer_.lock()) link->close(reason);
    peer_.reset();
}

void RemoteSession::send(std::string frame) {
    if (auto link = peer_.lock()) link->sendFrame(std::move(frame));
}

void RemoteSession::handle(const backend::Request& request, const SessionChange& sessionChange) {
    const auto before = connection_->playerId();
    inRequest_ = true;
    answer_.reset();
    try {
        connection_->send(request);
    } catch (const std::exception& e) {
        logging::error(std::string("server: ") + request.describe() + " failed: " + e.what());
    }
    inRequest_ = false;
    const auto token = sessionChange(before, connection_->playerId());
    if (answer_) {
        send(backend::encodeAnswer(answer_->first, answer_->second, token));
    } else {
        send(backend::encodeError(request.id, "FAILED"));
    }
    answer_.reset();
    flushPushes();
}

void RemoteSession::acknowledge(std::int64_t sequence) {
    while (!kept_.empty() && kept_.front().sequence <= sequence) kept_.pop_front();
}

void RemoteSession::deliverAnswer(const backend::RequestId& id, backend::Document body) {
    answer_.emplace(id, body.json());
}

void RemoteSession::deliverPush(backend::PushMessage message) {
    const std::int64_t sequence = nextSequence_++;
    if (kept_.size() >= maxKeptPushes) {
        logging::warn("server: a session's oldest unacknowledged push was dropped");
        kept_.pop_front();
    }
    kept_.push_back({sequence, backend::encodePush(sequence, message.kind(), message.body().json())});
    if (!inRequest_) flushPushes();
}

void RemoteSession::flushPushes() {
    auto link = peer_.lock();
    if (!link) return;
    for (const auto& kept : kept_) {
        if (kept.sequence > sentUpTo_) link->sendFrame(kept.frame);
    }
    sentUpTo_ = nextSequence_ - 1;
}

}  // namespace server
