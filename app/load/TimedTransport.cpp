/*
 * Sits between a client and the transport that carries its requests, noting when each one leaves
 * and how long its answer takes. Requests go down through send(), while answers, pushes and link
 * changes come up through the deliver methods and are passed on to sink_. The two directions may
 * run on different threads, so mutex_ guards all the shared state. It stays locked while the sink
 * is called, so a sink must not call back into this object from a delivery.
 */
#include "TimedTransport.h"

#include <utility>

namespace load {

TimedTransport::TimedTransport(std::shared_ptr<backend::Transport> inner) : inner_(std::move(inner)) {
    inner_->attach(this);
}

// The inner transport can outlive this object, since it is shared, and must not be left pointing
// at it.
TimedTransport::~TimedTransport() { inner_->attach(nullptr); }

void TimedTransport::attach(backend::TransportSink* sink) {
    const std::lock_guard lock(mutex_);
    sink_ = sink;
}

void TimedTransport::send(const backend::Request& request) {
    {
        const std::lock_guard lock(mutex_);
        const bool signIn = request.kind == backend::RequestKind::Authentication ||
                            request.kind == backend::RequestKind::Registration;
        // Noted before the request leaves, or a quick answer could arrive on the other thread and
        // find no entry. The lock ends with this block, so an answer can be delivered while the
        // inner send is still running.
        sent_[request.id] = {std::chrono::steady_clock::now(), signIn};
    }
    inner_->send(request);
}

TimedTransport::Latencies TimedTransport::takeLatencies() {
    const std::lock_guard lock(mutex_);
    // Leaves empty lists behind, so no time is handed out twice.
    return std::exchange(latencies_, {});
}

int TimedTransport::linkDrops() const {
    const std::lock_guard lock(mutex_);
    return drops_;
}

void TimedTransport::deliverAnswer(const backend::RequestId& id, backend::Document body) {
    const std::lock_guard lock(mutex_);
    // An answer whose id is not in sent_ yields no time but is still passed on.
    if (const auto it = sent_.find(id); it != sent_.end()) {
        (it->second.signIn ? latencies_.signIns : latencies_.others)
            .push_back(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                             it->second.at)
                           .count());
        sent_.erase(it);
    }
    if (sink_ != nullptr) sink_->deliverAnswer(id, std::move(body));
}

void TimedTransport::deliverPush(backend::PushMessage message) {
    const std::lock_guard lock(mutex_);
    if (sink_ != nullptr) sink_->deliverPush(std::move(message));
}

void TimedTransport::deliverLinkState(bool up) {
    const std::lock_guard lock(mutex_);
    // Failed attempts before the first connection are not drops: down, up, down counts 1.
    if (!up && everUp_) ++drops_;
    everUp_ = everUp_ || up;
    // Requests open when the link goes down are forgotten, so no time spanning the outage enters
    // the figures.
    if (!up) sent_.clear();
    if (sink_ != nullptr) sink_->deliverLinkState(up);
}

}  // namespace load
