/*
 * Turns finished matches into wall posts and serves them a page at a time. A task that keeps
 * rescheduling itself scans the "challenges" table, marks each newly finished match and passes it
 * to postMatch, which words one post per human seat and stores it through postToWall. Writing and
 * listing both reach the stored state through wall(), which puts its shape right first, so neither
 * checks it again. New posts go on the back of the list and old ones leave from the front, which
 * is why a listing walks it backwards.
 */
#include "localbackend/GameWall.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "localbackend/Friends.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/ResidentBots.h"
#include "log/Log.h"

namespace localbackend {
namespace {

using nlohmann::json;

// Gives an empty string for a missing key and for a value of another type. find() on JSON that is
// not an object returns end(), so a malformed seat reads as empty strings too.
std::string text(const json& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Null means nothing was stored yet, so only other wrong types are logged. The [] lookups below
// insert missing keys as null, which then fail the type checks and get their defaults.
json& wall(LocalBackend& backend) {
    auto& all = backend.table("gameWall");
    if (!all.is_object()) {
        if (!all.is_null()) logging::error("embedded backend state \"gameWall\" is damaged; starting it empty");
        all = json::object();
    }
    if (!all["posts"].is_array()) all["posts"] = json::array();
    if (!all["nextPost"].is_number_integer()) all["nextPost"] = 1;
    return all;
}

double nowMilliseconds() {
    using namespace std::chrono;
    // Today's millisecond counts, about 13 digits, are far below 2^53, so the double holds them
    // exactly.
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

std::string objectId(long long number) {
    // 24 digits and the terminator. A long long needs at most 16 hex digits, so nothing is cut
    // off; 26 gives 22 zeros followed by "1a".
    char id[25];
    std::snprintf(id, sizeof id, "%024llx", number);
    return id;
}

// A seat's name and e-mail id as the wall shows them.
struct Author {
    std::string id, name, emailId, icon = "default";
};

// Name and e-mail id come from the seat as the match stored them; only the icon is looked up in
// the player's record, and "default" stays when there is no record or no icon.
Author authorOf(LocalBackend& backend, const json& seat) {
    Author author{text(seat, "id"), text(seat, "name"), text(seat, "emailId"), "default"};
    if (const json* record = backend.peek("players", author.id); record != nullptr && record->is_object()) {
        const std::string icon = text(*record, "icon");
        if (!icon.empty()) author.icon = icon;
    }
    if (author.name.empty()) author.name = "A player";
    return author;
}

// Adds up every innings of this batter, so 40 and 25 give 65. Innings without an integer total
// count as nothing.
int inningsTotal(const json& challenge, const std::string& batter) {
    int runs = 0;
    const auto match = challenge.find("match");
    if (match == challenge.end() || !match->is_object()) return 0;
    const auto innings = match->find("innings");
    if (innings == match->end() || !innings->is_array()) return 0;
    for (const auto& one : *innings) {
        if (one.is_object() && text(one, "batter") == batter && one.value("total", json()).is_number_integer()) {
            runs += one["total"].get<int>();
        }
    }
    return runs;
}

std::string matchName(const std::string& matchType) {
    if (matchType == "friends_match") return "a friendly match";
    if (matchType == "practice_match") return "a practice match";
    if (matchType == "skill_match") return "a tournament match";
    if (matchType == "campaign_match") return "a campaign match";
    return "a match";
}

void postMatch(LocalBackend& backend, const json& challenge) {
    const auto players = challenge.find("players");
    if (players == challenge.end() || !players->is_array() || players->size() != 2) return;
    // The challenge is const here, so [] needs the key to exist; postFinishedMatches has checked
    // "match" before calling.
    const json& result = challenge["match"].value("result", json::object());
    for (std::size_t i = 0; i < 2; ++i) {
        const json& seat = (*players)[i];
        // A bot seat gets no post of its own but is still named as the opponent in the other
        // seat's post.
        if (!seat.is_object() || seat.value("bot", false)) continue;
        const Author me = authorOf(backend, seat);
        const Author them = authorOf(backend, (*players)[1 - i]);
        // The result is keyed by player id, so each seat reads its own outcome.
        const std::string outcome = result.is_object() ? text(result, me.id.c_str()) : "";
        const int mine = inningsTotal(challenge, me.id);
        const int theirs = inningsTotal(challenge, them.id);
        std::string line;
        if (outcome == "won") {
            line = me.name + " beat " + them.name + " in " + matchName(text(challenge, "matchType"));
        } else if (outcome == "lost") {
            line = me.name + " lost to " + them.name + " in " + matchName(text(challenge, "matchType"));
        } else {
            line = me.name + " drew with " + them.name + " in " + matchName(text(challenge, "matchType"));
        }
        // The author's runs come first, so the two posts of one match show them in opposite order:
        // "(65 to 58)" and "(58 to 65)".
        line += " (" + std::to_string(mine) + " to " + std::to_string(theirs) + ")";
        postToWall(backend, {me.id, me.emailId, "Match result", line, me.icon});
    }
}

// Each run queues the next one after posting. The lambda holds the backend by reference, so the
// backend must outlive the scheduled task.
void watch(LocalBackend& backend) {
    backend.schedule(wallCheckSeconds, [&backend] {
        postFinishedMatches(backend);
        watch(backend);
    });
}

json listPosts(EventContext& ctx) {
    const auto& attributes = ctx.request().attributes;
    const std::string type = attributes.getString("listType").value_or("");
    if (type != "global" && type != "friends") return answer::error({{"listType", "INVALID"}});
    const auto from = attributes.getInt("currentIndex");
    const auto count = attributes.getInt("requiredCount");
    if (!from || *from < 0) return answer::error({{"currentIndex", "INVALID"}});
    if (!count || *count < 0) return answer::error({{"requiredCount", "INVALID"}});
    const long long wanted = std::min<long long>(*count, wallPageLimit);

    std::set<std::string> authors;
    if (type == "friends") {
        // The ids are gathered once, before the walk. A caller without friends gets an empty page.
        for (const auto& id : friendIdsOf(ctx.backend(), *ctx.playerId())) authors.insert(id);
    }
    const auto& posts = wall(ctx.backend())["posts"];
    json page = json::array();
    long long skipped = 0;
    for (auto it = posts.rbegin(); it != posts.rend() && static_cast<long long>(page.size()) < wanted; ++it) {
        if (!it->is_object() || it->value("isDeleted", false)) continue;
        if (type == "friends" && authors.count(text(*it, "authorId")) == 0) continue;
        // Counted after the filters, so currentIndex counts only posts this caller can see. With
        // currentIndex 2 and requiredCount 3, two are passed over and the third to fifth newest
        // are returned.
        if (skipped++ < *from) continue;
        // A copy, so that erasing authorId leaves the stored post whole for later friends
        // listings.
        json shown = *it;
        shown.erase("authorId");
        page.push_back(std::move(shown));
    }
    return answer::script({{"Posts", std::move(page)}});
}

}  // namespace

void postToWall(LocalBackend& backend, const WallPost& post) {
    auto& all = wall(backend);
    // One number feeds both ids: post 7 is "post-7" and its "$oid" ends in 7. Dropping old posts
    // does not lower the counter.
    const long long number = all["nextPost"].get<long long>();
    all["nextPost"] = number + 1;
    auto& posts = all["posts"];
    posts.push_back({{"_id", {{"$oid", objectId(number)}}},
                     {"postedUser", post.postedUser},
                     {"postId", "post-" + std::to_string(number)},
                     {"postObject", {{"title", post.title}, {"description", post.description},
                                     {"playerIcon", post.playerIcon.empty() ? "default" : post.playerIcon}}},
                     {"timestamp", nowMilliseconds()},
                     {"isDeleted", false},
                     {"likes", json::array()},
                     {"authorId", post.authorId}});
    while (posts.size() > wallPostsKept) posts.erase(posts.begin());
}

void postFinishedMatches(LocalBackend& backend) {
    auto& challenges = backend.table("challenges");
    if (!challenges.is_object()) return;
    bool changed = false;
    for (auto& [id, challenge] : challenges.items()) {
        if (!challenge.is_object() || challenge.value("wallPosted", false)) continue;
        const auto match = challenge.find("match");
        if (match == challenge.end() || !match->is_object() || !match->value("finished", false)) continue;
        // Set even when postMatch writes nothing, as for two bots, so that the match is not looked
        // at again.
        challenge["wallPosted"] = true;
        changed = true;
        postMatch(backend, challenge);
    }
    // One save covers all matches of this look, and a look that finds nothing saves nothing.
    if (changed) backend.save();
}

// Call once per backend: every call starts another chain of looks.
void registerGameWallHandlers(LocalBackend& backend) {
    backend.registerEvent("ListPosts", listPosts, Access::SignedIn);
    watch(backend);
}

}  // namespace localbackend
