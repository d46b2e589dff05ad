/*
 * Carries one reward's type, value text, two claim flags and message, set at construction and
 * afterwards replaced only as a whole through UpdateData.
 */
#pragma once
// An older reward record, made by the quest-reward command.

#include <string>

#include "gamemodels/RewardType.h"

namespace com::tarnwickgames::gamemodels {

class Rewards {
public:
    Rewards() = default;
    // The parameter order differs from the field order, and the two flags are not adjacent.
    Rewards(bool isClaimed, common::RewardType rewardtype, std::string value, bool isAvailableTOClaim,
            std::string message)
        : rewardtype(rewardtype), value(std::move(value)), isClaimed(isClaimed),
          isAvailableTOClaim(isAvailableTOClaim), message(std::move(message)) {}

    // Inside the class this method's name hides the enum's, hence the common:: qualifier on the
    // type.
    common::RewardType RewardType() const { return rewardtype; }
    const std::string& Value() const { return value; }
    bool IsClaimed() const { return isClaimed; }
    bool IsAvailableToClaim() const { return isAvailableTOClaim; }
    const std::string& Message() const { return message; }

    // Copies all five values from `other`.
    void UpdateData(const Rewards& other) { *this = other; }

private:
    common::RewardType rewardtype = common::RewardType::Coin;
    std::string value;
    bool isClaimed = false;
    bool isAvailableTOClaim = false;
    std::string message;
};

}  // namespace com::tarnwickgames::gamemodels
