#pragma once
// One entry of the friends record: a friend (or a pending request) of the signed-in player.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

namespace com::tarnwickgames::game::v2 {

struct FriendsListData {
    std::string userName;     // "userName": the friend's e-mail id
    std::string displayName;  // "displayName"
    bool isOnline = false;    // "isOnline"
    int index = 0;            // "index"

    // Reads one entry by its wire names; nothing (logged, or written to `error`) on a member of the wrong type.
    static std::optional<FriendsListData> fromJson(const backend::JsonValue& j, std::string* error = nullptr);

    bool operator==(const FriendsListData&) const = default;
};

}  // namespace com::tarnwickgames::game::v2
