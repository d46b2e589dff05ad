#pragma once
// How the client reaches a backend. A transport sends requests and hands answers and pushes to the
// sink the client attached; the client queues them and delivers them from its per-frame update, so a
// transport may call the sink at any time (even from inside send), on any thread.

#include <filesystem>
#include <optional>

#include "backend/Document.h"
#include "backend/PushMessage.h"
#include "backend/Request.h"
#include "device/SecretKey.h"

namespace backend {

// What a transport reports to. Implemented by the client.
class TransportSink {
public:
    virtual ~TransportSink() = default;
    // The backend's answer body for the request with `id`.
    virtual void deliverAnswer(const RequestId& id, Document body) = 0;
    // A message pushed by the backend.
    virtual void deliverPush(PushMessage message) = 0;
    // The link to the backend went down (false) or is back with its session (true). Only transports over
    // a network call it; the client goes offline and online with it.
    virtual void deliverLinkState(bool up) { (void)up; }
};

class Transport {
public:
    virtual ~Transport() = default;
    // Attaches the sink that receives answers and pushes (nullptr detaches). The client attaches itself
    // when it is created and detaches when it is destroyed.
    virtual void attach(TransportSink* sink) = 0;
    // Sends one request (its id is set). May throw: the client turns that into an answer that was not sent.
    virtual void send(const Request& request) = 0;
    // Between two frames of a loop that no display paces, at `gameSeconds` of game time: holds the loop
    // back while the backend has its requests in hand, and while game time runs ahead of the backend's
    // clock, so game time never outruns the backend. A transport whose backend moves with the frames
    // needs nothing here.
    virtual void pace(double gameSeconds) { (void)gameSeconds; }
    // Where a transport to a backend that issues sessions keeps its session across runs: in `file`,
    // sealed with `key` (none: not kept). Called once by the host before the client is made; a
    // transport without sessions needs nothing here.
    virtual void keepSession(const std::filesystem::path& file, const std::optional<device::SecretKey>& key) {
        (void)file;
        (void)key;
    }
};

}  // namespace backend
