#pragma once
// The client of the game backend. Every call is made on the main thread; answers, pushes and
// availability changes are queued and delivered only from update(), which the app calls once per frame.
//
//   backend::Client client({.dataFolder = folder}, transport, keyStore.key());
//   client.send(backend::Request::event("GetPlayerInfo").with("gamecode", "Cricket").markDurable(),
//               [](const backend::Response& answer) {
//                   if (answer.hasErrors()) { /* answer.errorData() or answer.scriptData() */ }
//               });
//   ...each frame: client.update();
//
// Durable requests are saved (encrypted) in "*.dat" files of the data folder before they are sent and
// deleted when their answer is delivered; while offline they wait, and they are sent again in order
// when the client is back online or when a new client starts on the same folder. The file writer saves
// them off the frame thread: without waitForSaves, a durable request goes out from the first update()
// after its file is on disk (at once without a key; one whose save failed goes out all the same, kept
// in memory only). A repeat carries the same request id, so the backend can answer it without applying
// it twice.
//
// A saved request belongs to the player signed in when it was made (the client learns the player from
// the answers to sign-in and registration): one picked up from an earlier run, or one the backend
// refused for want of a session ({"authentication": "NOTAUTHORIZED"}), waits until that player signs
// in again and is then sent once. Such a refusal is not the request's answer: a handler still waiting
// hears it (so its screen can go on), while the request keeps its file and its later answer goes to
// recoveredAnswers(). Likewise a durable send that fails in the transport: its handler hears "not
// sent", and the request keeps its file and is tried again at the next reconnect, sign-in or start.
// So does a durable request the backend could not store ({"storage": "NOTSAVED"}, a full disk): its
// handler hears the refusal, and it goes again once an answer shows the backend storing again (or at
// the next reconnect, sign-in or start), to be applied once. A saved request's file is deleted only
// after its answer's handler has run.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "backend/DurableQueue.h"
#include "backend/ListenerList.h"
#include "backend/PushListeners.h"
#include "backend/Request.h"
#include "backend/Response.h"
#include "backend/Transport.h"
#include "device/SecretKey.h"

namespace backend {

struct ClientSettings {
    std::filesystem::path dataFolder;  // persistent data folder: saved requests live in its top level
    std::string apiStage = "live";     // the backend's API stage: "live" or "preview"
    bool online = true;                // whether the backend is reachable at start
    // A durable send waits until its file is on disk and goes out at once, and a file's deletion is
    // done before the call that asks for it returns (runs that must repeat exactly); off (the app as
    // shipped), the writer works meanwhile and a durable request goes out from the first update() after.
    bool waitForSaves = true;
    // Pushes go to the process-wide lists unless set (a second client in a test gets lists of its own).
    PushListeners* pushListeners = nullptr;
};

class Client : private TransportSink {
public:
    // Called once with the answer to its request.
    using ResponseHandler = std::function<void(const Response&)>;

    // Attaches to `transport` and picks up the durable requests saved in the data folder (sending them
    // at once when online). Without a key durable requests are kept in memory only (logged).
    Client(ClientSettings settings, std::shared_ptr<Transport> transport, std::optional<device::SecretKey> key);
    // Waits until the files it handed to the writer are on disk.
    ~Client() override;
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Sends `request` (its id is set here) and returns its id. `handler` gets exactly one answer, from a
    // later update(): the backend's, or one that was not sent (offline and not durable, or the transport
    // threw). Never throws for a failed send.
    RequestId send(Request request, ResponseHandler handler);

    // Delivers what arrived since the last call, in arrival order: answers to their handlers, pushes to
    // the push lists, availability changes to availability(). What arrives meanwhile waits for the next call.
    void update();

    // Network reachability, as the platform reports it. Going online sends the waiting durable
    // requests in order; every change raises availability() at the next update().
    void setOnline(bool online);
    bool isAvailable() const { return online_; }
    // Raised with true when the backend became reachable, false when it became unreachable.
    ListenerList<bool>& availability() { return availability_; }

    // Raised with false when an answer says the backend could not store what the request changed
    // (its disk is full: the error {"storage": "NOTSAVED"}), and with true at the first answer after
    // that shows it storing again; once per change.
    ListenerList<bool>& progressSaving() { return progressSaving_; }

    // The current API stage name ("live" or "preview").
    const std::string& apiStage() const { return apiStage_; }
    void setApiStage(std::string stage) { apiStage_ = std::move(stage); }

