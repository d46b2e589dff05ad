#pragma once
// One entry of the player's friends list in the player record (the main menu counts those online).

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

namespace com::tarnwickgames::data {

struct FriendsList {
    std::string userName;  // "userName", required
    bool isOnline = false;  // "isOnline"

    // Reads the members by wire name; absent members keep their defaults, unknown ones are ignored.
    // On failure returns nothing and writes the failing member to `error`, or logs it when `error` is null.
    static std::optional<FriendsList> fromJson(const backend::JsonValue& j, std::string* error = nullptr);
};

}  // namespace com::tarnwickgames::data
