/*
 * Reads one friend entry by wire name; absent members keep their defaults, so a friend without
 * "isOnline" counts as offline.
 */
#include "game/v2/FriendsListData.h"

#include "data/FieldReader.h"

namespace com::tarnwickgames::game::v2 {

std::optional<FriendsListData> FriendsListData::fromJson(const backend::JsonValue& j, std::string* error) {
    FriendsListData v;
    data::FieldReader r(j);
    r.optional("userName", v.userName)
        .optional("displayName", v.displayName)
        .optional("isOnline", v.isOnline)
        .optional("index", v.index);
    if (!r.ok()) return data::FieldReader::report("friend entry", r.error(), error);
    return v;
}

}  // namespace com::tarnwickgames::game::v2
