#pragma once
// The embedded game backend: an in-process backend that answers the client's requests and sends it
// pushes. It is a registry of request handlers by event key (custom and challenge events) and by
// request kind (authentication, registration, ...); each area of the game adds its handlers in a
// source file of its own (Accounts, PlayerRecords, ...). Its state is rows of JSON sections kept in
// SQLite (see StateStore): the rows a request touched are written in one transaction with the request's
// id and first answer, so accounts survive a restart and a kill leaves all of a request or none.
//
// A request whose effect cannot be stored (a full disk) is undone and answered with the error
// {"storage": "NOTSAVED"}; the log says so once until storing works again.
//
// Every request is applied at most once per request id: a repeat (a durable request sent again after a
// reconnect or a restart) gets the first answer again without running the handler. A repeat must ask
// the same (its digest) and come from the same sender: the player that sent the first, or the same
// connection before sign-in (a sign-in sent again proves itself by its password); any other use of the
// id is refused with the error {"request": "ID_ALREADY_USED"}.
//
//   localbackend::LocalBackend server({.dataFolder = folder});
//   backend::Client client(clientSettings, server.connect(), key);
//   server.registerEvent("SetDeck", [](localbackend::EventContext& ctx) {
//       ... ctx.request().attributes.getString("deckName") ... ctx.backend().row("players", *ctx.playerId()) ...
//       return localbackend::answer::script({{"Response", "success"}});
//   });
//   server.push(playerId, backend::PushKind::ScriptMessage, {{"extCode", "JobSelectionMessage"}, {"data", {...}}});
//   server.schedule(5.0, [&] { ... });   // runs from advance()
//   ...each frame: server.advance(dt); client.update();

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/PushMessage.h"
#include "backend/Request.h"
#include "localbackend/DeploymentSettings.h"
#include "localbackend/EventContext.h"
#include "localbackend/LocalConnection.h"
#include "localbackend/PasswordHasher.h"
#include "localbackend/StateStore.h"

namespace localbackend {

struct LocalBackendSettings {
    std::filesystem::path dataFolder;  // its own folder: "settings.json", "state.sqlite"
    PasswordHasher::Strength passwordHashing = PasswordHasher::Strength::Interactive;
    // Register the handlers of every area built so far (accounts, player records).
    bool registerStandardHandlers = true;
    // Number each player's pushes and keep them in the store, written with the request or timed tasks
    // that made them, until the player acknowledges them (the server's outbox: a client that comes back
    // after a dropped link or a restart is sent what it missed).
    bool keepPushes = false;
    // The deployment settings file (the bootstrap account); empty: "settings.json" of dataFolder.
    std::filesystem::path deploymentSettingsFile{};
    // The store to keep the state in instead of "state.sqlite" of dataFolder (a database shared by
    // several servers); it may throw StorageError.
    std::function<std::unique_ptr<Store>()> openStore = nullptr;
};

// Who may call a handler: anyone, or only a connection with a signed-in player (else the answer is the
// error {"authentication": "NOTAUTHORIZED"} and nothing is applied).
enum class Access { Anyone, SignedIn };

class LocalBackend {
public:
    // Returns the whole answer body (see backend::Response); use answer::script / answer::error.
    using Handler = std::function<nlohmann::json(EventContext&)>;
    using TimerId = std::uint64_t;

    // Opens the state of settings.dataFolder. Throws StorageError when it cannot be read.
    explicit LocalBackend(LocalBackendSettings settings);
    ~LocalBackend();
    LocalBackend(const LocalBackend&) = delete;
    LocalBackend& operator=(const LocalBackend&) = delete;

    // A new connection for one client (its default transport).
    std::shared_ptr<LocalConnection> connect();

    // Handlers of custom and challenge events, by event key; a later registration replaces an earlier one.
    void registerEvent(std::string eventKey, Handler handler, Access access = Access::SignedIn);
    // Handlers of the typed requests (authentication, registration, push registration, leaderboards).
    void registerRequest(backend::RequestKind kind, Handler handler, Access access = Access::SignedIn);

    // Pushes to every connection signed in as `playerId`; returns how many get it. Made within a request
    // or timed tasks, it goes out once their effect is stored (with it, when pushes are kept), and not
    // at all when the effect is undone.
    int push(const std::string& playerId, backend::PushKind kind, const nlohmann::json& body);

    // Whether some connection is signed in as `playerId` now.
    bool isSignedIn(const std::string& playerId) const;

    // Runs `task` once `delaySeconds` of backend time have passed (see advance()).
    TimerId schedule(double delaySeconds, std::function<void()> task);
    void cancel(TimerId id);
    // Moves backend time on and runs the tasks that became due, in due order; while a task runs, now()
    // is its due time, and what it schedules that falls due within the step runs too. Driven by the
    // app's frame or by a test.
    void advance(double seconds);
    double now() const { return now_; }
    // Backend time at which the earliest scheduled task falls due; none while nothing is scheduled.
    std::optional<double> nextDue() const;
    // Commits wait in the store's log for the checkpoint an advance() makes once it is due.
    bool checkpointPending() const;

    // How many times the request with `id` was applied (0 or 1, unless something is broken).
    int applications(const backend::RequestId& id);

