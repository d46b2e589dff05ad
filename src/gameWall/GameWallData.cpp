#include "gameWall/GameWallData.h"

#include "data/FieldReader.h"

namespace com::tarnwickgames::gameWall {

namespace {

bool readNumber(const nlohmann::json& j, double& out) {
    if (!j.is_number()) return false;
    out = j.get<double>();
    return true;
}

std::optional<Id> idOf(const nlohmann::json& j, std::string* error) {
    Id v;
    data::FieldReader r(j);
    r.optional("$oid", v.id);
    if (!r.ok()) return data::FieldReader::report("post id", r.error(), error);
    return v;
}

std::optional<PostObject> contentOf(const nlohmann::json& j, std::string* error) {
    PostObject v;
    data::FieldReader r(j);
    r.optional("title", v.title).optional("description", v.description).optional("playerIcon", v.playerIcon);
    if (!r.ok()) return data::FieldReader::report("post content", r.error(), error);
    return v;
}

std::optional<PostsData> postOf(const nlohmann::json& j, std::string* error) {
    if (!j.is_object()) return data::FieldReader::report("post", "is not an object", error);
    PostsData v;
    data::FieldReader r(j);
    r.optional("postedUser", v.postedUser).optional("postId", v.postId).optional("timestamp", v.timestamp, readNumber, "expected a number")
        .optionalRecord("_id", v._id, idOf).optionalRecord("postObject", v.postObject, contentOf);
    if (!r.ok()) return data::FieldReader::report("post", r.error(), error);
    if (const auto it = j.find("isDeleted"); it != j.end() && it->is_boolean()) v.isDeleted = it->get<bool>();
    if (const auto it = j.find("likes"); it != j.end() && it->is_array()) {
        for (const auto& name : *it) {
            if (name.is_string()) v.likes.push_back(name.get<std::string>());
        }
    }
    return v;
}

}  // namespace

std::optional<GameWallListData> GameWallListData::fromJson(const nlohmann::json& j, std::string* error) {
    GameWallListData v;
    if (!j.is_object()) return v;  // no script data: no posts
    data::FieldReader r(j);
    r.optionalList("Posts", v.PostsData, postOf);
    if (!r.ok()) return data::FieldReader::report("post list", r.error(), error);
    return v;
}

}  // namespace com::tarnwickgames::gameWall
