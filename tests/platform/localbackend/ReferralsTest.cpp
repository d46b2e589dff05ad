// The embedded backend's referral details: the caller's code, the players who registered with it,
// the stored gift tiers in order of the referrals they need, kept over a restart.

#include <gtest/gtest.h>

#include "BackendFixture.h"

namespace {

using nlohmann::json;

// No account is made in SetUp(), since the tests choose who signs up and with which code.
class Referrals : public BackendFixture {
protected:
    void SetUp() override { startClient(); }
    // Registers through the shared client and returns the id the server gave the new player; an
    // empty `redeem` stands for joining without a code.
    std::string signUp(const std::string& user, const std::string& redeem) {
        call(backend::Request::registration(user, "pass-word-1", user).with("gamecode", "Cricket").with("redeemcode", redeem));
        return server->state()["accounts"][user]["userId"];
    }
    json details() {
        const auto answer = call(backend::Request::event("GetReferralDetails").with("gameCode", "Cricket"));
        EXPECT_FALSE(answer.hasErrors());
        return answer.scriptData().value();
    }
};

TEST_F(Referrals, TheUsersWhoJoinedWithTheCodeAreCounted) {
    const std::string ann = signUp("ann", "");
    const std::string code = server->state()["players"][ann]["referralCode"];
    std::string lowered = code;
    // std::tolower() is undefined for negative values, which a plain char may hold, hence the cast
    // to unsigned char.
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Two of the four redeem ann's code, once as given and once in lower case, so the expected
    // count is 2.
    for (const auto& [user, redeem] : std::vector<std::pair<std::string, std::string>>{
             {"bo", code}, {"cy", lowered}, {"di", "OTHER1"}, {"ed", ""}}) {
        signUp(user, redeem);
    }
    // The other sign-ups went through this same client, and the details are the caller's own, so
    // ann has to sign in again first.
    login("ann", "pass-word-1");
    const json d = details();
    EXPECT_EQ(d["referralCode"], code);
    EXPECT_EQ(d["referralUsersCount"], 2) << "the same code in other letter case counts; other codes do not";
    EXPECT_EQ(d["referralClaims"], 0);
    std::vector<int> needed;
    for (const json& gift : d["referralGifts"]) needed.push_back(gift["referralCount"].get<int>());
    EXPECT_EQ(needed, (std::vector<int>{1, 3, 5, 10}));
    EXPECT_EQ(d["referralGifts"][0]["imagename"], "Bronze");
    EXPECT_TRUE(d["referralGifts"][0]["claimMessage"].is_string());
}

TEST_F(Referrals, StoredTiersAndClaimsHoldOverARestart) {
    const std::string ann = signUp("ann", "");
    // By key the tier that needs 4 referrals comes first, but the one without a count is expected
    // ahead of it, so the order follows the count and not the key. Entry "c" is text instead of an
    // object, which leaves two tiers.
    server->state()["referralTiers"] = {{"a", {{"imagename", "Star"}, {"referralCount", 4}, {"referralGift", "Bat"}, {"claimMessage", "m"}}},
                                        {"b", {{"imagename", "Open"}, {"referralGift", "Hat"}}},
                                        {"c", "broken"}};
    server->state()["players"][ann]["referralClaims"] = 2;
    details();  // stores what the test changed with the request
    startBackend();
    startClient();
    login("ann", "pass-word-1");
    const json d = details();
    EXPECT_EQ(d["referralClaims"], 2);
    // An assertion, because the lines below index both entries.
    ASSERT_EQ(d["referralGifts"].size(), 2u) << "an entry that is no tier is not listed";
    EXPECT_FALSE(d["referralGifts"][0].contains("referralCount")) << "a tier without a count is sent without one";
    EXPECT_EQ(d["referralGifts"][1]["referralGift"], "Bat");
}

}  // namespace
