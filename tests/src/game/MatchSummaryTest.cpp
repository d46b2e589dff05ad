// The match summary (layouts, key moment, reward pop-ups) and the add-friend offer of the match end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchEndTestFixture.h"
#include "engine/Image.h"
#include "game/v2/MatchSummaryData.h"
#include "gamemodels/IChallengeInfo.h"

namespace {

using namespace matchendtest;
using game::v2::MatchSummaryData;
using game::v2::Winner;
using mainmenu::v2::CanvasType;

// Root of the object paths used below; at() puts it in front of a child's name.
const char* kSummary = "MatchSummaryView";

class MatchSummaryTest : public MatchEndFixture {
protected:
    std::string at(const std::string& child) { return std::string(kSummary) + "/" + child; }

    // Rewards are text, as in the parsed record. There are two cards by count but no card details
    // and no key moments, which several tests rely on as their starting point.
    static MatchSummaryData sample() {
        MatchSummaryData data;
        data.playerSummary = {"Ada", 14};
        data.opponentSummary = {"Bot", 9};
        data.reward.coins = "25";
        data.reward.hints = "0";
        data.reward.cards = "2";
        return data;
    }

    // The description and the challenge record are passed for normal matches too, so a test can
    // tell that the layout follows the campaign flag and not their presence. The two callbacks
    // only count, which shows that one press calls back once. It may be called again on an open
    // view to fill it anew.
    void open(const MatchSummaryData& data, bool campaign = false, bool noKeyMoment = false) {
        summary().Initialize(data, [this] { ++homes; }, [this] { ++replays; }, campaign,
                             get<gamemodels::IChallengeInfo>().get(), "Chase 20 in one over", noKeyMoment);
    }

