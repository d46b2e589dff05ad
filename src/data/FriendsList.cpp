/*
 * Decodes one friend entry: both reads go through one FieldReader, whose first failure, checked
 * once at the end, decides the result.
 */
#include "data/FriendsList.h"

#include "data/FieldReader.h"

namespace com::tarnwickgames::data {

std::optional<FriendsList> FriendsList::fromJson(const backend::JsonValue& j, std::string* error) {
    FriendsList v;
    FieldReader r(j);
    r.required("userName", v.userName).optional("isOnline", v.isOnline);
    if (!r.ok()) return FieldReader::report("friend", r.error(), error);
    return v;
}

}  // namespace com::tarnwickgames::data
