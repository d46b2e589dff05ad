#pragma once
// The friends-list record, the answer of "GetFriendsData": the player's friends and the friend
// requests other players sent. Not the player model's friend entry (data::FriendsList).

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

namespace com::tarnwickgames::friendchallenge::v2 {

struct FriendsListData {
    std::string userName;     // "userName": shown in the row, sent with every action on the friend
    std::string displayName;  // "displayName": read, not shown
    bool isOnline = false;    // "isOnline"
    int index = 0;            // "index": the number the row shows, as the backend numbers the list

    bool operator==(const FriendsListData&) const = default;
};

struct PendingRequestData {
    std::string userName;     // "userName": the sender, shown and sent with the answer
    std::string displayName;  // "displayName", not shown
    bool isOnline = false;    // "isOnline", not shown

    bool operator==(const PendingRequestData&) const = default;
};

struct FriendsList {
    std::vector<FriendsListData> friendsListData;        // "friendsList", in the backend's order
    std::vector<PendingRequestData> pendingRequestData;  // "pendingRequest"

    // Reads the answer's script data; an absent list is empty; nothing (logged, or written to
    // `error`) when an entry has a member of the wrong type.
    static std::optional<FriendsList> fromJson(const backend::JsonValue& j, std::string* error = nullptr);

    bool operator==(const FriendsList&) const = default;
};

}  // namespace com::tarnwickgames::friendchallenge::v2
