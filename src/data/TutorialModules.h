#pragma once
// The tutorial modules the player has not completed yet, from the login answer.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

namespace com::tarnwickgames::data {

struct TutorialModules {
    std::vector<std::string> pendingModules;  // "pendingModuleTutorials"

    // Reads the members by wire name; absent members keep their defaults, unknown ones are ignored.
    // On failure returns nothing and writes the failing member to `error`, or logs it when `error` is null.
    static std::optional<TutorialModules> fromJson(const backend::JsonValue& j, std::string* error = nullptr);
};

}  // namespace com::tarnwickgames::data
