/*
 * Reads the friends and the pending requests, two lists with the same entry format, from one
 * answer.
 */
#include "game/v2/FriendsList.h"

#include "data/FieldReader.h"

namespace com::tarnwickgames::game::v2 {

std::optional<FriendsList> FriendsList::fromJson(const backend::JsonValue& j, std::string* error) {
    FriendsList v;
    data::FieldReader r(j);
    // Shared by both lists; it passes the reader's error slot on, so a bad entry can explain
    // itself. One such entry rejects both lists.
    const auto entry = [](const backend::JsonValue& e, std::string* why) { return FriendsListData::fromJson(e, why); };
    r.optionalList("friendsList", v.friendsListData, entry).optionalList("pendingRequest", v.pendingRequestData, entry);
    if (!r.ok()) return data::FieldReader::report("friends list", r.error(), error);
    return v;
}

}  // namespace com::tarnwickgames::game::v2
