/*
 * Turns the backend's friends answer into typed records. fromJson walks the two lists and hands
 * each element to its entry reader, and a failure in an entry fails the whole answer, so callers
 * get complete lists or nothing.
 */
#include "friendchallenge/v2/FriendsList.h"

#include "data/FieldReader.h"

namespace com::tarnwickgames::friendchallenge::v2 {

namespace {

// The reads are chained and checked once at the end; a missing field is no error, but a wrongly
// typed one rejects the entry.
std::optional<FriendsListData> friendEntry(const backend::JsonValue& j, std::string* error) {
    FriendsListData v;
    data::FieldReader r(j);
    r.optional("userName", v.userName).optional("displayName", v.displayName).optional("isOnline", v.isOnline)
        .optional("index", v.index);
    if (!r.ok()) return data::FieldReader::report("friend entry", r.error(), error);
    return v;
}

std::optional<PendingRequestData> pendingEntry(const backend::JsonValue& j, std::string* error) {
    PendingRequestData v;
    data::FieldReader r(j);
    // Requests carry no index, unlike friends.
    r.optional("userName", v.userName).optional("displayName", v.displayName).optional("isOnline", v.isOnline);
    if (!r.ok()) return data::FieldReader::report("pending friend request", r.error(), error);
    return v;
}

}  // namespace

std::optional<FriendsList> FriendsList::fromJson(const backend::JsonValue& j, std::string* error) {
    FriendsList v;
    data::FieldReader r(j);
    r.optionalList("friendsList", v.friendsListData, friendEntry).optionalList("pendingRequest", v.pendingRequestData, pendingEntry);
    if (!r.ok()) return data::FieldReader::report("friends list", r.error(), error);
    return v;
}

}  // namespace com::tarnwickgames::friendchallenge::v2
