#pragma once
// The friends record of the "GetFriendsData" answer: the friends and the pending requests.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

#include "game/v2/FriendsListData.h"

namespace com::tarnwickgames::game::v2 {

struct FriendsList {
    std::vector<FriendsListData> friendsListData;     // "friendsList"
    std::vector<FriendsListData> pendingRequestData;  // "pendingRequest"

    // Reads the answer's script data; nothing (logged, or written to `error`) when an entry is malformed.
    static std::optional<FriendsList> fromJson(const backend::JsonValue& j, std::string* error = nullptr);

    bool operator==(const FriendsList&) const = default;
};

}  // namespace com::tarnwickgames::game::v2
