// The campaign answers as the backend names them: the odd wire names, and answers that lack or
// mistype fields.

#include <gtest/gtest.h>

#include <string>

#include "campaign/CampaignRecords.h"

namespace {

using namespace com::tarnwickgames::campaign::v2;
using nlohmann::json;

// The answer is built from the inside out, reward into match into campaign, and is parsed by one
// call to CampaignList::fromJson; the checks then walk back down. Several wire names differ from
// the member that receives them: matchesId fills matchId, runsToScore fills runsToDefend and
// rewardsArray fills rewardsList.
TEST(CampaignRecords, TheBackendsOddWireNamesAreRead) {
    const json reward = {{"type", "reward"}, {"rewardType", "Cards"}, {"description", "a card"},
                         {"value", json::array({{{"name", "Cover Drive"}, {"Level", 3}, {"type", "batting"},
                                                 {"levelName", "Rare"}},
                                                {{"name", "ignored"}}})}};
    const json match = {
        {"matchesId", "c-1-m1"}, {"unlocked", true}, {"completed", true}, {"description", "First"},
        {"winningDescription", "Won!"}, {"lossingDescription", "Lost."}, {"created", 7},
        {"target", {{"teamName", "Stumpwell XI"}, {"runsToScore", 24}, {"overs", 1}, {"description", "Score 24"}}},
        {"matchScoreCard", {{"teamName", "Rovers"}, {"runsScored", 23}, {"overs", 1.5}}},
        {"rewards", {{"rewardsArray", json::array({reward})}}}};
    // startLevel and created are above 4,294,967,295, the largest unsigned 32-bit number, so they
    // come back unchanged only if nothing on the way narrows them to 32 bits.
    const json campaign = {
        {"campaignId", "c-1"}, {"starName", "Ravi Ashwood"}, {"startLevel", 5'000'000'000LL}, {"timeLeft", 3725},
        {"status", "ongoing"}, {"matchesType", "chase"}, {"created", 1'767'571'200'123LL}, {"isUnlocked", true},
        {"type", 1}, {"finishedMatches", 3}, {"starDescription", "Opener"}, {"matches", json::array({match})}};
    const json answer = {{"campaigns", json::array({campaign})}};
    // The list is a value of its own, so the references c, m and r taken below stay valid to the
    // end of the test.
    const auto list = CampaignList::fromJson(answer).campaigns;
    ASSERT_EQ(list.size(), 1u);
    const Campaign& c = list[0];
    EXPECT_EQ(c.campaignId, "c-1");
    EXPECT_EQ(c.startLevel, 5'000'000'000LL);
    EXPECT_EQ(c.created, 1'767'571'200'123LL);
    EXPECT_EQ(c.timeLeft, 3725);
    EXPECT_EQ(c.matchestype, "chase");
    EXPECT_EQ(c.campaignType, 1);
    EXPECT_EQ(c.finishesMatchesCount, 3);
    EXPECT_TRUE(c.isUnlocked);
    ASSERT_EQ(c.matches.size(), 1u);
    const matches& m = c.matches[0];
    EXPECT_EQ(m.matchId, "c-1-m1");
    EXPECT_EQ(m.target.runsToDefend, 24);
    EXPECT_EQ(m.target.teamName, "Stumpwell XI");
    EXPECT_EQ(m.matchScoreCard.runsScored, 23);
    EXPECT_FLOAT_EQ(m.matchScoreCard.overs, 1.5f);
    EXPECT_EQ(m.lossingDescription, "Lost.");
    ASSERT_EQ(m.rewards.rewardsList.size(), 1u);
    const RewardsList& r = m.rewards.rewardsList[0];
    EXPECT_EQ(r.rewardType, "Cards");
    // Both values are kept, yet shownValue() gives the first one, Cover Drive, and not the second.
    ASSERT_EQ(r.rewardValues.size(), 2u);
    ASSERT_NE(r.shownValue(), nullptr);
    EXPECT_EQ(r.shownValue()->name, "Cover Drive");
    EXPECT_EQ(r.shownValue()->level, 3);
    EXPECT_EQ(r.shownValue()->levelName, "Rare");
}

TEST(CampaignRecords, MissingOrMistypedFieldsKeepTheirDefaults) {
    struct Case {
        const char* name;
        json answer;
        std::size_t campaigns;
    };
    // In the last case the inner braces mix a number, a string and an object, so nlohmann::json
    // makes them a three-element array; 1 and "x" are skipped, while the empty object still counts
    // as a campaign.
    for (const Case& c : {Case{"no campaigns", json::object(), 0}, Case{"not an object", json::array({1, 2}), 0},
                          Case{"campaigns not a list", {{"campaigns", "many"}}, 0},
                          Case{"entries that are no objects are skipped", {{"campaigns", {1, "x", json::object()}}}, 1}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CampaignList::fromJson(c.answer).campaigns.size(), c.campaigns);
    }
    // The mistyped values sit at different depths. Each must leave its own field at the default
    // without costing the match entry or the campaign around it.
    const Campaign bare = Campaign::fromJson({{"timeLeft", "soon"}, {"matches", {{{"rewards", {{"rewardsArray", 5}}},
                                                                               {"target", "far"},
                                                                               {"unlocked", 1}}}}});
    EXPECT_EQ(bare.timeLeft, 0);
    ASSERT_EQ(bare.matches.size(), 1u);
    EXPECT_TRUE(bare.matches[0].rewards.rewardsList.empty());
    EXPECT_EQ(bare.matches[0].target.runsToDefend, 0);
    // The number 1 is not taken for true; the flag needs a real JSON boolean.
    EXPECT_FALSE(bare.matches[0].unlocked);
    EXPECT_EQ(RewardsList::fromJson({{"rewardType", "Coins"}}).shownValue(), nullptr) << "an entry without values";
    // name is more lenient than the fields above: a number is turned into its text instead of
    // being dropped.
    EXPECT_EQ(RewardValues::fromJson({{"name", 60}}).name, "60") << "an amount sent as a number";
}

}  // namespace