    // The push lists this client delivers to.
    PushListeners& pushes() { return *pushes_; }
    // Answers to durable requests picked up from an earlier run (their handlers died with it).
    ListenerList<const Response&>& recoveredAnswers() { return recoveredAnswers_; }

    // Deletes every saved request file and drops the durable requests that still wait for the
    // connection (their handlers get an answer that was not sent). For logout: the queued requests of
    // one account are never replayed for the next.
    void discardSavedRequests();

    // Durable requests not yet answered (saved or in memory), in send order.
    std::vector<Request> waitingDurableRequests() const;
    // The player this client last signed in as (from a sign-in or registration answer), if any.
    const std::optional<std::string>& signedInPlayer() const { return player_; }

    // Requests whose answer has not been delivered yet (not counting those held for a later sign-in).
    std::size_t unanswered() const;
    // Waits until every durable request's file handed to the writer is on disk (or failed), so that
    // the next update() sends them; a loop that runs ahead of real time calls it between frames.
    void awaitSaves();

private:
    struct Pending {
        Request request;
        ResponseHandler handler;  // empty for requests picked up from an earlier run
        bool saved = false;       // has a file
        bool saving = false;      // its file is with the writer: not sent before it is on disk
        bool queued = false;      // in the outbox, behind a request whose file is with the writer
        bool sent = false;        // handed to the transport since the last time the client went online
        bool discarded = false;   // will never be sent: only its not-sent answer is due
        // Whose session sends it: "" for none; none for an older file (the next player to sign in).
        std::optional<std::string> player = std::string();
        bool awaitsSignIn = false;  // refused for want of a session: held until its player signs in again
    };
    struct Answered {
        RequestId id;
        Document body;
    };
    struct NotSent {
        RequestId id;
    };
    struct Availability {
        bool online;
    };
    struct LinkState {
        bool up;
    };
    // The writer's outcome for a durable request's file.
    struct Saved {
        std::uint64_t order;
        bool saved;
    };
    // A held request's handler, told that this try was not sent (the request itself waits on).
    struct TriedOnce {
        RequestId id;
        ResponseHandler handler;
    };
    using Inbound = std::variant<Answered, NotSent, PushMessage, Availability, TriedOnce, Saved, LinkState>;

    void deliverAnswer(const RequestId& id, Document body) override;
    void deliverPush(PushMessage message) override;
    void deliverLinkState(bool up) override;
    void enqueue(Inbound item);

    void transmit(std::uint64_t order);
    void saveDone(const Saved& outcome);
    void drainOutbox();
    bool droppedAsDeleted(Pending& entry, std::uint64_t order);
    void sendWaitingDurable();
    bool mayGoNow(const Pending& entry) const;
    void complete(const RequestId& id, const Response& response);
    bool heldForSession(std::uint64_t order, Pending& entry, const Response& response);
    void noteSignIn(const Pending& entry, const Response& response);
    // Raises progressSaving() when `response` changes what is known of the backend's storing; true
    // when it shows storing works again.
    bool noteStorage(const Response& response);
    static bool storageRefused(const Response& response);
    bool heldForStorage(std::uint64_t order, Pending& entry, const Response& response);
    // Sends the durable requests held since the backend could not store them.
    void resendHeldForStorage();

    std::shared_ptr<Transport> transport_;
    DurableQueue queue_;
    std::string apiStage_;
    bool online_;
    bool waitForSaves_;
    PushListeners* pushes_;
    std::optional<std::string> player_;  // signed in as, by the last sign-in answer

    std::map<std::uint64_t, Pending> pending_;  // by send order (the saved sequence for durable requests)
    std::unordered_map<RequestId, std::uint64_t> orderOf_;
    // What waits to go out behind a save, in send order, so no request overtakes an earlier one.
    std::deque<std::uint64_t> outbox_;
    std::uint64_t nextOrder_ = 1;

    std::mutex inboxMutex_;  // a transport may deliver from another thread
    std::condition_variable savesDone_;
    std::vector<Inbound> inbox_;
    std::size_t savesWithWriter_ = 0;  // under inboxMutex_: durable files the writer has not finished

    ListenerList<bool> availability_;
    ListenerList<bool> progressSaving_;
    bool progressNotSaved_ = false;
    bool heldSinceRefusal_ = false;  // some durable request waits for the backend to store again
    ListenerList<const Response&> recoveredAnswers_;
};

// A new request id: 32 random hex digits.
RequestId newRequestId();

}  // namespace backend