    // The persistent state, by rows of sections ("players"/<id>, "challenges"/<id>, ...), read from
    // the store when first asked for and kept for later requests (up to cachedRows). A request's
    // transaction writes the rows it touched through these, and only those; a handler that throws
    // leaves none of its changes. save() stores what was touched outside a request (done after every
    // request and every advance that ran a task; within a request it waits for the request's own).
    // A row to read and write; nullptr when there is none.
    nlohmann::json* row(const std::string& section, const std::string& key);
    // The row, made (null) when there is none.
    nlohmann::json& rowAt(const std::string& section, const std::string& key);
    // A row for reading only; nullptr when there is none.
    const nlohmann::json* peek(const std::string& section, const std::string& key);
    // Removes a row.
    void erase(const std::string& section, const std::string& key);
    // A whole section (a small table, or a walk that writes): loaded whole and compared entry by entry
    // at commit. Null when there is none.
    nlohmann::json& table(const std::string& section);
    // A whole section for reading only (null when there is none); a walk over it costs its size.
    const nlohmann::json& scan(const std::string& section);
    // The login name of the account of player `userId`, if any.
    std::optional<std::string> loginNameOf(const std::string& userId);
    // The whole state as one document, loaded at once: for tests and tools. From then on every commit
    // compares it whole.
    nlohmann::json& state();
    void save();

    static constexpr std::size_t cachedRows = 20000;

    // Group commit for a server: between holdSyncs() and syncHeld() every request's commit is written
    // but synced once, by syncHeld() (StateStore::holdSyncs); the caller sends none of their answers
    // or pushes before syncHeld() returned true. False (logged): the held commits may not be durable.
    void holdSyncs();
    bool syncHeld();

    // The deployment settings (none when the settings file is damaged).
    const std::optional<DeploymentSettings>& deployment() const { return deployment_; }
    const PasswordHasher& passwords() const { return passwords_; }
    PasswordHasher& passwords() { return passwords_; }
    // The storage (the server's outbox and sessions live there too).
    Store& store() { return *store_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

private:
    friend class LocalConnection;
    struct Route {
        Handler handler;
        Access access = Access::SignedIn;
    };
    struct Timer {
        double due;
        TimerId id;
        std::function<void()> task;
    };
    // A push made in the transaction under way, sent once it is stored.
    struct MadePush {
        std::string player;                 // "" for a caller without a player: sent, never kept
        backend::PushKind kind;
        nlohmann::json body;
        LocalConnection* caller = nullptr;  // a push to the caller goes to its connection only
        std::int64_t sequence = 0;          // given by the store when pushes are kept
        bool stored = false;                // its transaction committed: it may go out
    };

    void handle(LocalConnection& connection, const backend::Request& request);
    nlohmann::json run(LocalConnection& connection, const backend::Request& request);
    // Stores the request's effect with its record; false (logged, effect undone) when it cannot.
    bool commit(const backend::Request& request, const std::string& sender, const nlohmann::json& answer,
                const std::optional<std::string>& session);
    // The pushes of made_ to keep, to be numbered by the store's commit; stored() takes their numbers
    // back once it succeeded.
    std::vector<OutboxPush> outbox() const;
    void stored(const std::vector<OutboxPush>& kept);
    // Sends the pushes of made_ whose transaction committed.
    void sendMade();
    bool loaded(const std::string& section, const std::string& key) const;
    void loadRow(const std::string& section, const std::string& key);
    void loadSection(const std::string& section);
    std::vector<RowChange> touchedChanges() const;
    // Puts the touched rows back as the store holds them.
    void undo();
    void settle(const std::vector<RowChange>& changes);
    // Opens the transaction of a request or of timed tasks; a shared store's rows are read afresh in it.
    void beginTransaction();
    void dropCache();
    // Whether `request` is a true repeat of `first`: the same request from the same sender.
    bool isRepeat(const LocalConnection& connection, const backend::Request& request, const AppliedRequest& first);
    void forget(LocalConnection* connection);
    // A store that fails (a full disk) is said once per episode, and its end once.
    void storageFailed(const std::string& what, const std::exception& e);
    void storageWorks();

    std::filesystem::path dataFolder_;
    PasswordHasher passwords_;
    std::optional<DeploymentSettings> deployment_;
    std::unique_ptr<Store> store_;
    nlohmann::json state_ = nlohmann::json::object();   // the rows loaded, as the handlers left them
    nlohmann::json stored_ = nlohmann::json::object();  // the same rows as the store holds them
    std::set<std::string> completeSections_;            // loaded whole
    std::set<std::pair<std::string, std::string>> touchedRows_;
    std::set<std::string> touchedSections_;
    bool wholeDocument_ = false;  // state() handed out: everything loaded, compared whole
    std::size_t loadedRows_ = 0;
    std::deque<backend::RequestId> answerOrder_;  // of answers_, oldest first
    std::int64_t nextSequence_ = 1;
    bool inRequest_ = false;
    std::map<std::string, Route> events_;
    std::map<backend::RequestKind, Route> requests_;
    std::vector<LocalConnection*> connections_;
    std::unordered_map<backend::RequestId, nlohmann::json> answers_;  // this run's answers, unredacted
    std::vector<Timer> timers_;
    TimerId nextTimer_ = 1;
    double now_ = 0.0;
    bool storageFailing_ = false;
    bool keepPushes_ = false;
    bool runningTasks_ = false;
    std::vector<MadePush> made_;  // pushes of the transaction under way (or of timed tasks not stored yet)
};

}  // namespace localbackend
