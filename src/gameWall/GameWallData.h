#pragma once
// The records of the "ListPosts" answer: the posts, in the backend's order.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

namespace com::tarnwickgames::gameWall {

struct Id {
    std::string id;  // "$oid"
    bool operator==(const Id&) const = default;
};

struct PostObject {
    std::string title;        // "title", not shown
    std::string description;  // "description": the text of the post
    std::string playerIcon;   // "playerIcon": the author's icon name, or "default"
    bool operator==(const PostObject&) const = default;
};

struct PostsData {
    Id _id;                       // "_id"
    std::string postedUser;       // "postedUser": the author, also the name a challenge or request goes to
    std::string postId;           // "postId"
    PostObject postObject;        // "postObject"
    double timestamp = 0.0;       // "timestamp": milliseconds since 1970-01-01 00:00:00 UTC
    std::optional<bool> isDeleted;  // "isDeleted"
    std::vector<std::string> likes;  // "likes"
    bool operator==(const PostsData&) const = default;
};

struct GameWallListData {
    std::vector<gameWall::PostsData> PostsData;  // "Posts"; a missing list is empty

    // Reads the answer's script data; keys the records do not name are ignored, a missing key leaves
    // its field empty; nothing (logged, or written to `error`) when a member has the wrong type.
    static std::optional<GameWallListData> fromJson(const backend::JsonValue& j, std::string* error = nullptr);
};

}  // namespace com::tarnwickgames::gameWall
