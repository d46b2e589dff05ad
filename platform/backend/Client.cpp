#include "backend/Client.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <exception>
#include <stdexcept>

#include "device/Sodium.h"
#include "log/Log.h"

namespace backend {

RequestId newRequestId() {
    device::ensureSodium();
    std::array<unsigned char, 16> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    std::array<char, 2 * 16 + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    return RequestId(hex.data());
}

namespace {

bool opensSession(RequestKind kind) { return kind == RequestKind::Authentication || kind == RequestKind::Registration; }

// The backend's answer when the request needs a signed-in player and the connection has none.
bool refusedForWantOfSession(const Response& response) {
    if (!response.wasSent() || !response.hasErrors()) return false;
    return response.errorData().getString("authentication") == std::optional<std::string>("NOTAUTHORIZED");
}

}  // namespace

Client::Client(ClientSettings settings, std::shared_ptr<Transport> transport, std::optional<device::SecretKey> key)
    : transport_(std::move(transport)),
      queue_(settings.dataFolder, std::move(key), settings.waitForSaves),
      apiStage_(std::move(settings.apiStage)),
      online_(settings.online),
      waitForSaves_(settings.waitForSaves),
      pushes_(settings.pushListeners != nullptr ? settings.pushListeners : &PushListeners::shared()) {
    std::size_t waiting = 0;
    for (auto& record : queue_.loadAll()) {
        const std::uint64_t order = record.sequence;
        orderOf_[record.request.id] = order;
        Pending entry{std::move(record.request), {}, true};
        entry.player = std::move(record.player);
        if (!entry.player || !entry.player->empty()) ++waiting;
        pending_[order] = std::move(entry);
    }
    nextOrder_ = std::max(nextOrder_, queue_.highestSequence() + 1);
    if (!pending_.empty()) {
        logging::info("picked up " + std::to_string(pending_.size()) + " saved durable request(s); " +
                      std::to_string(waiting) + " wait for their player to sign in");
    }
    if (transport_) transport_->attach(this);
    if (online_) sendWaitingDurable();
}

Client::~Client() {
    if (transport_) transport_->attach(nullptr);
    queue_.flush();  // no save outcome may reach a client that is gone
}

RequestId Client::send(Request request, ResponseHandler handler) {
    request.id = newRequestId();
    const RequestId id = request.id;
    const std::uint64_t order = nextOrder_++;
    Pending entry{std::move(request), std::move(handler)};
    if (!opensSession(entry.request.kind) && player_) entry.player = *player_;
    const bool durable = entry.request.durable;
    if (durable && waitForSaves_) {
        const auto outcome = std::make_shared<bool>(false);
        // Written before save() returns.
        if (queue_.save(DurableRecord{order, entry.request, entry.player},
                        [outcome](bool saved) { *outcome = saved; })) {
            entry.saved = *outcome;
        }
    } else if (durable) {
        {
            const std::lock_guard lock(inboxMutex_);
            ++savesWithWriter_;
        }
        entry.saving = queue_.save(DurableRecord{order, entry.request, entry.player}, [this, order](bool saved) {
            const std::lock_guard lock(inboxMutex_);
            inbox_.emplace_back(Saved{order, saved});
            --savesWithWriter_;
            savesDone_.notify_all();
        });
        if (!entry.saving) {
            const std::lock_guard lock(inboxMutex_);
            --savesWithWriter_;
        }
    }
    // Goes out once its file is on disk (a killed client sends it again), and what is sent meanwhile
    // waits behind it.
    entry.queued = entry.saving || (online_ && !outbox_.empty());
    const bool queued = entry.queued;
    orderOf_[id] = order;
    pending_[order] = std::move(entry);
    if (queued) {
        outbox_.push_back(order);
        return id;
    }
    if (online_) {
        transmit(order);
    } else if (!durable) {
        enqueue(NotSent{id});
    }
    return id;
}

void Client::transmit(std::uint64_t order) {
    auto it = pending_.find(order);
    if (it == pending_.end()) return;
    Pending& entry = it->second;
    try {
        if (!transport_) throw std::runtime_error("no transport");
        entry.sent = true;
        transport_->send(entry.request);
        return;
    } catch (const std::exception& e) {
        logging::warn("request " + entry.request.describe() + " could not be sent: " + e.what());
    } catch (...) {
        logging::warn("request " + entry.request.describe() + " could not be sent");
    }
    const auto found = pending_.find(order);  // the transport may have re-entered the client
    if (found == pending_.end()) return;
    if (found->second.request.durable && !found->second.discarded) {
        // A durable request outlives a link that drops mid-send: its file stays for the next try.
        found->second.sent = false;
        logging::info("request " + found->second.request.describe() + " is kept for the next try");
        if (found->second.handler) enqueue(TriedOnce{found->second.request.id, std::move(found->second.handler)});
        found->second.handler = nullptr;
        return;
    }
    // Any other failed send is an answer, not a deferral.
    found->second.discarded = true;
    if (found->second.saved) {
        queue_.remove(order);
        found->second.saved = false;
    }
    enqueue(NotSent{found->second.request.id});
}

void Client::saveDone(const Saved& outcome) {
    // Gone when it was answered meanwhile (discarded at logout); what waits behind it may go all the same.
    if (const auto it = pending_.find(outcome.order); it != pending_.end() && it->second.saving) {
        Pending& entry = it->second;
        entry.saving = false;
        // At logout (discarded), the deletion queued after the save removes the file.
        if (!entry.discarded) entry.saved = outcome.saved;  // a failed save was logged; it is sent all the same
    }
    drainOutbox();
}

void Client::drainOutbox() {
    while (!outbox_.empty()) {
        const std::uint64_t order = outbox_.front();
        const auto it = pending_.find(order);
        if (it != pending_.end() && it->second.saving) return;
        outbox_.pop_front();
        if (it == pending_.end()) continue;  // answered meanwhile (not sent)
        Pending& entry = it->second;
        entry.queued = false;
        if (entry.discarded || entry.sent || !online_) continue;  // offline: durable ones wait, others were answered
        if (entry.request.durable && droppedAsDeleted(entry, order)) continue;
        transmit(order);
    }
}

bool Client::droppedAsDeleted(Pending& entry, std::uint64_t order) {
    if (!entry.saved || queue_.exists(order)) return false;
    // The system deleted the saved requests (logout): never replay them.
    logging::info("saved request " + entry.request.describe() + " was deleted; not sent");
    entry.saved = false;
    entry.discarded = true;
    enqueue(NotSent{entry.request.id});
    return true;
}

bool Client::mayGoNow(const Pending& entry) const {
    if (!entry.request.durable || entry.queued || entry.sent || entry.discarded || entry.awaitsSignIn) return false;
    if (entry.player && entry.player->empty()) return true;      // needs no session
    if (!player_) return false;                                   // waits for a sign-in
    return !entry.player || *entry.player == *player_;             // an older file goes with the next player
}

void Client::sendWaitingDurable() {
    std::vector<std::uint64_t> orders;
    for (const auto& [order, entry] : pending_) {
        if (mayGoNow(entry)) orders.push_back(order);
    }
    for (const auto order : orders) {
        auto it = pending_.find(order);
        if (it == pending_.end() || !mayGoNow(it->second)) continue;
        if (droppedAsDeleted(it->second, order)) continue;
        if (!it->second.player) it->second.player = player_;  // the older file's owner, from now on
        transmit(order);
    }
}

void Client::setOnline(bool online) {
    if (online == online_) return;
    online_ = online;
    enqueue(Availability{online});
    if (online) {
        sendWaitingDurable();
        return;
    }
    // Offline: durable requests will be sent again; the others cannot be answered any more.
    for (auto& [order, entry] : pending_) {
        if (entry.request.durable) {
            entry.sent = false;
        } else {
            enqueue(NotSent{entry.request.id});
        }
    }
}

void Client::deliverAnswer(const RequestId& id, Document body) { enqueue(Answered{id, std::move(body)}); }

void Client::deliverPush(PushMessage message) { enqueue(std::move(message)); }

void Client::deliverLinkState(bool up) { enqueue(LinkState{up}); }

void Client::enqueue(Inbound item) {
    const std::lock_guard lock(inboxMutex_);
    inbox_.push_back(std::move(item));
}

void Client::update() {
    std::vector<Inbound> items;
    {
        const std::lock_guard lock(inboxMutex_);
        items.swap(inbox_);
    }
    for (auto& item : items) {
        try {
            if (auto* answered = std::get_if<Answered>(&item)) {
                complete(answered->id, Response(answered->id, std::move(answered->body)));
            } else if (auto* notSent = std::get_if<NotSent>(&item)) {
                complete(notSent->id, Response::notSent(notSent->id));
            } else if (auto* push = std::get_if<PushMessage>(&item)) {
                pushes_->deliver(*push);
            } else if (auto* change = std::get_if<Availability>(&item)) {
                availability_.deliver(change->online);
            } else if (auto* tried = std::get_if<TriedOnce>(&item)) {
                tried->handler(Response::notSent(tried->id));
            } else if (auto* saved = std::get_if<Saved>(&item)) {
                saveDone(*saved);
            } else if (auto* link = std::get_if<LinkState>(&item)) {
                setOnline(link->up);
            }
        } catch (const std::exception& e) {
            logging::error(std::string("backend listener failed: ") + e.what());
        } catch (...) {
            logging::error("backend listener failed");
        }
    }
}

void Client::complete(const RequestId& id, const Response& response) {
    const auto order = orderOf_.find(id);
    if (order == orderOf_.end()) {
        logging::info("answer to a request that is no longer waiting dropped (#" + id + ")");
        return;
    }
    const std::uint64_t sequence = order->second;
    const auto it = pending_.find(sequence);
    if (it == pending_.end()) {
        orderOf_.erase(order);
        return;
    }
    if (heldForSession(sequence, it->second, response)) return;
    const bool storingAgain = noteStorage(response);
    if (heldForStorage(sequence, it->second, response)) return;
    orderOf_.erase(order);
    Pending entry = std::move(it->second);
    pending_.erase(it);
    noteSignIn(entry, response);
    // The file goes only once the answer has been acted on (a sign-in's credentials are on disk by
    // then): a kill before that sends the request again, and its id makes the repeat harmless.
    const auto answered = [&] {
        if (entry.saved) queue_.remove(sequence);
        if (storingAgain) resendHeldForStorage();
    };
    try {
        if (entry.handler) {
            entry.handler(response);
        } else {
            recoveredAnswers_.deliver(response);
        }
    } catch (...) {
        answered();
        throw;
    }
    answered();
}

bool Client::noteStorage(const Response& response) {
    if (!response.wasSent()) return false;
    const bool notSaved = storageRefused(response);
    if (notSaved == progressNotSaved_) return false;
    progressNotSaved_ = notSaved;
    progressSaving_.deliver(!notSaved);
    return !notSaved;
}

bool Client::storageRefused(const Response& response) {
    return response.wasSent() && response.hasErrors() && response.errorData().getString("storage") == "NOTSAVED";
}

bool Client::heldForStorage(std::uint64_t order, Pending& entry, const Response& response) {
    if (!entry.request.durable || entry.discarded || !storageRefused(response)) return false;
    if (entry.saved && !queue_.exists(order)) return false;  // deleted at logout: the refusal stands
    entry.sent = false;
    if (!heldSinceRefusal_) {
        heldSinceRefusal_ = true;
        logging::info("requests the backend could not store are kept; they go again once it stores again");
    }
    // The screen that sent it hears the refusal and goes on; the request's own answer comes later.
    if (ResponseHandler handler = std::move(entry.handler)) {
        entry.handler = nullptr;
        handler(response);
    }
    return true;
}

void Client::resendHeldForStorage() {
    if (!heldSinceRefusal_) return;
    heldSinceRefusal_ = false;
    if (online_) sendWaitingDurable();
}

bool Client::heldForSession(std::uint64_t order, Pending& entry, const Response& response) {
    if (!entry.request.durable || entry.discarded || !refusedForWantOfSession(response)) return false;
    if (!entry.player || entry.player->empty()) return false;  // it never had a session to wait for
    if (entry.saved && !queue_.exists(order)) return false;     // deleted at logout: the refusal stands
    entry.sent = false;
    entry.awaitsSignIn = true;
    logging::info("request " + entry.request.describe() + " was refused for want of a session; kept until " +
                  "its player signs in again");
    // The screen that sent it hears the refusal and goes on; the request's own answer comes later.
    if (ResponseHandler handler = std::move(entry.handler)) {
        entry.handler = nullptr;
        handler(response);
    }
    return true;
}

void Client::noteSignIn(const Pending& entry, const Response& response) {
    if (!opensSession(entry.request.kind) || !response.wasSent() || response.hasErrors()) return;
    const auto player = response.userId();
    if (!player || player->empty()) return;
    player_ = *player;
    for (auto& [order, waiting] : pending_) {
        if (waiting.awaitsSignIn && waiting.player == player_) waiting.awaitsSignIn = false;
    }
    // The saved requests of this player go out before anything the sign-in's handler sends.
    if (online_) sendWaitingDurable();
}

void Client::discardSavedRequests() {
    queue_.removeAll();
    player_.reset();
    for (auto& [order, entry] : pending_) {
        entry.saved = false;
        if (!entry.request.durable || entry.discarded) continue;
        entry.discarded = true;  // never sent again; one already on its way still gets its answer
        if (!entry.sent) enqueue(NotSent{entry.request.id});
    }
}

std::size_t Client::unanswered() const {
    return static_cast<std::size_t>(std::count_if(pending_.begin(), pending_.end(), [](const auto& item) {
        return !item.second.awaitsSignIn && (item.second.handler || item.second.sent);
    }));
}

void Client::awaitSaves() {
    std::unique_lock lock(inboxMutex_);
    savesDone_.wait(lock, [this] { return savesWithWriter_ == 0; });
}

std::vector<Request> Client::waitingDurableRequests() const {
    std::vector<Request> list;
    for (const auto& [order, entry] : pending_) {
        if (entry.request.durable) list.push_back(entry.request);
    }
    return list;
}

}  // namespace backend
