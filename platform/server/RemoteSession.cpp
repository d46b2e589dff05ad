/*
 * Carries one session's traffic between the backend and the network connection it is on. While
 * handle() runs a request, what the backend delivers is collected instead of sent, the answer in
 * answer_ and pushes in held_, and goes out afterwards with the answer first. Outside a request a
 * push goes straight to the peer. These members have no lock, so calls must stay on one thread.
 */
#include "server/RemoteSession.h"

#include "backend/Envelope.h"
#include "log/Log.h"

namespace server {

RemoteSession::RemoteSession(std::shared_ptr<localbackend::LocalConnection> connection, localbackend::Store& store)
    : connection_(std::move(connection)), store_(store) {
    // The connection gets a raw pointer to this session and is shared, so it may outlive it; the
    // destructor therefore clears the pointer.
    connection_->attach(this);
}

RemoteSession::~RemoteSession() { connection_->attach(nullptr); }

void RemoteSession::attach(std::weak_ptr<PeerLink> peer, const std::string& welcome, std::int64_t lastPush) {
    peer_ = std::move(peer);
    auto link = peer_.lock();
    if (!link) return;
    link->sendFrame(welcome);
    const auto& player = connection_->playerId();
    if (!player) return;
    for (const auto& push : store_.pushesAfter(*player, lastPush)) {
        const auto kind = backend::pushKindFromName(push.kind);
        if (!kind) {
            // Skipping just this push lets the later ones still reach the client.
            logging::warn("server: a kept push of an unknown kind is skipped");
            continue;
        }
        link->sendFrame(backend::encodePush(push.sequence, *kind, push.body.dump()));
    }
}

void RemoteSession::closePeer(std::string_view reason) {
    if (auto link = peer_.lock()) link->close(reason);
    peer_.reset();
}

void RemoteSession::send(std::string frame) {
    if (auto link = peer_.lock()) link->sendFrame(std::move(frame));
}

void RemoteSession::handle(const backend::Request& request, const SessionChange& sessionChange) {
    // A copy, so it still names the earlier player if the request signs someone in or out.
    const auto before = connection_->playerId();
    inRequest_ = true;
    answer_.reset();
    held_.clear();
    try {
        connection_->send(request);
    } catch (const std::exception& e) {
        // Without an answer the client gets FAILED below; an answer delivered before the exception
        // is still sent.
        logging::error(std::string("server: ") + request.describe() + " failed: " + e.what());
    }
    inRequest_ = false;
    const auto& after = connection_->playerId();
    const auto token = sessionChange(before, after);
    // A new session takes its player's pushes from those the request made on: earlier ones were
    // another session's.
    std::int64_t lastPush = 0;
    // With pushes 8 and 9 held this gives 7, so a later resume from 7 replays both; with none held
    // it is the store's newest number.
    if (token && after) lastPush = held_.empty() ? store_.lastPush(*after) : held_.front().first - 1;
    if (answer_) {
        send(backend::encodeAnswer(answer_->first, answer_->second, token, lastPush));
    } else {
        send(backend::encodeError(request.id, "FAILED"));
    }
    answer_.reset();
    for (auto& [sequence, frame] : held_) send(std::move(frame));
    held_.clear();
}

void RemoteSession::deliverAnswer(const backend::RequestId& id, backend::Document body) {
    answer_.emplace(id, body.json());
}

void RemoteSession::deliverPush(backend::PushMessage message) {
    if (message.sequence() <= 0) {
        logging::warn("server: a push to a connection without a player is not sent");
        return;
    }
    auto frame = backend::encodePush(message.sequence(), message.kind(), message.body().json());
    if (inRequest_) {
        held_.emplace_back(message.sequence(), std::move(frame));
    } else {
        send(std::move(frame));  // a detached session sends nothing: the store keeps it for the return
    }
}

}  // namespace server
