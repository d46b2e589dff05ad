#pragma once
// The game wall of the embedded backend: posts that the backend writes itself, one for each human
// seat of every finished match and one for every new friendship, kept in state "gameWall"
// {"posts": [oldest first], "nextPost": n}; only the newest `wallPostsKept` are kept.
//
// Post: {"_id": {"$oid": 24 hex digits}, "postedUser" (the author's e-mail id, the name the wall's
// friend request and challenge send), "postId", "postObject": {"title", "description", "playerIcon"},
// "timestamp" (milliseconds since 1970, universal time), "isDeleted": false, "likes": []}; the author's
// player id stays in "authorId" on the backend only.
//
// Event (signed-in players):
//   "ListPosts" listType ("global" | "friends"), currentIndex, requiredCount (integers) ->
//     {"Posts": [posts newest first, from currentIndex, at most requiredCount (at most `wallPageLimit`)]}
//     the friends feed holds the posts of the caller's friends; a bad type or a negative number is
//     refused (error data names the attribute).

#include <cstddef>
#include <string>

namespace localbackend {

class LocalBackend;

inline constexpr std::size_t wallPostsKept = 1000;
inline constexpr int wallPageLimit = 500;
// How often the wall looks for newly finished matches to post, in backend seconds.
inline constexpr double wallCheckSeconds = 1.0;

struct WallPost {
    std::string authorId;     // player or resident id
    std::string postedUser;   // the author's e-mail id
    std::string title;
    std::string description;
    std::string playerIcon = "default";
};

// Adds a post as the newest (its time is now).
void postToWall(LocalBackend& backend, const WallPost& post);

// Writes the posts of the matches finished since the last look (each match once).
void postFinishedMatches(LocalBackend& backend);

// Registers "ListPosts" and starts the look for finished matches.
void registerGameWallHandlers(LocalBackend& backend);

}  // namespace localbackend
