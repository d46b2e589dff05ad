#include "localbackend/LocalBackend.h"

#include <algorithm>
#include <exception>

#include "backend/Document.h"
#include "device/Redaction.h"
#include "localbackend/Accounts.h"
#include "localbackend/Achievements.h"
#include "localbackend/JsonFile.h"
#include "localbackend/Decks.h"
#include "localbackend/Friends.h"
#include "localbackend/Matchmaking.h"
#include "localbackend/Match.h"
#include "localbackend/MainMenu.h"
#include "localbackend/PlayerRecords.h"
#include "localbackend/Profile.h"
#include "log/Log.h"

namespace localbackend {
namespace {

constexpr const char* stateFileName = "state.json";
// Applied requests remembered for answering repeats. Repeats come within a reconnect or a restart,
// so a bounded window suffices and keeps the state file small.
constexpr std::size_t rememberedRequests = 256;

bool isEvent(backend::RequestKind kind) {
    return kind == backend::RequestKind::CustomEvent || kind == backend::RequestKind::ChallengeEvent;
}

nlohmann::json freshState() {
    return {{"accounts", nlohmann::json::object()},
            {"players", nlohmann::json::object()},
            {"appliedRequests", nlohmann::json::object()},
            {"appliedOrder", nlohmann::json::array()}};
}

}  // namespace

LocalBackend::LocalBackend(LocalBackendSettings settings)
    : dataFolder_(std::move(settings.dataFolder)), passwords_(settings.passwordHashing) {
    std::error_code ec;
    std::filesystem::create_directories(dataFolder_, ec);
    deployment_ = DeploymentSettings::loadOrCreate(dataFolder_);
    state_ = freshState();
    if (auto loaded = loadJsonFile(dataFolder_ / stateFileName)) {
        for (auto& [key, value] : loaded->items()) state_[key] = std::move(value);
    }
    // A hand-edited file may hold the wrong types; the backend relies on these.
    for (const char* key : {"accounts", "players", "appliedRequests"}) {
        if (!state_[key].is_object()) {
            logging::error(std::string("embedded backend state \"") + key + "\" is damaged; starting it empty");
            state_[key] = nlohmann::json::object();
        }
    }
    if (!state_["appliedOrder"].is_array()) state_["appliedOrder"] = nlohmann::json::array();
    if (settings.registerStandardHandlers) {
        registerAccountHandlers(*this);
        registerPlayerHandlers(*this);
        registerMatchmakingHandlers(*this);
        registerMatchHandlers(*this);
        registerDeckHandlers(*this);
        registerMainMenuHandlers(*this);
        registerFriendHandlers(*this);
        registerAchievementHandlers(*this);
        registerProfileHandlers(*this);
    }
}

LocalBackend::~LocalBackend() {
    for (auto* connection : connections_) connection->backend_ = nullptr;
}

std::shared_ptr<LocalConnection> LocalBackend::connect() {
    auto connection = std::make_shared<LocalConnection>(*this);
    connections_.push_back(connection.get());
    return connection;
}

void LocalBackend::forget(LocalConnection* connection) { std::erase(connections_, connection); }

void LocalBackend::registerEvent(std::string eventKey, Handler handler, Access access) {
    events_[std::move(eventKey)] = Route{std::move(handler), access};
}

void LocalBackend::registerRequest(backend::RequestKind kind, Handler handler, Access access) {
    requests_[kind] = Route{std::move(handler), access};
}

void LocalBackend::handle(LocalConnection& connection, const backend::Request& request) {
    nlohmann::json body;
    std::vector<std::pair<backend::PushKind, nlohmann::json>> pushes;
    const auto& applied = state_["appliedRequests"];
    const auto record = request.id.empty() ? applied.end() : applied.find(request.id);
    if (record != applied.end() && record->is_object()) {
        // A repeat: the first answer again, and the session it left, without applying anything.
        const auto cached = answers_.find(request.id);
        body = cached != answers_.end() ? cached->second : record->value("answer", nlohmann::json::object());
        const auto session = record->find("session");
        if (session != record->end() && session->is_string()) {
            const auto& id = session->get_ref<const std::string&>();
            connection.setPlayerId(id.empty() ? std::nullopt : std::optional<std::string>(id));
        }
        logging::info("embedded backend: repeat of " + request.describe() + " answered again");
    } else {
        bool appliedNow = false;
        body = run(connection, request, appliedNow, pushes);
        if (appliedNow) save();
    }
    if (auto* sink = connection.sink()) {
        sink->deliverAnswer(request.id, backend::Document(std::move(body)));
        for (auto& [kind, pushBody] : pushes) sink->deliverPush(backend::PushMessage(kind, backend::Document(std::move(pushBody))));
    } else {
        logging::warn("embedded backend: answer to " + request.describe() + " has no client to go to");
    }
}

nlohmann::json LocalBackend::run(LocalConnection& connection, const backend::Request& request, bool& applied,
                                 std::vector<std::pair<backend::PushKind, nlohmann::json>>& pushes) {
    const Route* route = nullptr;
    if (isEvent(request.kind)) {
        const auto it = events_.find(request.eventKey);
        if (it != events_.end()) route = &it->second;
    } else {
        const auto it = requests_.find(request.kind);
        if (it != requests_.end()) route = &it->second;
    }
    if (route == nullptr) {
        logging::warn("embedded backend: no handler for " + request.describe());
        return answer::error({{"request", "UNSUPPORTED"}, {"eventKey", request.eventKey}});
    }
    if (route->access == Access::SignedIn && !connection.playerId()) {
        return answer::error({{"authentication", "NOTAUTHORIZED"}});
    }
    EventContext context(*this, connection, request);
    nlohmann::json body;
    try {
        body = route->handler(context);
    } catch (const std::exception& e) {
        logging::error("embedded backend: handler of " + request.describe() + " failed: " + e.what());
        body = answer::error({{"internal", "FAILED"}});
    }
    if (!body.is_object()) body = answer::script(std::move(body));
    applied = true;
    pushes = context.takePushes();
    remember(request, body, context.sessionChange());
    return body;
}

void LocalBackend::remember(const backend::Request& request, const nlohmann::json& answer,
                            const std::optional<std::string>& session) {
    if (request.id.empty()) return;
    auto& applied = state_["appliedRequests"];
    auto& order = state_["appliedOrder"];
    nlohmann::json stored = answer;
    device::redactSecrets(stored);  // guest credentials in answers never lie in the state file
    nlohmann::json record = {{"count", 1}, {"answer", std::move(stored)}};
    if (session) record["session"] = *session;
    applied[request.id] = std::move(record);
    answers_[request.id] = answer;
    order.push_back(request.id);
    while (order.size() > rememberedRequests) {
        const auto oldest = order.front();
        if (oldest.is_string()) {
            applied.erase(oldest.get<std::string>());
            answers_.erase(oldest.get<std::string>());
        }
        order.erase(order.begin());
    }
}

int LocalBackend::applications(const backend::RequestId& id) const {
    const auto& applied = state_["appliedRequests"];
    const auto it = applied.find(id);
    if (it == applied.end() || !it->is_object()) return 0;
    return it->value("count", 0);
}

void LocalBackend::save() { saveJsonFile(dataFolder_ / stateFileName, state_); }

int LocalBackend::push(const std::string& playerId, backend::PushKind kind, const nlohmann::json& body) {
    int delivered = 0;
    for (auto* connection : connections_) {
        if (connection->playerId() == playerId && connection->sink() != nullptr) {
            connection->sink()->deliverPush(backend::PushMessage(kind, backend::Document(body)));
            ++delivered;
        }
    }
    return delivered;
}

LocalBackend::TimerId LocalBackend::schedule(double delaySeconds, std::function<void()> task) {
    const TimerId id = nextTimer_++;
    timers_.push_back({now_ + std::max(0.0, delaySeconds), id, std::move(task)});
    return id;
}

void LocalBackend::cancel(TimerId id) {
    std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
}

void LocalBackend::advance(double seconds) {
    const double target = now_ + std::max(0.0, seconds);
    for (;;) {
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            if (it->due <= target && (next == timers_.end() || it->due < next->due ||
                                      (it->due == next->due && it->id < next->id))) {
                next = it;
            }
        }
        if (next == timers_.end()) break;
        // The clock stands at the task's due time while it runs, so what it schedules is timed from there.
        now_ = std::max(now_, next->due);
        auto task = std::move(next->task);
        timers_.erase(next);
        try {
            if (task) task();
        } catch (const std::exception& e) {
            logging::error(std::string("embedded backend: timed task failed: ") + e.what());
        }
    }
    now_ = target;
}

}  // namespace localbackend
