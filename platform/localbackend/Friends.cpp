/*
 * Runs friend requests, friend lists and challenges between players and resident bots, on one
 * record per person with the lists "friends", "pending", "sent" and "challenges". Each changing
 * request first passes refusalFor for the caller and other for the person named, then edits the
 * records and tells the other side by push. Requests to residents are answered later by scheduled
 * callbacks, which look at the lists again before acting. A repeating timer compares sign-ins with
 * the presence last told and informs friends. The handlers share one Friends object, held alive by
 * the registered events.
 */
#include "localbackend/Friends.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "localbackend/FriendlyMatches.h"
#include "localbackend/GameWall.h"
#include "localbackend/LocalBackend.h"
#include "log/Log.h"

namespace localbackend {

namespace {

using nlohmann::json;

constexpr std::size_t longestName = 254;  // longest e-mail address
constexpr const char* guestType = "STORE_GUEST_PLAYER";
constexpr const char* socialCode = "JobSelectionMessage";
constexpr const char* presenceCode = "FriendStatusMessage";

// Missing and non-string values both give an empty string; json::value would throw on the wrong
// type.
std::string text(const json& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The friend record of `playerId`, repaired to the expected shape.
json& recordOf(LocalBackend& backend, const std::string& playerId) {
    // rowAt makes the row if there is none, so even a lookup can create a record; code that must
    // not do so peeks first.
    auto& record = backend.rowAt("friends", playerId);
    if (!record.is_object()) record = json::object();
    // After this loop the four lists exist as arrays, so callers index and loop over them
    // untested. A damaged list is replaced by an empty one; the others keep their content.
    for (const char* key : {"friends", "pending", "sent", "challenges"}) {
        if (!record[key].is_array()) record[key] = json::array();
    }
    return record;
}

bool holds(const json& list, const std::string& id) {
    return std::any_of(list.begin(), list.end(), [&](const json& e) { return e.is_string() && e.get<std::string>() == id; });
}

// Removes each copy of the id and keeps the other entries in order; an absent id changes nothing.
void drop(json& list, const std::string& id) {
    json kept = json::array();
    for (const auto& e : list) {
        if (!(e.is_string() && e.get<std::string>() == id)) kept.push_back(e);
    }
    list = std::move(kept);
}

// Adding twice leaves one entry, which lets a repeated challenge or befriend call run without
// duplicates.
void add(json& list, const std::string& id) {
    if (!holds(list, id)) list.push_back(id);
}

// A player or a resident as the friend events see them.
struct Person {
    // personById fills the members by position, so their order here matters.
    std::string id;
    std::string userName;  // the e-mail id
    std::string displayName;
    std::string icon = "default";
    bool resident = false;
    bool guest = false;
};

std::optional<Person> personById(LocalBackend& backend, const std::string& id) {
    // Residents are looked up first, without the "players" table; their guest flag stays false.
    if (const ResidentBot* bot = residentBotById(id)) return Person{bot->id, bot->emailId, bot->displayName, bot->picture, true};
    const json* found = backend.peek("players", id);
    if (found == nullptr || !found->is_object()) return std::nullopt;
    const json& record = *found;
    Person person{id, text(record, "emailId"), text(record, "displayName")};
    if (const std::string icon = text(record, "icon"); !icon.empty()) person.icon = icon;
    person.guest = text(record, "playerType") == guestType;
    // Runs after userName is set, so a player without a display name shows the e-mail id.
    if (person.displayName.empty()) person.displayName = person.userName;
    return person;
}

// A walk over every player: finding a player by address costs the number of players.
std::optional<Person> personByEmail(LocalBackend& backend, const std::string& email) {
    // Without this test an empty address would match the first player stored without an e-mail id,
    // since text gives an empty string there.
    if (email.empty()) return std::nullopt;
    if (const ResidentBot* bot = residentBotByEmail(email)) return personById(backend, bot->id);
    const auto& players = backend.scan("players");
    if (!players.is_object()) return std::nullopt;
    for (const auto& [id, record] : players.items()) {
        if (record.is_object() && text(record, "emailId") == email) return personById(backend, id);
    }
    return std::nullopt;
}

json failure(const std::string& message) { return answer::script({{"Response", "failure"}, {"Message", message}}); }
json success(const std::string& message) { return answer::script({{"Response", "success"}, {"Message", message}}); }

// Must be owned by a shared_ptr: the callbacks take weak_from_this(), which is empty otherwise, so
// they would do nothing. For the same reason start() is separate from the constructor.
class Friends : public std::enable_shared_from_this<Friends> {
public:
    Friends(LocalBackend& backend, ResidentRules rules) : backend_(backend), clock_(rules) {}

    json getFriendsData(EventContext& ctx);
    json inviteFriend(EventContext& ctx);
    json acceptFriend(EventContext& ctx);
    json rejectFriend(EventContext& ctx);
    json removeFriend(EventContext& ctx);
    json challengeFriend(EventContext& ctx);
    json acceptChallenge(EventContext& ctx);
    json rejectChallenge(EventContext& ctx);

    // Answers what residents were asked before a restart, and starts the presence watch.
    void start();

private:
    // Residents count as online without asking the backend, so the online test never refuses a
    // challenge to one.
    bool online(const Person& person) const { return person.resident || backend_.isSignedIn(person.id); }
    // The caller, or the refusal to give when the caller may not act (no session, a guest).
    std::optional<json> refusalFor(EventContext& ctx, std::optional<Person>& me);
    // The other player named by `attribute`, or the refusal.
    std::optional<json> other(EventContext& ctx, const char* attribute, std::optional<Person>& them);
    json entries(const json& ids, bool numbered);
    void befriend(const Person& a, const Person& b);
    void social(const Person& to, json data);
    void refreshFriendsMeta(const std::string& playerId);
    void residentAcceptsFriend(const std::string& residentId, const std::string& playerId);
    void residentAcceptsChallenge(const std::string& residentId, const std::string& playerId);
    void watchPresence();

    LocalBackend& backend_;
    ResidentClock clock_;
    std::map<std::string, bool> presence_;  // last presence told, by player id
};

// An empty result means go on, and me is then filled; handlers dereference it only after that. The
// missing session is tested here as well because InviteFriend is open to callers without one.
std::optional<json> Friends::refusalFor(EventContext& ctx, std::optional<Person>& me) {
    if (!ctx.playerId()) {
        const json refusal = {{"authentication", "NOTAUTHORIZED"}};
        return answer::error(refusal, refusal);
    }
    me = personById(ctx.backend(), *ctx.playerId());
    if (!me) return answer::error({{"player", "UNKNOWN"}}, {{"Response", "failure"}});
    if (me->guest) return failure("Log in or register to make friends and send challenges");
    return std::nullopt;
}

std::optional<json> Friends::other(EventContext& ctx, const char* attribute, std::optional<Person>& them) {
    const std::string name = ctx.request().attributes.getString(attribute).value_or("");
    // Limits the length before the walk over the players; 254 bytes pass, 255 do not.
    if (name.empty() || name.size() > longestName) {
        return answer::error({{attribute, "INVALID"}}, {{"Response", "failure"}});
    }
    // The attribute carries an e-mail id whatever its name, "friendId" included.
    them = personByEmail(ctx.backend(), name);
    if (!them) return answer::error({{attribute, "UNKNOWN"}}, {{"Response", "failure"}, {"Message", "No player " + name}});
    return std::nullopt;
}

// Ids that no longer lead to a person are left out and use no number: for a, gone, b the entries
// get index 1 and 2.
json Friends::entries(const json& ids, bool numbered) {
    json out = json::array();
    int index = 0;
    for (const auto& id : ids) {
        if (!id.is_string()) continue;
        const auto person = personById(backend_, id.get<std::string>());
        if (!person) continue;
        json entry = {{"userName", person->userName}, {"displayName", person->displayName}, {"isOnline", online(*person)}};
        if (numbered) entry["index"] = ++index;
        out.push_back(std::move(entry));
    }
    return out;
}

void Friends::social(const Person& to, json data) {
    // Residents get no push; their answers come from the scheduled callbacks.
    if (to.resident) return;
    backend_.push(to.id, backend::PushKind::ScriptMessage, {{"extCode", socialCode}, {"data", std::move(data)}});
}

// Writes a copy of the friend list with online flags into the player's own record. The flags hold
// for the moment of writing, so the presence watch and each change of friendship call this again.
void Friends::refreshFriendsMeta(const std::string& playerId) {
    // Without a player row there is nothing to write to; row() below is dereferenced on the
    // strength of this test.
    if (const json* record = backend_.peek("players", playerId); record == nullptr || !record->is_object()) return;
    json list = json::array();
    for (const auto& id : recordOf(backend_, playerId)["friends"]) {
        if (!id.is_string()) continue;
        if (const auto person = personById(backend_, id.get<std::string>())) {
            list.push_back({{"userName", person->userName}, {"isOnline", online(*person)}});
        }
    }
    (*backend_.row("players", playerId))["friendsList"] = std::move(list);
}

// a is the one who asked, b the one who agreed; the wall post appears under a. The two must
// differ, which inviteFriend's test for the caller's own address ensures.
void Friends::befriend(const Person& a, const Person& b) {
    json& mine = recordOf(backend_, a.id);
    json& theirs = recordOf(backend_, b.id);
    // Both lists are cleared on both sides, so neither person keeps an entry for a request that is
    // now settled.
    for (auto* record : {&mine, &theirs}) {
        for (const char* key : {"pending", "sent"}) {
            drop((*record)[key], record == &mine ? b.id : a.id);
        }
    }
    add(mine["friends"], b.id);
    add(theirs["friends"], a.id);
    refreshFriendsMeta(a.id);
    refreshFriendsMeta(b.id);
    postToWall(backend_, {a.id, a.userName, "New friends", a.displayName + " and " + b.displayName + " are now friends",
                          a.icon});
}

// Reads playerId() untested, so the event must stay registered for signed-in callers. Only friends
// are numbered. Guests are served too, as refusalFor is not asked.
json Friends::getFriendsData(EventContext& ctx) {
    json& record = recordOf(ctx.backend(), *ctx.playerId());
    return answer::script({{"friendsList", entries(record["friends"], true)},
                           {"pendingRequest", entries(record["pending"], false)}});
}

json Friends::inviteFriend(EventContext& ctx) {
    std::optional<Person> me, them;
    if (auto refusal = refusalFor(ctx, me)) return *refusal;
    if (auto refusal = other(ctx, "friendName", them)) return *refusal;
    // Past this test mine and theirs are different records, which the edits below depend on.
    if (them->id == me->id) return failure("You cannot send a friend request to yourself");
    json& mine = recordOf(ctx.backend(), me->id);
    json& theirs = recordOf(ctx.backend(), them->id);
    if (holds(mine["friends"], them->id)) return failure(them->userName + " is already your friend");
    if (holds(mine["pending"], them->id)) {
        // They asked first: the invitation answers theirs.
        befriend(*them, *me);
        social(*them, {{"AcceptFriendRequest", true}, {"Message", me->displayName + " accepted your friend request"}});
        return success("You and " + them->userName + " are now friends");
    }
    // Needed so that a repeat neither pushes again nor schedules a second resident answer.
    if (holds(mine["sent"], them->id)) return failure("A friend request to " + them->userName + " is already pending");
    // The request is kept on both sides: "sent" stops a repeat, "pending" is what the other one
    // accepts or declines.
    add(mine["sent"], them->id);
    add(theirs["pending"], me->id);
    if (them->resident) {
        residentAcceptsFriend(them->id, me->id);
    } else {
        social(*them, {{"FriendRequest", true}, {"playerName", me->userName},
                       {"Message", me->displayName + " sent you a friend request"}});
    }
    return success("Friend request sent to " + them->userName);
}

json Friends::acceptFriend(EventContext& ctx) {
    std::optional<Person> me, them;
    if (auto refusal = refusalFor(ctx, me)) return *refusal;
    if (auto refusal = other(ctx, "friendName", them)) return *refusal;
    // Without the pending entry a caller could befriend a person who never asked.
    if (!holds(recordOf(ctx.backend(), me->id)["pending"], them->id)) {
        return failure("No friend request from " + them->userName);
    }
    befriend(*them, *me);
    social(*them, {{"AcceptFriendRequest", true}, {"Message", me->displayName + " accepted your friend request"}});
    return success("You and " + them->userName + " are now friends");
}

json Friends::rejectFriend(EventContext& ctx) {
    std::optional<Person> me, them;
    if (auto refusal = refusalFor(ctx, me)) return *refusal;
    if (auto refusal = other(ctx, "playerName", them)) return *refusal;
    json& mine = recordOf(ctx.backend(), me->id);
    if (!holds(mine["pending"], them->id)) return failure("No friend request from " + them->userName);
    drop(mine["pending"], them->id);
    // The asker's "sent" entry must go too, or a later invitation would be refused as still
    // pending.
    drop(recordOf(ctx.backend(), them->id)["sent"], me->id);
    social(*them, {{"RejectFriendRequest", true}, {"Message", me->displayName + " declined your friend request"}});
    return success("Friend request from " + them->userName + " declined");
}

json Friends::removeFriend(EventContext& ctx) {
    std::optional<Person> me, them;
    if (auto refusal = refusalFor(ctx, me)) return *refusal;
    if (auto refusal = other(ctx, "friendName", them)) return *refusal;
    json& mine = recordOf(ctx.backend(), me->id);
    if (!holds(mine["friends"], them->id)) return failure(them->userName + " is not your friend");
    json& theirs = recordOf(ctx.backend(), them->id);
    drop(mine["friends"], them->id);
    drop(theirs["friends"], me->id);
    // Open challenges end with the friendship in both directions, as accepting one does not test
    // friendship again.
    drop(mine["challenges"], them->id);
    drop(theirs["challenges"], me->id);
    refreshFriendsMeta(me->id);
    refreshFriendsMeta(them->id);
    return success(them->userName + " was removed from your friends");
}

json Friends::challengeFriend(EventContext& ctx) {
    std::optional<Person> me, them;
    if (auto refusal = refusalFor(ctx, me)) return *refusal;
    if (auto refusal = other(ctx, "friendName", them)) return *refusal;
    if (!holds(recordOf(ctx.backend(), me->id)["friends"], them->id)) {
        return failure("Only friends can be challenged: send " + them->userName + " a friend request first");
    }
    if (!online(*them)) return failure(them->displayName + " is not online");
    // add keeps one entry per challenger, though a repeated challenge is pushed again. For a
    // resident a second answer is scheduled, which does nothing if the first has taken the entry.
    add(recordOf(ctx.backend(), them->id)["challenges"], me->id);
    if (them->resident) {
        residentAcceptsChallenge(them->id, me->id);
    } else {
        social(*them, {{"ChallengeFriend", true}, {"friendId", me->userName},
                       {"Message", me->displayName + " challenges you to a friendly match"}});
    }
    return success("Challenge sent to " + them->displayName);
}

json Friends::acceptChallenge(EventContext& ctx) {
    std::optional<Person> me, them;
    if (auto refusal = refusalFor(ctx, me)) return *refusal;
    if (auto refusal = other(ctx, "friendId", them)) return *refusal;
    json& mine = recordOf(ctx.backend(), me->id);
    if (!holds(mine["challenges"], them->id)) return failure("No challenge from " + them->displayName);
    // The entry is used up before the online test, so accepting a challenger who has left clears
    // it and a new challenge is needed.
    drop(mine["challenges"], them->id);
    if (!online(*them)) return failure(them->displayName + " is no longer online");
    // The challenger goes first and the opponent is a player, hence false: each gets a row naming
    // the other.
    arrangeFriendlyMatch(backend_, them->id, me->id, false);
    social(*them, {{"ChallengeAccepted", true}, {"Message", me->displayName + " accepted your challenge"}});
    // Queued on the context, so the caller gets it right after this request's answer.
    ctx.pushToCaller(backend::PushKind::ScriptMessage,
                     {{"extCode", socialCode},
                      {"data", {{"ChallengeAccepted", true},
                                {"Message", "Your friendly match with " + them->displayName + " starts"}}}});
    return success("Challenge of " + them->displayName + " accepted");
}

json Friends::rejectChallenge(EventContext& ctx) {
    std::optional<Person> me, them;
    if (auto refusal = refusalFor(ctx, me)) return *refusal;
    if (auto refusal = other(ctx, "friendId", them)) return *refusal;
    json& mine = recordOf(ctx.backend(), me->id);
    if (!holds(mine["challenges"], them->id)) return failure("No challenge from " + them->displayName);
    drop(mine["challenges"], them->id);
    social(*them, {{"ChallengeRejected", true}, {"Message", me->displayName + " declined your challenge"}});
    return success("Challenge of " + them->displayName + " declined");
}

// The callback holds ids and a weak pointer, not references: by the time it runs the object or the
// persons may be gone, so it looks everything up again.
void Friends::residentAcceptsFriend(const std::string& residentId, const std::string& playerId) {
    std::weak_ptr<Friends> weak = weak_from_this();
    backend_.schedule(clock_.nextAnswerDelay(), [weak, residentId, playerId] {
        auto self = weak.lock();
        if (!self) return;
        auto& backend = self->backend_;
        if (!holds(recordOf(backend, residentId)["pending"], playerId)) return;  // answered meanwhile
        const auto resident = personById(backend, residentId);
        const auto player = personById(backend, playerId);
        if (!resident || !player) return;
        self->befriend(*player, *resident);
        self->social(*player, {{"AcceptFriendRequest", true},
                               {"Message", resident->displayName + " accepted your friend request"}});
        // No handler here calls save; this callback runs outside a request and does it itself.
        self->backend_.save();
    });
}

void Friends::residentAcceptsChallenge(const std::string& residentId, const std::string& playerId) {
    std::weak_ptr<Friends> weak = weak_from_this();
    backend_.schedule(clock_.nextAnswerDelay(), [weak, residentId, playerId] {
        auto self = weak.lock();
        if (!self) return;
        auto& backend = self->backend_;
        json& challenges = recordOf(backend, residentId)["challenges"];
        // The entry is gone if an earlier answer took it or the friendship ended, and no match is
        // arranged then.
        if (!holds(challenges, playerId)) return;
        drop(challenges, playerId);
        const auto resident = personById(backend, residentId);
        const auto player = personById(backend, playerId);
        if (!resident || !player) return;
        // true marks the opponent as a resident, so only the player gets a row.
        arrangeFriendlyMatch(self->backend_, playerId, residentId, true);
        self->social(*player, {{"ChallengeAccepted", true},
                               {"Message", resident->displayName + " accepted your challenge"}});
        self->backend_.save();
    });
}

// Each round schedules the next at its end, so one call keeps the watch going until the Friends
// object is gone.
void Friends::watchPresence() {
    std::weak_ptr<Friends> weak = weak_from_this();
    backend_.schedule(presenceCheckSeconds, [weak] {
        auto self = weak.lock();
        if (!self) return;
        const auto& all = self->backend_.scan("friends");
        if (all.is_object()) {
            bool changed = false;
            for (const auto& [id, record] : all.items()) {
                // Residents count as online throughout, so they have no change to report.
                if (residentBotById(id) != nullptr || !record.is_object()) continue;
                const bool now = self->backend_.isSignedIn(id);
                const auto known = self->presence_.find(id);
                if (known != self->presence_.end() && known->second == now) continue;
                const bool told = known != self->presence_.end();
                // Stored before the next test, so that a player first seen offline is remembered
                // and a later sign-in counts as a change.
                self->presence_[id] = now;
                if (!told && !now) continue;  // first look: only a sign-in is news
                const auto person = personById(self->backend_, id);
                if (!person) continue;
                for (const auto& friendId : friendIdsOf(self->backend_, id)) {
                    // The stored flags are renewed before the push, so a client that reads its
                    // list on the push finds the new state.
                    self->refreshFriendsMeta(friendId);
                    self->backend_.push(friendId, backend::PushKind::ScriptMessage,
                                        {{"extCode", presenceCode},
                                         {"data", {{"FriendStatus", true}, {"isOnline", now},
                                                   {"userName", person->userName}}}});
                }
                changed = true;
            }
            if (changed) self->backend_.save();
        }
        self->watchPresence();
    });
}

void Friends::start() {
    // What residents were asked before a restart is answered again.
    {
        for (const auto& bot : residentBots()) {
            // Peeking avoids making empty records for residents nobody has asked.
            if (backend_.peek("friends", bot.id) == nullptr) continue;
            // A copy, so the loops do not depend on the row that the answers will edit.
            const json record = recordOf(backend_, bot.id);
            for (const auto& id : record["pending"]) {
                if (id.is_string()) residentAcceptsFriend(bot.id, id.get<std::string>());
            }
            for (const auto& id : record["challenges"]) {
                if (id.is_string()) residentAcceptsChallenge(bot.id, id.get<std::string>());
            }
        }
    }
    watchPresence();
}

}  // namespace

// Returns copies, so callers may change friend records while going through the ids.
std::vector<std::string> friendIdsOf(LocalBackend& backend, const std::string& playerId) {
    std::vector<std::string> ids;
    for (const auto& id : recordOf(backend, playerId)["friends"]) {
        if (id.is_string()) ids.push_back(id.get<std::string>());
    }
    return ids;
}

void registerFriendHandlers(LocalBackend& backend, ResidentRules rules) {
    // The handlers below each hold this pointer; once they are dropped the object ends and the
    // scheduled callbacks stop acting.
    auto friends = std::make_shared<Friends>(backend, rules);
    using Operation = json (Friends::*)(EventContext&);
    const std::array<std::pair<const char*, Operation>, 8> events{{
        {"GetFriendsData", &Friends::getFriendsData},
        {"InviteFriend", &Friends::inviteFriend},
        {"AcceptFriendRequest", &Friends::acceptFriend},
        {"RejectFriendRequest", &Friends::rejectFriend},
        {"RemoveFriend", &Friends::removeFriend},
        {"ChallengeFriend", &Friends::challengeFriend},
        {"AcceptChallengeRequest", &Friends::acceptChallenge},
        {"RejectChallengeRequest", &Friends::rejectChallenge},
    }};
    for (const auto& [key, operation] : events) {
        // "InviteFriend" answers a missing session in its script data too, where the match summary reads it.
        const Access access = std::string_view(key) == "InviteFriend" ? Access::Anyone : Access::SignedIn;
        backend.registerEvent(key, [friends, operation](EventContext& ctx) { return ((*friends).*operation)(ctx); },
                              access);
    }
    friends->start();
}

}  // namespace localbackend
