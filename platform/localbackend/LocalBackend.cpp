/*
 * Answers requests in-process. handle() first looks for an earlier use of the request id, run()
 * calls the handler, commit() stores its effect together with the answer, and only then do the
 * answer and the pushes go out. Rows are cached twice: state_ as handlers change them, stored_ as
 * the store has them. The touched sets say what to compare; settle() brings stored_ up to date
 * after a commit, and undo() takes state_ back after a failure. Pushes wait in made_ until they
 * are stored, and timed tasks run from advance().
 */
#include "localbackend/LocalBackend.h"

#include <algorithm>
#include <chrono>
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
#include "localbackend/RequestLimits.h"
#include "localbackend/StateDiff.h"
#include "localbackend/Tournaments.h"
#include "log/Log.h"

namespace localbackend {
namespace {

// This run's answers kept unredacted for repeats (guest credentials among them).
constexpr std::size_t rememberedAnswers = 256;

bool isEvent(backend::RequestKind kind) {
    return kind == backend::RequestKind::CustomEvent || kind == backend::RequestKind::ChallengeEvent;
}

}  // namespace

// Members are initialised in the order the class declares them, whatever the order here.
// dataFolder_ must be declared before store_, whose default is built from it.
LocalBackend::LocalBackend(LocalBackendSettings settings)
    : dataFolder_(std::move(settings.dataFolder)),
      passwords_(settings.passwordHashing),
      store_(settings.openStore ? settings.openStore() : std::make_unique<StateStore>(dataFolder_)),
      keepPushes_(settings.keepPushes) {
    deployment_ = settings.deploymentSettingsFile.empty()
                      ? DeploymentSettings::loadOrCreate(dataFolder_)
                      : DeploymentSettings::loadOrCreateFile(settings.deploymentSettingsFile);
    // Numbering goes on after the last sequence in the store, so requests applied in this run come
    // after those of earlier runs.
    nextSequence_ = store_->lastSequence() + 1;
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
    // The callers of connect() share ownership of the connections and may keep them longer than
    // the backend, so their pointers back to it are cleared.
    for (auto* connection : connections_) connection->backend_ = nullptr;
    connections_.clear();  // what save() stores now reaches no one
    save();  // what timed tasks or a test changed since the last request
}

std::shared_ptr<LocalConnection> LocalBackend::connect() {
    auto connection = std::make_shared<LocalConnection>(*this);
    // Only a raw pointer is kept, so this list does not keep a connection alive. forget() must
    // take the pointer out before the connection is gone.
    connections_.push_back(connection.get());
    return connection;
}

void LocalBackend::forget(LocalConnection* connection) { std::erase(connections_, connection); }

void LocalBackend::registerEvent(std::string eventKey, Handler handler, Access access) {
    // Registering a key again replaces its earlier handler and access rule.
    events_[std::move(eventKey)] = Route{std::move(handler), access};
}

void LocalBackend::registerRequest(backend::RequestKind kind, Handler handler, Access access) {
    requests_[kind] = Route{std::move(handler), access};
}

// Decides whether a request under a used id may be given the first answer. The content must match,
// and the sender must either be the same or, for a sign-in, prove itself by password.
bool LocalBackend::isRepeat(const LocalConnection& connection, const backend::Request& request,
                            const AppliedRequest& first) {
    const std::string digest = requestDigest(request);
    // A record stored without a digest cannot be compared. It skips this test and the sender test
    // below, which leaves the password as its only way to count as a repeat.
    if (!first.digest.empty() && first.digest != digest) return false;
    if (!first.digest.empty() && first.sender == connection.sender()) return true;
    // A sign-in sent again from a new connection (after a restart or a reconnect) proves its sender the
    // way a fresh sign-in would: by the password of the account it signed into.
    const bool signIn = request.kind == backend::RequestKind::Authentication ||
                        request.kind == backend::RequestKind::Registration;
    if (!signIn || !first.session || first.session->empty() || request.password.empty()) return false;
    // peek() is enough here: the account is only read, so it is not marked as touched.
    const auto* account = peek("accounts", request.userName);
    if (account == nullptr || !account->is_object()) return false;
    const auto userId = account->find("userId");
    const auto hash = account->find("passwordHash");
    // The account must be the one the first request signed into, and the password must fit its
    // stored hash. A valid password for a different account does not get this answer.
    return userId != account->end() && *userId == *first.session && hash != account->end() && hash->is_string() &&
           passwords_.verify(hash->get<std::string>(), request.password);
}

// Gives each request one answer, be it a refusal, a repeat or a fresh run. Size limits come first,
// then the lookup by id, and a handler runs only when neither has settled the matter.
void LocalBackend::handle(LocalConnection& connection, const backend::Request& request) {
    nlohmann::json body;
    const auto tooLarge = RequestLimits::exceeded(request);
    std::optional<AppliedRequest> record;
    bool unreadable = false;
    try {
        // With a shared store the lookup is inside the request's transaction: another server cannot
        // apply the same request between it and the commit.
        if (!tooLarge && store_->shared()) beginTransaction();
        if (!tooLarge && !request.id.empty()) record = store_->applied(request.id);
    } catch (const std::exception& e) {
        // Without a readable record it is unknown whether the request was already applied, so it
        // is not run; running it could apply it twice.
        store_->rollback();
        storageFailed("the requests applied", e);
        unreadable = true;
    }
    if (unreadable) {
        body = answer::error({{"storage", "NOTSAVED"}});
    } else if (tooLarge) {
        // Refused before anything is looked up or stored; named by its kind only, since its key or
        // id may be the oversized part.
        logging::warn("embedded backend: a " + std::string(backend::kindName(request.kind)) + " request refused: " +
                      *tooLarge);
        body = RequestLimits::refusal(*tooLarge);
    } else if (record && !isRepeat(connection, request, *record)) {
        // Another sender, or another request under a used id: answering it would hand over the first
        // answer and the session it left.
        logging::warn("embedded backend: " + request.describe() +
                      " reuses the id of a request applied for another sender or asking something else; refused");
        body = answer::error({{"request", "ID_ALREADY_USED"}});
    } else if (record) {
        // A repeat: the first answer again, and the session it left, without applying anything.
        const auto cached = answers_.find(request.id);
        // The remembered answer is complete, whereas the stored one had its secrets redacted.
        // After a restart, or once the answer has been dropped from memory, a repeat gets the
        // redacted one.
        body = cached != answers_.end() ? cached->second : record->answer;
        // The recorded session has three cases: no value leaves the connection as it is, an empty
        // string signs it out, and anything else is the player id to sign in.
        if (const auto& session = record->session) {
            connection.setPlayerId(session->empty() ? std::nullopt : std::optional<std::string>(*session));
        }
        logging::info("embedded backend: repeat of " + request.describe() + " answered again");
    } else {
        body = run(connection, request);
    }
    if (store_->shared()) store_->rollback();  // a repeat's or a refusal's reads; after a commit, nothing
    if (auto* sink = connection.sink()) {
        sink->deliverAnswer(request.id, backend::Document(std::move(body)));
    } else {
        logging::warn("embedded backend: answer to " + request.describe() + " has no client to go to");
    }
    sendMade();  // after the answer: the caller hears of its request first
}

nlohmann::json LocalBackend::run(LocalConnection& connection, const backend::Request& request) {
    const Route* route = nullptr;
    // Events are routed by their key and other requests by their kind, so the two tables cannot
    // clash.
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
    // Checked before the handler is called, so handlers registered as SignedIn may rely on a
    // player id being present.
    if (route->access == Access::SignedIn && !connection.playerId()) {
        return answer::error({{"authentication", "NOTAUTHORIZED"}});
    }
    // Session and sender are read before the handler runs, because a sign-in may change the
    // session. The first is needed to go back if storing fails; the second is what a later repeat
    // is compared with.
    const auto sessionBefore = connection.playerId();
    const std::string sender = connection.sender();
    EventContext context(*this, connection, request);
    nlohmann::json body;
    const auto madeBefore = static_cast<std::ptrdiff_t>(made_.size());  // timed tasks' pushes not stored yet stay
    // Removes only what this request added: with 2 pushes waiting before it and 3 added, the
    // entries at indexes 2 to 4 go.
    const auto forgetMade = [&] { made_.erase(made_.begin() + madeBefore, made_.end()); };
    // While this is set, save() returns at once and push() does not save, so a handler cannot
    // store half of its work.
    inRequest_ = true;  // what the handler saves is stored with the request, below
    try {
        beginTransaction();
        body = route->handler(context);
        inRequest_ = false;
        for (auto& [kind, pushBody] : context.takePushes()) {
            // Naming the connection makes sendMade() deliver the push to this caller alone and not
            // to the player's other connections. A caller without a session gives an empty player
            // id.
            made_.push_back({connection.playerId().value_or(""), kind, std::move(pushBody), &connection});
        }
    } catch (const std::exception& e) {
        inRequest_ = false;
        logging::error("embedded backend: handler of " + request.describe() + " failed: " + e.what());
        body = answer::error({{"internal", "FAILED"}});
        forgetMade();
        // The commit below still stores the error answer under the request's id, so a repeat is
        // told FAILED again and the handler does not run a second time.
        undo();  // none of a failed request's effect stays
    }
    // Wrapped before the commit, so that the stored answer has the same shape as the one sent.
    if (!body.is_object()) body = answer::script(std::move(body));
    // Nothing was stored, so the caller must not see a success: the pushes are dropped, the
    // session goes back to what it was and the answer says so. commit() has already undone the
    // rows.
    if (!commit(request, sender, body, context.sessionChange())) {
        forgetMade();
        connection.setPlayerId(sessionBefore);
        return answer::error({{"storage", "NOTSAVED"}});
    }
    return body;
}

bool LocalBackend::commit(const backend::Request& request, const std::string& sender, const nlohmann::json& answer,
                          const std::optional<std::string>& session) {
    std::optional<AppliedRequest> applied;
    // A request without an id is stored by its effect only. It cannot be recognised later, so
    // sending it again applies it again.
    if (!request.id.empty()) {
        applied.emplace();
        applied->id = request.id;
        applied->sequence = nextSequence_;
        applied->answer = answer;
        applied->session = session;
        applied->sender = sender;
        applied->digest = requestDigest(request);
        // Only the copy for the store is redacted; the parameter stays complete and is what
        // answers_ remembers below.
        device::redactSecrets(applied->answer);  // guest credentials in answers never lie in the store
    }
    const auto changes = touchedChanges();
    auto pushes = outbox();
    try {
        // Changes, applied record and pushes go to the store in one call. Stored apart, a failure
        // in between could leave an effect without its record, and a repeat would then apply it
        // again.
        store_->commit(changes, applied ? &*applied : nullptr, &pushes);
    } catch (const std::exception& e) {
        undo();
        storageFailed("the effect of " + request.describe(), e);
        return false;
    }
    stored(pushes);
    storageWorks();
    // Must come after the store has accepted the changes, since it makes stored_ claim that they
    // are there.
    settle(changes);
    if (!applied) return true;
    ++nextSequence_;
    answers_[request.id] = answer;
    answerOrder_.push_back(request.id);
    // Keeps the newest 256 answers: the 257th pushes out the oldest, which is then answered from
    // the store.
    if (answerOrder_.size() > rememberedAnswers) {
        answers_.erase(answerOrder_.front());
        answerOrder_.pop_front();
    }
    return true;
}

void LocalBackend::holdSyncs() {
    try {
        store_->holdSyncs();
    } catch (const std::exception& e) {
        storageFailed("the state", e);  // commits stay synced one by one
    }
}

// False tells the caller that the batch could not be synced. Nothing is undone here, and the rows
// in memory stay as they are.
bool LocalBackend::syncHeld() {
    try {
        store_->syncHeld();
        return true;
    } catch (const std::exception& e) {
        storageFailed("the requests of a batch", e);
        return false;
    }
}

int LocalBackend::applications(const backend::RequestId& id) {
    const auto applied = store_->applied(id);
    return applied ? applied->count : 0;
}

void LocalBackend::save() {
    // The running request stores these changes itself, together with its answer. Storing them here
    // would keep them even if the handler failed later.
    if (inRequest_) return;
    const auto changes = touchedChanges();
    auto pushes = outbox();
    try {
        store_->commit(changes, nullptr, &pushes);  // often nothing to write: proves nothing either way
    } catch (const std::exception& e) {
        storageFailed("the state", e);
        return;  // the rows stay touched and the pushes made: the next commit tries them again
    }
    stored(pushes);
    settle(changes);
    sendMade();
}

std::vector<OutboxPush> LocalBackend::outbox() const {
    std::vector<OutboxPush> pushes;
    if (!keepPushes_) return pushes;
    for (const auto& made : made_) {
        // A push without a player id has no one to be kept for, so it is left out of the store,
        // though it can still reach its caller.
        if (!made.stored && !made.player.empty()) {
            pushes.push_back({made.player, 0, std::string(backend::pushKindName(made.kind)), made.body});
        }
    }
    return pushes;
}

// Gives the pushes their sequence numbers from the store. It must skip the same entries as
// outbox(), because the two lists are matched by order: for pushes to A, to no player and to B,
// the kept list has two entries, the first for A and the second for B. The one in the middle is
// marked stored as well, so that it is sent.
void LocalBackend::stored(const std::vector<OutboxPush>& kept) {
    auto next = kept.begin();
    for (auto& made : made_) {
        if (made.stored) continue;
        if (keepPushes_ && !made.player.empty() && next != kept.end()) made.sequence = (next++)->sequence;
        made.stored = true;
    }
}

void LocalBackend::sendMade() {
    // The stored pushes are moved out before any is delivered, so a sink that causes another push
    // while it is called does not change the list being walked.
    std::vector<MadePush> made;
    for (auto it = made_.begin(); it != made_.end();) {
        if (it->stored) {
            made.push_back(std::move(*it));
            it = made_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& push : made) {
        if (push.caller != nullptr) {
            if (auto* sink = push.caller->sink()) {
                sink->deliverPush(backend::PushMessage(push.kind, backend::Document(std::move(push.body)), push.sequence));
            }
            continue;
        }
        for (auto* connection : connections_) {
            if (connection->playerId() == push.player && connection->sink() != nullptr) {
                // The body is copied here because several connections may be signed in as the same
                // player; the branch for a single caller can move it.
                connection->sink()->deliverPush(backend::PushMessage(push.kind, backend::Document(push.body), push.sequence));
            }
        }
    }
}

// Rows. A row is loaded when the cache holds it (as the handlers left it, or as stored: a row a
// handler removed is still in stored_), or its section was loaded whole.
bool LocalBackend::loaded(const std::string& section, const std::string& key) const {
    if (wholeDocument_ || completeSections_.contains(section)) return true;
    for (const auto* document : {&state_, &stored_}) {
        const auto it = document->find(section);
        if (it != document->end() && it->is_object() && it->contains(key)) return true;
    }
    return false;
}

void LocalBackend::loadRow(const std::string& section, const std::string& key) {
    if (loaded(section, key)) return;
    auto value = store_->row(section, key);
    // Absence is not remembered, so a row the store does not have is looked up again the next
    // time.
    if (!value) return;
    auto& live = state_[section];
    if (live.is_null()) live = nlohmann::json::object();
    if (!live.is_object()) return;  // the section was made a plain value: its rows are gone
    auto& stored = stored_[section];
    if (!stored.is_object()) stored = nlohmann::json::object();
    // Both copies start out equal, so a later comparison finds just what handlers changed. With
    // only the live copy filled, an untouched row would look new.
    stored[key] = *value;
    live[key] = std::move(*value);
    ++loadedRows_;
}

void LocalBackend::loadSection(const std::string& section) {
    if (wholeDocument_ || completeSections_.contains(section)) return;
    auto value = store_->section(section);
    // Marked even when the store has nothing for the section, so that an empty section is not read
    // again for each call.
    completeSections_.insert(section);
    if (value.is_null()) return;
    if (!value.is_object()) {
        if (!state_.contains(section)) state_[section] = value;
        if (!stored_.contains(section)) stored_[section] = std::move(value);
        return;
    }
    auto& live = state_[section];
    auto& stored = stored_[section];
    if (live.is_null()) live = nlohmann::json::object();
    if (stored.is_null()) stored = nlohmann::json::object();
    if (!live.is_object() || !stored.is_object()) return;
    // Merges the stored rows into a section that may be partly loaded. A row found in stored_ but
    // not in state_ was erased by a handler, and copying it again would bring it back.
    for (auto& [key, entry] : value.items()) {
        // Rows loaded before keep what this request made of them.
        if (live.contains(key) || stored.contains(key)) continue;
        stored[key] = entry;
        live[key] = std::move(entry);
        ++loadedRows_;
    }
}

nlohmann::json* LocalBackend::row(const std::string& section, const std::string& key) {
    loadRow(section, key);
    // Marked even if the caller only reads, since it may write through the pointer later. An
    // unchanged row compares equal and costs only the comparison. The pointer leads into state_
    // and must not be kept beyond the request, as undo() or a dropped cache may replace what it
    // points to.
    touchedRows_.emplace(section, key);
    const auto it = state_.find(section);
    if (it == state_.end() || !it->is_object()) return nullptr;
    const auto entry = it->find(key);
    return entry != it->end() ? &*entry : nullptr;
}

// Unlike row(), this creates the entry when there is none. It starts as null, and the caller is
// expected to fill it.
nlohmann::json& LocalBackend::rowAt(const std::string& section, const std::string& key) {
    loadRow(section, key);
    touchedRows_.emplace(section, key);
    return state_[section][key];
}

// The read-only counterpart of row(): the row is not marked as touched, so commits do not compare
// it.
const nlohmann::json* LocalBackend::peek(const std::string& section, const std::string& key) {
    loadRow(section, key);
    const auto it = state_.find(section);
    if (it == state_.end() || !it->is_object()) return nullptr;
    const auto entry = it->find(key);
    return entry != it->end() ? &*entry : nullptr;
}

void LocalBackend::erase(const std::string& section, const std::string& key) {
    // Loaded first so that stored_ holds the row; the comparison at commit can then see that it is
    // missing from state_.
    loadRow(section, key);
    touchedRows_.emplace(section, key);
    const auto it = state_.find(section);
    if (it != state_.end() && it->is_object()) it->erase(key);
}

// Loads and marks a whole section, so each commit after it compares all of its rows. For one known
// key, row() or rowAt() does far less work.
nlohmann::json& LocalBackend::table(const std::string& section) {
    loadSection(section);
    touchedSections_.insert(section);
    return state_[section];
}

const nlohmann::json& LocalBackend::scan(const std::string& section) {
    // A section that does not exist gives a null value, not an empty object, so callers check the
    // type before they walk it.
    static const nlohmann::json none;
    loadSection(section);
    const auto it = state_.find(section);
    return it != state_.end() ? *it : none;
}

std::optional<std::string> LocalBackend::loginNameOf(const std::string& userId) {
    if (!wholeDocument_) return store_->loginNameOf(userId);
    // The whole document may hold accounts not stored yet.
    const auto& accounts = scan("accounts");
    if (!accounts.is_object()) return std::nullopt;
    for (const auto& [name, account] : accounts.items()) {
        if (account.is_object() && account.value("userId", std::string()) == userId) return name;
    }
    return std::nullopt;
}

nlohmann::json& LocalBackend::state() {
    if (!wholeDocument_) {
        for (const auto& section : store_->sections()) loadSection(section);
        // The empty sections are added to both copies, so that creating them does not count as a
        // change to be stored.
        for (const char* typed : {"accounts", "players"}) {
            if (!state_[typed].is_object()) state_[typed] = nlohmann::json::object();
            if (!stored_[typed].is_object()) stored_[typed] = nlohmann::json::object();
        }
        // Set only after the loading, because loadSection() returns at once when this flag is on.
        wholeDocument_ = true;
    }
    return state_;
}

std::vector<RowChange> LocalBackend::touchedChanges() const {
    if (wholeDocument_) return statediff::changes(stored_, state_);
    std::vector<RowChange> changes;
    for (const auto& section : touchedSections_) statediff::sectionChanges(section, stored_, state_, changes);
    for (const auto& [section, key] : touchedRows_) {
        // A section marked as a whole has had its rows compared already, so listing them again
        // would repeat their changes.
        if (!touchedSections_.contains(section)) statediff::rowChanges(section, key, stored_, state_, changes);
    }
    return changes;
}

// Takes state_ back to stored_, restoring only what was touched unless the whole document is
// loaded. It also ends the store's transaction and clears the touched sets, so the next commit
// does not pick up the failed work.
void LocalBackend::undo() {
    store_->rollback();
    if (wholeDocument_) {
        state_ = stored_;
    } else {
        for (const auto& section : touchedSections_) {
            const auto it = stored_.find(section);
            if (it != stored_.end()) {
                state_[section] = *it;
            } else {
                // The section is not in the stored copy, so it came into being during the failed
                // work and goes away entirely.
                state_.erase(section);
            }
        }
        for (const auto& [section, key] : touchedRows_) {
            if (touchedSections_.contains(section)) continue;
            const auto stored = stored_.find(section);
            const nlohmann::json* before = stored != stored_.end() && stored->is_object() && stored->contains(key)
                                               ? &(*stored)[key]
                                               : nullptr;
            auto live = state_.find(section);
            if (live == state_.end() || !live->is_object()) continue;
            if (before != nullptr) {
                (*live)[key] = *before;
            } else {
                live->erase(key);
            }
        }
    }
    touchedRows_.clear();
    touchedSections_.clear();
}

// After a commit: the stored copy follows, and a cache grown past its bound starts afresh.
void LocalBackend::settle(const std::vector<RowChange>& changes) {
    // Applies the same list the store was given, which saves reading the rows back.
    for (const auto& change : changes) statediff::apply(stored_, change);
    touchedRows_.clear();
    touchedSections_.clear();
    // The limit does not apply while the whole document is loaded. Otherwise the cache may go now,
    // because the touched sets are empty and nothing in it waits to be stored.
    if (wholeDocument_ || loadedRows_ <= cachedRows) return;
    dropCache();
}

// Opens the store's transaction. With a shared store the cache is emptied first, so rows are read
// anew inside it, but only if no row is marked as touched and a whole document equals its stored
// copy; otherwise unsaved changes would be lost.
void LocalBackend::beginTransaction() {
    // Rows kept from an earlier transaction may have been changed by another server since; what is
    // still to be saved stays.
    if (store_->shared() && touchedRows_.empty() && touchedSections_.empty() &&
        (!wholeDocument_ || state_ == stored_)) {
        dropCache();
        wholeDocument_ = false;
    }
    store_->begin();
}

// Throws away unsaved changes along with the cache, so callers must first make sure there are
// none. The touched sets are left alone, which is why both callers need them empty beforehand.
void LocalBackend::dropCache() {
    state_ = nlohmann::json::object();
    stored_ = nlohmann::json::object();
    completeSections_.clear();
    loadedRows_ = 0;
}

void LocalBackend::storageFailed(const std::string& what, const std::exception& e) {
    // Only the first failure in a row is logged. The flag stays up until a request commits, and
    // then storageWorks() reports the recovery once.
    if (storageFailing_) return;
    storageFailing_ = true;
    logging::error("embedded backend: " + what + " cannot be stored (" + e.what() +
                   "); until storing works again, requests are answered as not saved and undone, and this is not "
                   "logged again");
}

void LocalBackend::storageWorks() {
    if (!storageFailing_) return;
    storageFailing_ = false;
    logging::info("embedded backend: storing works again");
}

int LocalBackend::push(const std::string& playerId, backend::PushKind kind, const nlohmann::json& body) {
    const auto reached = std::count_if(connections_.begin(), connections_.end(), [&](const LocalConnection* c) {
        return c->playerId() == playerId && c->sink() != nullptr;
    });
    // With no signed-in connection to receive it, the push is dropped here: it is neither sent nor
    // stored for later.
    if (reached == 0) return 0;
    made_.push_back({playerId, kind, body});
    if (!inRequest_ && !runningTasks_) save();  // made outside a request or timed tasks: stored and sent now
    // Counts connections, not players: a player signed in on two of them gives 2.
    return static_cast<int>(reached);
}

bool LocalBackend::isSignedIn(const std::string& playerId) const {
    return std::any_of(connections_.begin(), connections_.end(),
                       [&](const LocalConnection* c) { return c->playerId() == playerId && c->sink() != nullptr; });
}

LocalBackend::TimerId LocalBackend::schedule(double delaySeconds, std::function<void()> task) {
    const TimerId id = nextTimer_++;
    // A negative delay counts as 0. The rising id gives tasks due at the same time a fixed order,
    // the one scheduled first running first.
    timers_.push_back({now_ + std::max(0.0, delaySeconds), id, std::move(task)});
    return id;
}

void LocalBackend::cancel(TimerId id) {
    std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
}

std::optional<double> LocalBackend::nextDue() const {
    // The result is a time on the backend's own clock, not a remaining delay: a task scheduled at
    // 10 with a delay of 5 gives 15.
    if (timers_.empty()) return std::nullopt;
    return std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
               return a.due < b.due;
           })->due;
}

