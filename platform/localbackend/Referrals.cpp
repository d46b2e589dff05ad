/*
 * Answers how far a player's referral code has brought them. The number of friends is not kept as
 * a counter: usersJoinedWith counts it from the player records on every request, so its cost grows
 * with the number of players. referralDetails joins that count with the stored claims and the gift
 * tiers, which it seeds on first use and sorts for display.
 */
#include "localbackend/Referrals.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "localbackend/EventContext.h"
#include "localbackend/JsonFields.h"
#include "localbackend/LocalBackend.h"

namespace localbackend {

namespace {

using nlohmann::json;

// The gift and the message are texts for display; the number that places a tier is
// "referralCount".
json standardTiers() {
    const auto tier = [](const char* icon, int count, const char* gift, const char* message) {
        return json{{"imagename", icon}, {"referralCount", count}, {"referralGift", gift}, {"claimMessage", message}};
    };
    return {{"t-bronze", tier("Bronze", 1, "500 coins", "Your first friend joined: 500 coins are on their way.")},
            {"t-silver", tier("Silver", 3, "1500 coins", "Three friends joined: 1500 coins are on their way.")},
            {"t-gold", tier("Gold", 5, "A Rare card", "Five friends joined: a Rare card is on its way.")},
            {"t-platinum", tier("Platinum", 10, "An Epic card", "Ten friends joined: an Epic card is on its way.")}};
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// An empty code counts nobody; without that test it would match each player who registered without
// a code. The caller's own record is left out, so using one's own code adds nothing.
int usersJoinedWith(const json& players, const std::string& callerId, const std::string& code) {
    if (code.empty() || !players.is_object()) return 0;
    const std::string wanted = lower(code);
    int joined = 0;
    for (const auto& [id, player] : players.items()) {
        if (id != callerId && lower(textField(player, "referralCodeUsed")) == wanted) ++joined;
    }
    return joined;
}

json referralDetails(EventContext& context) {
    const json* record = callerPlayerRecord(context);
    if (record == nullptr) return answer::error({{"player", "UNKNOWN"}});
    json& tiers = context.backend().table("referralTiers");
    // Assigned through the reference, so the seeded tiers stay in the stored section.
    if (!tiers.is_object() || tiers.empty()) tiers = standardTiers();
    std::vector<json> gifts;
    for (const auto& [id, tier] : tiers.items()) {
        if (!tier.is_object()) continue;
        json gift = {{"imagename", textField(tier, "imagename")},
                     {"referralGift", textField(tier, "referralGift")},
                     {"claimMessage", textField(tier, "claimMessage")}};
        // A tier without a count is still shown; the client keeps it out of reach.
        if (tier.contains("referralCount") && tier["referralCount"].is_number_integer()) gift["referralCount"] = tier["referralCount"];
        gifts.push_back(std::move(gift));
    }
    // The section is walked in order of its ids, which gives the standard tiers as 1, 5, 10, 3;
    // sorting makes that 1, 3, 5, 10. A tier without a count sorts as 0 and comes first, and equal
    // counts keep their id order.
    std::stable_sort(gifts.begin(), gifts.end(), [](const json& a, const json& b) {
        return intField(a, "referralCount", 0) < intField(b, "referralCount", 0);
    });
    const std::string code = textField(*record, "referralCode");
    return answer::script({{"referralCode", code},
                           {"referralClaims", std::max(intField(*record, "referralClaims"), 0)},
                           {"referralUsersCount", usersJoinedWith(context.backend().scan("players"), *context.playerId(), code)},
                           {"referralGifts", std::move(gifts)}});
}

}  // namespace

void registerReferralHandlers(LocalBackend& backend) {
    backend.registerEvent("GetReferralDetails", referralDetails, Access::SignedIn);
}

}  // namespace localbackend
