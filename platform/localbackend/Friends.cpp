#include "localbackend/Friends.h"

#include <algorithm>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "localbackend/LocalBackend.h"
#include "log/Log.h"

namespace localbackend {

namespace {

using nlohmann::json;

constexpr std::size_t longestName = 254;  // longest e-mail address

std::string text(const json& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The friend record of `playerId`, repaired to the expected shape.
json& recordOf(json& state, const std::string& playerId) {
    auto& all = state["friends"];
    if (!all.is_object()) all = json::object();
    auto& record = all[playerId];
    if (!record.is_object()) record = json::object();
    for (const char* key : {"friends", "pending", "sent"}) {
        if (!record[key].is_array()) record[key] = json::array();
    }
    return record;
}

bool holds(const json& list, const std::string& id) {
    return std::any_of(list.begin(), list.end(), [&](const json& e) { return e.is_string() && e.get<std::string>() == id; });
}

void drop(json& list, const std::string& id) {
    json kept = json::array();
    for (const auto& e : list) {
        if (!(e.is_string() && e.get<std::string>() == id)) kept.push_back(e);
    }
    list = std::move(kept);
}

// The player whose e-mail id is `email`, if any.
std::optional<std::string> playerByEmail(const json& state, const std::string& email) {
    const auto& players = state["players"];
    if (!players.is_object()) return std::nullopt;
    for (const auto& [id, record] : players.items()) {
        if (record.is_object() && text(record, "emailId") == email) return id;
    }
    return std::nullopt;
}

json entriesOf(const json& state, const json& ids) {
    json out = json::array();
    const auto& players = state["players"];
    int index = 0;
    for (const auto& id : ids) {
        if (!id.is_string()) continue;
        const std::string playerId = id.get<std::string>();
        json record = players.is_object() && players.contains(playerId) ? players[playerId] : json::object();
        if (!record.is_object()) record = json::object();
        out.push_back({{"userName", text(record, "emailId")},
                       {"displayName", text(record, "displayName")},
                       {"isOnline", false},
                       {"index", index++}});
    }
    return out;
}

json failure(const std::string& message) { return answer::script({{"Response", "failure"}, {"Message", message}}); }

json getFriendsData(EventContext& ctx) {
    json& record = recordOf(ctx.state(), *ctx.playerId());
    return answer::script({{"friendsList", entriesOf(ctx.state(), record["friends"])},
                           {"pendingRequest", entriesOf(ctx.state(), record["pending"])}});
}

json inviteFriend(EventContext& ctx) {
    if (!ctx.playerId()) {
        const json refusal = {{"authentication", "NOTAUTHORIZED"}};
        return answer::error(refusal, refusal);
    }
    const std::string me = *ctx.playerId();
    const std::string name = ctx.request().attributes.getString("friendName").value_or("");
    if (name.empty() || name.size() > longestName) {
        return answer::error({{"friendName", "INVALID"}}, {{"Response", "failure"}});
    }
    const auto other = playerByEmail(ctx.state(), name);
    if (!other) return answer::error({{"friendName", "UNKNOWN"}}, {{"Response", "failure"}});
    if (*other == me) return failure("You cannot send a friend request to yourself");
    json& mine = recordOf(ctx.state(), me);
    json& theirs = recordOf(ctx.state(), *other);
    if (holds(mine["friends"], *other)) return failure(name + " is already your friend");
    if (holds(mine["pending"], *other)) {
        // They asked first: the invitation answers theirs.
        drop(mine["pending"], *other);
        drop(theirs["sent"], me);
        mine["friends"].push_back(*other);
        theirs["friends"].push_back(me);
        return answer::script({{"Response", "success"}, {"Message", "You and " + name + " are now friends"}});
    }
    if (holds(mine["sent"], *other)) return failure("A friend request to " + name + " is already pending");
    mine["sent"].push_back(*other);
    theirs["pending"].push_back(me);
    return answer::script({{"Response", "success"}, {"Message", "Friend request sent to " + name}});
}

}  // namespace

void registerFriendHandlers(LocalBackend& backend) {
    backend.registerEvent("GetFriendsData", getFriendsData, Access::SignedIn);
    backend.registerEvent("InviteFriend", inviteFriend, Access::Anyone);
}

}  // namespace localbackend
