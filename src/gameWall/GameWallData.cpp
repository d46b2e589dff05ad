/*
 * Turns the JSON of the post list into records from the outside in: fromJson reads the list,
 * postOf each entry, and idOf and contentOf the two nested records. Each level checks its own
 * reader and returns the failure through report. Two fields, isDeleted and likes, are read by hand
 * and are more lenient about types.
 */
#include "gameWall/GameWallData.h"

#include "data/FieldReader.h"

namespace com::tarnwickgames::gameWall {

namespace {

// Writes to out only when j holds a number, so a failed read leaves the caller's value as it was.
bool readNumber(const backend::JsonValue& j, double& out) {
    const auto n = j.number();
    if (!n) return false;
    out = *n;
    return true;
}

std::optional<Id> idOf(const backend::JsonValue& j, std::string* error) {
    Id v;
    data::FieldReader r(j);
    r.optional("$oid", v.id);
    if (!r.ok()) return data::FieldReader::report("post id", r.error(), error);
    return v;
}

std::optional<PostObject> contentOf(const backend::JsonValue& j, std::string* error) {
    PostObject v;
    data::FieldReader r(j);
    r.optional("title", v.title).optional("description", v.description).optional("playerIcon", v.playerIcon);
    if (!r.ok()) return data::FieldReader::report("post content", r.error(), error);
    return v;
}

std::optional<PostsData> postOf(const backend::JsonValue& j, std::string* error) {
    if (!j.isObject()) return data::FieldReader::report("post", "is not an object", error);
    PostsData v;
    data::FieldReader r(j);
    r.optional("postedUser", v.postedUser).optional("postId", v.postId).optional("timestamp", v.timestamp, readNumber, "expected a number")
        .optionalRecord("_id", v._id, idOf).optionalRecord("postObject", v.postObject, contentOf);
    if (!r.ok()) return data::FieldReader::report("post", r.error(), error);
    // A value that is not a boolean is skipped without an error and leaves isDeleted unset.
    if (const auto deleted = j.find("isDeleted"); deleted && deleted->boolean()) v.isDeleted = *deleted->boolean();
    if (const auto likes = j.find("likes"); likes && likes->isArray()) {
        for (const backend::JsonValue& name : likes->entries()) {
            // Entries that are not strings are dropped: "a", 5, "b" gives two likes.
            if (const auto text = name.string()) v.likes.emplace_back(*text);
        }
    }
    return v;
}

}  // namespace

std::optional<GameWallListData> GameWallListData::fromJson(const backend::JsonValue& j, std::string* error) {
    GameWallListData v;
    if (!j.isObject()) return v;  // no script data: no posts
    data::FieldReader r(j);
    r.optionalList("Posts", v.PostsData, postOf);
    if (!r.ok()) return data::FieldReader::report("post list", r.error(), error);
    return v;
}

}  // namespace com::tarnwickgames::gameWall
