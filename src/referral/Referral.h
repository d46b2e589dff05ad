#pragma once
// The referral records: one gift tier, and the details of a "GetReferralDetails" answer.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/Document.h"

namespace com::tarnwickgames::referral {

class Referral {
public:
    Referral() = default;
    Referral(std::string imageName, std::optional<int> referralCount, std::string referralGift, std::string message)
        : imageName(std::move(imageName)), referralCount(referralCount), referralGift(std::move(referralGift)),
          message(std::move(message)) {}

    const std::string& ImageName() const { return imageName; }
    std::optional<int> ReferralCount() const { return referralCount; }
    const std::string& ReferralGift() const { return referralGift; }
    const std::string& Message() const { return message; }
    // Copies the icon, the count and the gift; the message stays.
    void UpdateData(const Referral& other) {
        imageName = other.imageName;
        referralCount = other.referralCount;
        referralGift = other.referralGift;
    }

    bool operator==(const Referral&) const = default;

private:
    std::string imageName;              // "imagename": the icon under "Sprites/Referral/"
    std::optional<int> referralCount;   // "referralCount": referrals the tier needs
    std::string referralGift;           // "referralGift"
    std::string message;                // "claimMessage"
};

struct ReferralDetails {
    std::string referralCode;                 // "referralCode"
    std::optional<int> referralClaims;        // "referralClaims"
    std::optional<int> referralUsersCount;    // "referralUsersCount"
    std::vector<Referral> tiers;              // "referralGifts"; entries that are no object are left out

    static ReferralDetails fromAnswer(const backend::Document& answer);
};

// Referrals still to be spent: users joined less claims made, when both are known.
std::optional<int> availableReferrals(std::optional<int> claims, std::optional<int> users);
// A tier is reachable when both counts are known and enough referrals are left for it.
bool reachable(std::optional<int> available, const Referral& tier);

}  // namespace com::tarnwickgames::referral