    int homes = 0, replays = 0;
};

TEST_F(MatchSummaryTest, NormalMatchShowsBothSidesFromTheSummaryRecord) {
    build();
    open(sample());
    EXPECT_TRUE(shown(kSummary));
    // Full alpha is needed because the summary lies over the scorecard.
    EXPECT_EQ(object(kSummary).getComponent<engine::Image>()->color().a, 1.f) << "the scorecard shows through";
    EXPECT_FALSE(shown(at("ResultNoteText"))) << "a match played to its end needs no note";
    EXPECT_EQ(text(at("MyNameText")), "Ada");
    EXPECT_EQ(text(at("MyScoreText")), "14");
    EXPECT_EQ(text(at("OpponentNameText")), "Bot");
    EXPECT_EQ(text(at("OpponentScoreText")), "9");
    EXPECT_TRUE(shown(at("PlayerField")));
    EXPECT_TRUE(shown(at("OpponentField")));
    EXPECT_FALSE(shown(at("CampaignDescriptionText")));
    EXPECT_EQ(text(at("CoinsText")), "25");
    EXPECT_EQ(text(at("HintsText")), "0");
    EXPECT_EQ(text(at("CardsText")), "2");
    press(at("SummaryHomeButton"));
    press(at("SummaryReplayButton"));
    EXPECT_EQ(homes, 1);
    EXPECT_EQ(replays, 1);
}

// The challenge record deliberately differs from sample(): 21 to 19 against "Rival XI", where the
// summary data says 14 to 9 against "Bot". The scores and the opponent's name therefore show which
// source the campaign layout reads.
TEST_F(MatchSummaryTest, CampaignMatchShowsTheDescriptionAndTheChallengeRecord) {
    auto record = get<gamemodels::IChallengeInfo>();
    record->setPlayerName("Ada");
    record->setOpponentName("Rival XI");
    record->setPlayerScore(21);
    record->setOpponentScore(19);
    build();
    open(sample(), true);
    EXPECT_TRUE(shown(at("CampaignDescriptionText")));
    EXPECT_EQ(text(at("CampaignDescriptionText")), "Chase 20 in one over");
    EXPECT_EQ(text(at("MyNameText")), "Ada");
    EXPECT_EQ(text(at("OpponentNameText")), "Rival XI");
    EXPECT_EQ(text(at("MyScoreText")), "21");
    EXPECT_EQ(text(at("OpponentScoreText")), "19");
    EXPECT_FALSE(shown(at("PlayerField")));
    EXPECT_FALSE(shown(at("OpponentField")));
}

// Texts and pictures of the last key moment; frames and icons of the first.
TEST_F(MatchSummaryTest, KeyMomentsLeaveTheLastOnesTextsAndNoneShowsTheNoKeyMomentText) {
    build();
    MatchSummaryData data = sample();
    // The two moments differ in each text, and the second is won by the bowling card, so a value
    // left over from the first would be noticed.
    data.keyMoments = {{"SIX", "Bat_A", "Epic", "Bowl_A", "Common", common::CardType::BATTING, common::CardType::BOWLING},
                       {"OUT", "Bowl_B", "Rare", "Bat_B", "Legendary", common::CardType::BOWLING,
                        common::CardType::BATTING}};
    open(data);
    EXPECT_EQ(text(at("OutcomeText")), "OUT");
    EXPECT_EQ(text(at("KeyMomentText")), "Bowl_B");
    EXPECT_EQ(text(at("LeftCard/WinnerCardNameText")), "Bowl_B");
    EXPECT_EQ(text(at("LeftCard/WinnerCardLevelText")), "Rare");
    EXPECT_EQ(text(at("RightCard/LooserCardNameText")), "Bat_B");
    EXPECT_EQ(text(at("RightCard/LooserCardLevelText")), "Legendary");
    EXPECT_TRUE(shown(at("VsImage")));
    EXPECT_FALSE(shown(at("NoKeyMomentText")));

    // Either condition alone is enough: the flag with moments still in the data, or an empty list
    // without the flag. The view was filled just before, so this also checks that reopening hides
    // the frames and the versus picture again.
    for (const bool flagged : {true, false}) {
        MatchSummaryData none = sample();
        if (flagged) none.keyMoments = data.keyMoments;  // the match model says there is none
        open(none, false, flagged);
        EXPECT_TRUE(shown(at("NoKeyMomentText"))) << flagged;
        EXPECT_FALSE(shown(at("VsImage"))) << flagged;
        EXPECT_FALSE(shown(at("LeftCard"))) << flagged << ": no empty card frames";
        EXPECT_FALSE(shown(at("RightCard"))) << flagged;
    }
}

// The counts as the record carries them, followed by the full sentence expected for each.
struct RewardCase {
    const char* name;
    std::string coins, hints;
    std::string coinsText, hintsText;
};

// Adds the parameter to the existing fixture, so the summary helpers can be used in the table
// tests as well.
class MatchSummaryRewardTest : public MatchSummaryTest, public ::testing::WithParamInterface<RewardCase> {};

// The second press comes 45 steps after the first. After 30 more, 75 steps have passed since the
// first press, so its timer would have hidden the pop-up if the second press had not restarted it.
// Another 20 make 50 since the second press, and by then it is gone.
TEST_P(MatchSummaryRewardTest, RewardPopupSaysWhatWasEarnedAndHidesAfterFourSeconds) {
    build();
    MatchSummaryData data = sample();
    data.reward.coins = GetParam().coins;
    data.reward.hints = GetParam().hints;
    open(data);
    press(at("CoinsRewardButton"));
    EXPECT_TRUE(shown(at("CoinsOrHintsRewardPopup")));
    EXPECT_EQ(text(at("CoinsOrHintsRewardPopup/RewardText")), GetParam().coinsText);
    step(45);
    press(at("HintsRewardButton"));
    EXPECT_EQ(text(at("CoinsOrHintsRewardPopup/RewardText")), GetParam().hintsText);
    step(30);
    EXPECT_TRUE(shown(at("CoinsOrHintsRewardPopup"))) << "a new pop-up runs its own full time";
    step(20);
    EXPECT_FALSE(shown(at("CoinsOrHintsRewardPopup")));
}

// Only a whole positive number counts as earned. Zero, a negative number and text such as "lots"
// give the other sentence, and so does "2x", which must not be read as 2.
INSTANTIATE_TEST_SUITE_P(
    Counts, MatchSummaryRewardTest,
    ::testing::Values(
        RewardCase{"Earned", "25", "3", "You have earned 25 coins as bonus for winning this match",
                   "You have earned 3 hints as bonus for winning this match"},
        RewardCase{"Zero", "0", "0", "You didnt got any coins as bonus for this match",
                   "You didnt got any hints as bonus for this match"},
        RewardCase{"NotANumber", "lots", "", "You didnt got any coins as bonus for this match",
                   "You didnt got any hints as bonus for this match"},
        RewardCase{"Negative", "-5", "2x", "You didnt got any coins as bonus for this match",
                   "You didnt got any hints as bonus for this match"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first part has a count of "2" but no card details, and the text pop-up says there are no
// cards: the details decide, not the count. With two details the tile pop-up opens instead and
// shows the level name in the type text.
TEST_F(MatchSummaryTest, CardRewardsShowOneTilePerCardUntilClosed) {
    build();
    MatchSummaryData data = sample();
    open(data);
    press(at("CardsRewardButton"));
    EXPECT_FALSE(shown(at("RewardsPopup")));
    EXPECT_EQ(text(at("CoinsOrHintsRewardPopup/RewardText")), "You didnt got any cards as bonus for this match");

    data.reward.cardDetails = {{"Bat_Star", 3, common::CardType::BATTING, "Epic"},
                               {"All_Round", 2, common::CardType::ALLROUNDER, "Rare"}};
    open(data);
    press(at("CardsRewardButton"));
    EXPECT_TRUE(shown(at("RewardsPopup")));
    auto tiles = summary().rewardTiles();
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0]->m_cardNameText->text(), "Bat_Star");
    EXPECT_EQ(tiles[0]->m_cardTypeText->text(), "Epic");
    EXPECT_EQ(tiles[1]->m_cardNameText->text(), "All_Round");
    EXPECT_STREQ(game::v2::shotTypeSpriteName(common::CardType::ALLROUNDER), "Scoreboard-SPR_BallIcon");
    EXPECT_STREQ(game::v2::shotTypeSpriteName(common::CardType::BATTING), "Scoreboard-SPR_BatIcon");
    // The tiles of the first press are still there, so two more make four. Closing the pop-up is
    // what removes them.
    press(at("CardsRewardButton"));
    EXPECT_EQ(summary().rewardTiles().size(), 4u) << "pressing again adds another set";
    press(at("RewardsPopup/CardRewardsCloseButton"));
    // The tiles are checked one step after the press, once the closing has taken effect.
    step(1);
    EXPECT_FALSE(shown(at("RewardsPopup")));
    EXPECT_TRUE(summary().rewardTiles().empty());
    // The title lies in the same container as the tiles, so clearing that container must spare it.
    EXPECT_NE(canvas->findChild(at("RewardsPopup/CardRewardsContainer/CardRewardsTitle")), nullptr)
        << "the container's first child stays";
}

// The friends-list check decides on the add-friend button; net practice never offers it.
struct FriendsCase {
    const char* name;
    nlohmann::json answer;  // script data of "GetFriendsData"; null: the request fails
    bool netPractice;
    bool shownAfter;
};

// Reuses the summary fixture for the match end, where the friends list is requested.
class MatchEndFriendsTest : public MatchSummaryTest, public ::testing::WithParamInterface<FriendsCase> {};

TEST_P(MatchEndFriendsTest, FriendsListSetsTheAddFriendButton) {
    build();
    // Set before the match ends, so the flag is in place when the answer about friends is handled.
    match()->setIsNetPracticeClicked(GetParam().netPractice);
    auto& button = object("ScoreBoardView/ScoreBoardPanel/AddFriendButton");
    button.setActive(true);  // as the continue step leaves it
    playInnings(1, {1});
    finishMatch(Winner::You, 1);
    // The request goes out some time after the match is finished, so these steps must pass before
    // it can be looked up.
    step(55);
    const backend::Request* request = lastSent("GetFriendsData");
    ASSERT_NE(request, nullptr);
    // A null answer stands for a failed request. The button must then stay as it was, just as with
    // a list that cannot be used.
    if (GetParam().answer.is_null()) {
        transport->answerError(request->id, {{"friends", "UNAVAILABLE"}});
    } else {
        transport->answerScript(request->id, GetParam().answer);
    }
    step(2);
    EXPECT_EQ(button.activeSelf(), GetParam().shownAfter);
}

// Builds the answer in the backend's form, numbering the friends from 0. The list starts as an
// explicit array because a default JSON value is null, and without names the answer must still
// hold an empty list.
nlohmann::json friends(std::vector<std::string> names) {
    nlohmann::json list = nlohmann::json::array();
    int index = 0;
    for (const auto& n : names) list.push_back({{"userName", n}, {"displayName", n}, {"isOnline", false}, {"index", index++}});
    return {{"friendsList", list}, {"pendingRequest", nlohmann::json::array()}};
}

// The three "ChangesNothing" cases run in net practice on purpose: a usable list would hide the
// button there, as "NetPracticeHidesIt" shows, so a button still visible proves that the answer
// was ignored. Outside net practice the opponent's user name is looked up in the list, and a match
// hides the button.
INSTANTIATE_TEST_SUITE_P(
    Lists, MatchEndFriendsTest,
    ::testing::Values(FriendsCase{"OpponentIsAFriend", friends({"eve@example.com", "bot@example.com"}), false, false},
                      FriendsCase{"OpponentIsNotAFriend", friends({"eve@example.com"}), false, true},
                      FriendsCase{"NetPracticeHidesIt", friends({"eve@example.com"}), true, false},
                      FriendsCase{"EmptyListChangesNothing", friends({}), true, true},
                      FriendsCase{"FailureChangesNothing", nullptr, true, true},
                      FriendsCase{"MalformedListChangesNothing", {{"friendsList", {{{"userName", 5}}}}}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The invitation: success shows the backend's message, a failure nothing, an expired session its panel.
struct InviteCase {
    const char* name;
    // Chooses how the request is answered: as an error with both error and script data, or as a
    // normal answer with script data only.
    bool failed;
    nlohmann::json script, error;
    bool popup;
    std::string message;
    // Compared only when a pop-up is expected, so the failing cases leave it and the message at
    // their defaults.
    engine::Color colour;
    bool sessionExpired;
};

class MatchEndInviteTest : public MatchSummaryTest, public ::testing::WithParamInterface<InviteCase> {};

// The friends request is left unanswered here, so the test shows the button itself. Pressing twice
// checks that the first answer, even a failed one, does not stop a second invitation or its
// pop-up.
TEST_P(MatchEndInviteTest, AddFriendSendsAnInvitationAndShowsTheAnswer) {
    const InviteCase& c = GetParam();
    build();
    auto& addFriend = object("ScoreBoardView/ScoreBoardPanel/AddFriendButton");
    playInnings(1, {1});
    finishMatch(Winner::You, 1);
    step(55);
    addFriend.setActive(true);
    // Forgets the panels opened by the match end, so the check after the loop sees only what the
    // invitations caused.
    canvases.clear();
    for (int press = 1; press <= 2; ++press) {
        object("ScoreBoardView/ScoreBoardPanel/AddFriendButton").getComponent<engine::Button>()->press();
        step(1);
        // The loop counter is also the expected number of requests: one after the first press, two
        // after the second.
        ASSERT_EQ(sentCount("InviteFriend"), press) << "every press sends another invitation";
        const backend::Request* request = lastSent("InviteFriend");
        // The invitation names the opponent by the user name that the friends list also uses, not
        // by the shown name "Bot".
        EXPECT_EQ(request->attributes.getString("friendName").value_or(""), "bot@example.com");
        if (c.failed) {
            transport->answerError(request->id, c.error, c.script);
        } else {
            transport->answerScript(request->id, c.script);
        }
        step(2);
        const std::string popup = "ScoreBoardView/ScoreBoardPanel/FriendRequestPopup";
        EXPECT_EQ(shown(popup), c.popup);
        if (c.popup) {
            auto* t = object(popup + "/FriendRequestResponseText").getComponent<engine::Text>();
            EXPECT_EQ(t->text(), c.message);
            EXPECT_EQ(t->color(), c.colour);
        }
        // Lets the pop-up run out before the next press, so the second round starts with it hidden
        // and cannot pass on the first one's pop-up.
        step(50);
        EXPECT_FALSE(shown(popup)) << "the pop-up hides after about four seconds";
    }
    // Looks for the session panel being switched on, not merely mentioned, after either of the two
    // presses.
    const bool expired = std::find(canvases.begin(), canvases.end(), std::make_pair(CanvasType::SessionExpired, true)) !=
                         canvases.end();
    EXPECT_EQ(expired, c.sessionExpired);
}

// "Refused" and "Failure" both carry the response "failure" but differ in how they arrive. A
// refusal is a normal answer, so its message appears in red; a failed request shows no pop-up.
// "NotAuthorized" fails as well, but its authentication entry brings up the session panel.
INSTANTIATE_TEST_SUITE_P(
    Answers, MatchEndInviteTest,
    ::testing::Values(
        InviteCase{"Success", false, {{"Response", "success"}, {"Message", "Friend request sent to bot@example.com"}},
                   nullptr, true, "Friend request sent to bot@example.com", engine::Color::green(), false},
        InviteCase{"Refused", false, {{"Response", "failure"}, {"Message", "bot@example.com is already your friend"}},
                   nullptr, true, "bot@example.com is already your friend", engine::Color::red(), false},
        InviteCase{"Failure", true, {{"Response", "failure"}}, {{"friendName", "UNKNOWN"}}, false, "", {}, false},
        InviteCase{"NotAuthorized", true, {{"authentication", "NOTAUTHORIZED"}}, {{"authentication", "NOTAUTHORIZED"}},
                   false, "", {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
