#include "localbackend/LocalBackend.h"

#include <algorithm>
#include <exception>

#include "backend/Document.h"
#include "device/Redaction.h"
#include "localbackend/Accounts.h"
#include "localbackend/CustomOffers.h"
#include "localbackend/Achievements.h"
#include "localbackend/Campaigns.h"
#include "localbackend/DailyBonus.h"
#include "localbackend/DailyMissions.h"
#include "localbackend/Decks.h"
#include "localbackend/Friends.h"
#include "localbackend/GameWall.h"
#include "localbackend/HintPacks.h"
#include "localbackend/Leaderboards.h"
#include "localbackend/Matchmaking.h"
#include "localbackend/Match.h"
#include "localbackend/MainMenu.h"
#include "localbackend/PlayerRecords.h"
#include "localbackend/Profile.h"
#include "localbackend/Quests.h"
#include "localbackend/Referrals.h"
#include "localbackend/RequestDigest.h"
#include "localbackend/Tournaments.h"
#include "log/Log.h"

namespace localbackend {
namespace {

// Applied requests remembered for answering repeats. Repeats come within a reconnect or a restart,
// so a bounded window suffices and keeps the store small.
constexpr std::size_t rememberedRequests = 256;

bool isEvent(backend::RequestKind kind) {
    return kind == backend::RequestKind::CustomEvent || kind == backend::RequestKind::ChallengeEvent;
}

}  // namespace

LocalBackend::LocalBackend(LocalBackendSettings settings)
    : dataFolder_(std::move(settings.dataFolder)), passwords_(settings.passwordHashing), store_(dataFolder_) {
    deployment_ = DeploymentSettings::loadOrCreate(dataFolder_);
    auto contents = store_.load();
    state_ = std::move(contents.state);
    stored_ = state_;
    for (auto& applied : contents.applied) {
        nextSequence_ = std::max(nextSequence_, applied.sequence + 1);
        appliedOrder_.push_back(applied.id);
        const std::string id = applied.id;
        applied_[id] = std::move(applied);
    }
    if (settings.registerStandardHandlers) {
        registerAccountHandlers(*this);
        registerPlayerHandlers(*this);
        registerMatchmakingHandlers(*this);
        registerMatchHandlers(*this);
        registerDeckHandlers(*this);
        registerMainMenuHandlers(*this);
        registerFriendHandlers(*this);
        registerAchievementHandlers(*this);
        registerDailyBonusHandlers(*this);
        registerDailyMissionHandlers(*this);
        registerGameWallHandlers(*this);
        registerProfileHandlers(*this);
        registerTournamentHandlers(*this);
        registerLeaderboardHandlers(*this);
        registerQuestHandlers(*this);
        registerReferralHandlers(*this);
        registerCustomOfferHandlers(*this);
        registerCampaignHandlers(*this);
        registerHintPackHandlers(*this);
    }
}

LocalBackend::~LocalBackend() {
    for (auto* connection : connections_) connection->backend_ = nullptr;
    save();  // what timed tasks or a test changed since the last request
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

bool LocalBackend::isRepeat(const LocalConnection& connection, const backend::Request& request,
                            const AppliedRequest& first) {
    const std::string digest = requestDigest(request);
    if (!first.digest.empty() && first.digest != digest) return false;
    if (!first.digest.empty() && first.sender == connection.sender()) return true;
    // A sign-in sent again from a new connection (after a restart or a reconnect) proves its sender the
    // way a fresh sign-in would: by the password of the account it signed into.
    const bool signIn = request.kind == backend::RequestKind::Authentication ||
                        request.kind == backend::RequestKind::Registration;
    if (!signIn || !first.session || first.session->empty() || request.password.empty()) return false;
    const auto accounts = state_.find("accounts");
    if (accounts == state_.end() || !accounts->is_object()) return false;
    const auto account = accounts->find(request.userName);
    if (account == accounts->end() || !account->is_object()) return false;
    const auto userId = account->find("userId");
    const auto hash = account->find("passwordHash");
    return userId != account->end() && *userId == *first.session && hash != account->end() && hash->is_string() &&
           passwords_.verify(hash->get<std::string>(), request.password);
}

void LocalBackend::handle(LocalConnection& connection, const backend::Request& request) {
    nlohmann::json body;
    std::vector<std::pair<backend::PushKind, nlohmann::json>> pushes;
    const auto record = request.id.empty() ? applied_.end() : applied_.find(request.id);
    if (record != applied_.end() && !isRepeat(connection, request, record->second)) {
        // Another sender, or another request under a used id: answering it would hand over the first
        // answer and the session it left.
        logging::warn("embedded backend: " + request.describe() +
                      " reuses the id of a request applied for another sender or asking something else; refused");
        body = answer::error({{"request", "ID_ALREADY_USED"}});
    } else if (record != applied_.end()) {
        // A repeat: the first answer again, and the session it left, without applying anything.
        const auto cached = answers_.find(request.id);
        body = cached != answers_.end() ? cached->second : record->second.answer;
        if (const auto& session = record->second.session) {
            connection.setPlayerId(session->empty() ? std::nullopt : std::optional<std::string>(*session));
        }
        logging::info("embedded backend: repeat of " + request.describe() + " answered again");
    } else {
        body = run(connection, request, pushes);
    }
    if (auto* sink = connection.sink()) {
        sink->deliverAnswer(request.id, backend::Document(std::move(body)));
        for (auto& [kind, pushBody] : pushes) sink->deliverPush(backend::PushMessage(kind, backend::Document(std::move(pushBody))));
    } else {
        logging::warn("embedded backend: answer to " + request.describe() + " has no client to go to");
    }
}

nlohmann::json LocalBackend::run(LocalConnection& connection, const backend::Request& request,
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
    const auto sessionBefore = connection.playerId();
    const std::string sender = connection.sender();
    EventContext context(*this, connection, request);
    nlohmann::json body;
    inRequest_ = true;  // what the handler saves is stored with the request, below
    try {
        body = route->handler(context);
        inRequest_ = false;
    } catch (const std::exception& e) {
        inRequest_ = false;
        logging::error("embedded backend: handler of " + request.describe() + " failed: " + e.what());
        body = answer::error({{"internal", "FAILED"}});
        state_ = stored_;  // none of a failed request's effect stays
    }
    if (!body.is_object()) body = answer::script(std::move(body));
    if (!commit(request, sender, body, context.sessionChange())) {
        connection.setPlayerId(sessionBefore);
        return answer::error({{"internal", "FAILED"}});
    }
    pushes = context.takePushes();
    return body;
}

bool LocalBackend::commit(const backend::Request& request, const std::string& sender, const nlohmann::json& answer,
                          const std::optional<std::string>& session) {
    std::optional<AppliedRequest> applied;
    std::vector<std::string> forgotten;
    if (!request.id.empty()) {
        applied.emplace();
        applied->id = request.id;
        applied->sequence = nextSequence_;
        applied->answer = answer;
        applied->session = session;
        applied->sender = sender;
        applied->digest = requestDigest(request);
        device::redactSecrets(applied->answer);  // guest credentials in answers never lie in the store
        for (std::size_t i = 0; appliedOrder_.size() + 1 > rememberedRequests + i; ++i) forgotten.push_back(appliedOrder_[i]);
    }
    try {
        store_.commit(stored_, state_, applied ? &*applied : nullptr, forgotten);
    } catch (const std::exception& e) {
        logging::error("embedded backend: the effect of " + request.describe() + " cannot be stored (" + e.what() +
                       "); it is undone");
        state_ = stored_;
        return false;
    }
    if (!applied) return true;
    ++nextSequence_;
    for (const auto& id : forgotten) {
        applied_.erase(id);
        answers_.erase(id);
        appliedOrder_.pop_front();
    }
    appliedOrder_.push_back(request.id);
    answers_[request.id] = answer;
    applied_[request.id] = std::move(*applied);
    return true;
}

int LocalBackend::applications(const backend::RequestId& id) const {
    const auto it = applied_.find(id);
    return it == applied_.end() ? 0 : it->second.count;
}

void LocalBackend::save() {
    if (inRequest_) return;
    try {
        store_.commit(stored_, state_, nullptr, {});
    } catch (const std::exception& e) {
        logging::error(std::string("embedded backend: state cannot be stored: ") + e.what());
    }
}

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

bool LocalBackend::isSignedIn(const std::string& playerId) const {
    return std::any_of(connections_.begin(), connections_.end(),
                       [&](const LocalConnection* c) { return c->playerId() == playerId && c->sink() != nullptr; });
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
    bool ran = false;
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
        ran = true;
    }
    now_ = target;
    if (ran) save();
    store_.checkpointIfDue();
}

}  // namespace localbackend
