#pragma once
// An achievement close to completion, pushed at the end of a match.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

namespace com::tarnwickgames::game::v2 {

struct AchievementReachableObject {
    std::string icon;         // "Icon"
    std::string displayName;  // "DisplayName"
    int currentValue = 0;     // "CurrentValue"
    int requiredValue = 0;    // "RequiredValue"

    // Reads one entry by its wire names; nothing when a member has the wrong type.
    static std::optional<AchievementReachableObject> fromJson(const backend::JsonValue& j);
};

}  // namespace com::tarnwickgames::game::v2
