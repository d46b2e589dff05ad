#pragma once
// Referrals of the embedded backend: every player's referral code ("players"/<id>/"referralCode"),
// the players who registered with it ("referralCodeUsed", compared ignoring letter case), the
// referrals already spent on gifts ("players"/<id>/"referralClaims", 0 until a gift is handed out)
// and the gift tiers, the stored section "referralTiers" (tier id -> {"imagename", "referralCount",
// "referralGift", "claimMessage"}, listed by "referralCount"), seeded when it is missing or empty.
//   "GetReferralDetails" -> {"referralCode", "referralClaims", "referralUsersCount",
//                            "referralGifts": [{"imagename", "referralCount", "referralGift", "claimMessage"}]}

namespace localbackend {

class LocalBackend;

void registerReferralHandlers(LocalBackend& backend);

}  // namespace localbackend
