/*
 * Converts reward types between enum values, names and JSON, with one name table serving both
 * directions and bounding the accepted numbers.
 */
#include "gamemodels/RewardType.h"

#include <array>

#include "data/FieldReader.h"

namespace com::tarnwickgames::common {
namespace {

using data::FieldReader;

// The position is the enum value, so the order and length must follow RewardType: index 5 is
// "Card", and Card is 5.
constexpr std::array<std::string_view, 9> rewardTypeNames{"Coin", "coins", "Coins", "Surprise", "Star",
                                                          "Card", "Cards", "CrickCoins", "Token"};

}  // namespace

std::optional<RewardType> rewardTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < rewardTypeNames.size(); ++i) {
        if (name == rewardTypeNames[i]) return static_cast<RewardType>(i);
    }
    return std::nullopt;
}

std::string_view rewardTypeName(RewardType type) {
    const auto i = static_cast<std::size_t>(type);
    // A value outside the table gives an empty view instead of reading past the end.
    return i < rewardTypeNames.size() ? rewardTypeNames[i] : std::string_view{};
}

// Text is matched only as a name: 5 reads as Card, but "5" fails. `out` is left untouched on
// failure.
bool readRewardType(const backend::JsonValue& v, RewardType& out) {
    if (const auto name = v.string()) {
        auto type = rewardTypeFromName(*name);
        if (!type) return false;
        out = *type;
        return true;
    }
    int n = -1;
    if (!FieldReader::read(v, n) || n < 0 || n >= static_cast<int>(rewardTypeNames.size())) return false;
    out = static_cast<RewardType>(n);
    return true;
}

}  // namespace com::tarnwickgames::common