bool LocalBackend::checkpointPending() const { return store_->checkpointPending(); }

// Moves the clock forward and runs the tasks that fall due on the way, earliest first. A negative
// step counts as 0 but still runs what is already due.
void LocalBackend::advance(double seconds) {
    const double target = now_ + std::max(0.0, seconds);
    bool ran = false;
    for (;;) {
        // The earliest task is searched for anew in each round, because the one before may have
        // scheduled or cancelled others. When advancing from 0 to 10, a task due at 4 that
        // schedules another after 3 seconds sees it run at 7 in the same call; one scheduled after
        // 8 seconds is due at 12 and waits.
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            if (it->due <= target && (next == timers_.end() || it->due < next->due ||
                                      (it->due == next->due && it->id < next->id))) {
                next = it;
            }
        }
        if (next == timers_.end()) break;
        if (!ran) {
            try {
                beginTransaction();  // the tasks of one advance are stored together
            } catch (const std::exception& e) {
                storageFailed("the timed tasks", e);  // they stay due, for the next advance
                break;
            }
        }
        // The clock stands at the task's due time while it runs, so what it schedules is timed from there.
        now_ = std::max(now_, next->due);
        // Taken out of the list before it runs, since the task may itself schedule or cancel and
        // so change timers_. It also means a task that throws is not run again.
        auto task = std::move(next->task);
        timers_.erase(next);
        // Keeps push() from saving after each push a task makes; they are stored together by the
        // save() at the end.
        runningTasks_ = true;
        try {
            if (task) task();
        } catch (const std::exception& e) {
            logging::error(std::string("embedded backend: timed task failed: ") + e.what());
        }
        runningTasks_ = false;
        ran = true;
    }
    now_ = target;
    // Stores what the tasks changed and sends their pushes. If storing fails, both stay waiting
    // for the next commit.
    if (ran) save();
    store_->checkpointIfDue();
}

}  // namespace localbackend
