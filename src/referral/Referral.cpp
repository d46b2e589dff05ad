/*
 * Reads a referral answer into ReferralDetails and works out which gift tiers can be claimed.
 * Missing texts become empty, but missing counts stay unset, so an unknown count is not taken for
 * zero. The result of availableReferrals feeds reachable, where an unset value means no.
 */
#include "referral/Referral.h"

#include <limits>

#include "log/Log.h"

namespace com::tarnwickgames::referral {

ReferralDetails ReferralDetails::fromAnswer(const backend::Document& answer) {
    ReferralDetails details;
    details.referralCode = answer.getString("referralCode").value_or("");
    details.referralClaims = answer.getInt("referralClaims");
    details.referralUsersCount = answer.getInt("referralUsersCount");
    const auto gifts = answer.getDocumentList("referralGifts");
    // A list that is absent passes silently and one of the wrong type is logged; both leave the
    // tiers empty.
    if (!gifts && answer.has("referralGifts")) logging::warn("referral: gift tiers that are no list are not shown");
    if (gifts) {
        for (const backend::Document& gift : *gifts) {
            if (gift.isNull()) {
                logging::warn("referral: a gift tier that is no object is left out");
                continue;
            }
            details.tiers.emplace_back(gift.getString("imagename").value_or(""), gift.getInt("referralCount"),
                                       gift.getString("referralGift").value_or(""),
                                       gift.getString("claimMessage").value_or(""));
        }
    }
    return details;
}

// With 5 users and 2 claims the result is 3. With 2 users and 5 claims it is -3, which is returned
// as it is and not raised to 0.
std::optional<int> availableReferrals(std::optional<int> claims, std::optional<int> users) {
    if (!claims || !users) return std::nullopt;
    // Counts from outside are 32-bit; the difference is taken wide so that it cannot overflow.
    const long long left = static_cast<long long>(*users) - static_cast<long long>(*claims);
    // Extreme counts are held at the limits of int: 2000000000 users and -2000000000 claims differ
    // by 4000000000, which comes back as 2147483647.
    if (left > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (left < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(left);
}

bool reachable(std::optional<int> available, const Referral& tier) {
    // The comparison includes equality: with 3 left, a tier that needs 3 is reachable and one that
    // needs 4 is not.
    return available && tier.ReferralCount() && *available >= *tier.ReferralCount();
}

}  // namespace com::tarnwickgames::referral
