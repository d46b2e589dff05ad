#pragma once
// Reward and currency kinds; answers name them by member name, compared exactly ("coins" and "Coins" differ).

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

namespace com::tarnwickgames::common {

enum class RewardType { Coin = 0, coins = 1, Coins = 2, Surprise = 3, Star = 4, Card = 5, Cards = 6, CrickCoins = 7, Token = 8 };

// The member of that exact name, or nothing.
std::optional<RewardType> rewardTypeFromName(std::string_view name);
// The member's name.
std::string_view rewardTypeName(RewardType type);
// Reads a reward type given as its number (0 to 8) or its exact member name; false otherwise.
bool readRewardType(const backend::JsonValue& v, RewardType& out);

}  // namespace com::tarnwickgames::common
