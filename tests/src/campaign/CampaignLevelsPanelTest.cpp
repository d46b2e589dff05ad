// The campaign levels panel on a scripted backend: the match-state patterns, the unlock request and
// its answers, play on a campaign that is not running, and the start of a campaign match.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CampaignFixture.h"
#include "common/UIPanelTracker.h"
#include "game/v2/IMatchInfo.h"
#include "gamemodels/IChallengeInfo.h"
#include "matchmaking/MatchMakingRequestObject.h"

namespace {

using namespace campaigntest;
using campaign::v2::PlayerCampaignLevelsView;

// Opens the levels of a single campaign and checks what the panel makes of its matches. The usual
// path is show, which answers the list and presses the first cell, then a press on a level, unlock
// or play button, then a look at widgets and outgoing signals. Two sources of state meet here: the
// matches as the backend sent them, and campaignMatchUnlockList, which records unlocks gained
// while the panel is open. Tests that loop over cases press the back button at the end, so that
// the next case starts from the list.
class CampaignLevelsPanel : public CampaignFixture {
protected:
    void show(json campaign) {
        openWith({std::move(campaign)});
        openLevels(0);
    }
    std::string icon(int level) {
        // The icon sits on a child of the level button, so the lookup goes through that child and
        // not the button's own image.
        auto& button = levels().m_LevelsButton[static_cast<std::size_t>(level)]->gameObject();
        return spriteOf(button.child(PlayerCampaignLevelsView::StateIconChild).getComponent<engine::Image>());
    }
    float worldY(int level) {
        // World position is used so that heights of different level buttons can be compared
        // directly.
        return levels().m_LevelsButton[static_cast<std::size_t>(level)]->gameObject().transform().position().y;
    }
    bool marked(int level) {
        // The first child is the selection mark; it is active on the selected level alone.
        return levels().m_LevelsButton[static_cast<std::size_t>(level)]->gameObject().child(0).activeSelf();
    }
    void unlockWith(const json& answer) {
        levels().m_unlockButton->press();
        answerLast("CampaignMatchUnlock", answer);
    }
};

TEST_F(CampaignLevelsPanel, TheMatchStatesMarkTheLevelsAndSelectTheOneToPlayNext) {
    struct Case {
        const char* states;
        int finished;
        std::vector<std::string> icons;
        int selected;
        int raised;  // -1: none
        bool playShown, playInteractable;
        const char* heading;
    };
    const std::string C = "Completed", U = "PlayAvailable", L = "Locked";
    // The selection lands on the first match not completed, or on the last one when all are won.
    // "CCULL" selects index 2. "CCCCC" stays on index 4, raises nothing and leaves play visible
    // but disabled. "CLLLL" selects index 1, which is locked, so unlock takes the place of play.
    for (const Case& c : {
             Case{"CCULL", 2, {C, C, U, L, L}, 2, 2, true, true, "Rewards"},
             Case{"CCCCC", 5, {C, C, C, C, C}, 4, -1, true, false, "Rewarded"},
             Case{"CLLLL", 1, {C, L, L, L, L}, 1, 1, false, true, "Rewards"},
             Case{"LLLLL", 0, {L, L, L, L, L}, 0, 0, false, true, "Rewards"},
         }) {
        SCOPED_TRACE(c.states);
        show(campaignOf("c-1", matchesOf(c.states), 0, c.finished));
        for (int i = 0; i < 5; ++i) EXPECT_EQ(icon(i), c.icons[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(levels().currentLevel, c.selected);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(marked(i), i == c.selected) << i;
        // Heights are measured against a level that is not raised: level 0, unless level 0 is the
        // raised one, and then level 1. With -1 no level is raised, so level 0 serves and the
        // differences must be zero.
        const float resting = worldY(c.raised == 0 ? 1 : 0);
        for (int i = 0; i < 5; ++i) {
            EXPECT_FLOAT_EQ(worldY(i) - resting, i == c.raised ? PlayerCampaignLevelsView::RaisedBy : 0.f) << i;
        }
        EXPECT_EQ(shown(levels().m_playButton), c.playShown);
        EXPECT_EQ(shown(levels().m_unlockButton), !c.playShown);
        // Interactability is checked even while play is hidden: it goes off for a completed match,
        // not for a locked one.
        EXPECT_EQ(levels().m_playButton->interactable(), c.playInteractable);
        EXPECT_EQ(levels().m_rewardsHeadingText->text(), c.heading);
        EXPECT_EQ(levels().m_matchId, "m" + std::to_string(c.selected + 1));
        levels().m_backButton->press();
        frames(1);
    }
}

TEST_F(CampaignLevelsPanel, ALevelShowsItsSidesTargetDescriptionAndRewards) {
    json matches = matchesOf("UCLLL");
    // Index 2 is a locked match, which can still be selected and read. Two rewards put the coins
    // at -200 and the card at 100; the single reward of level 0 puts the coins at -50.
    matches[2]["rewards"]["rewardsArray"] = {coins("120"), card("", "Epic", "bowling")};
    show(campaignOf("c-1", matches));
    levels().m_LevelsButton[2]->press();
    EXPECT_EQ(levels().currentLevel, 2);
    EXPECT_EQ(levels().m_teamNameText->text(), "Stumpwell XI Vs Rovers m3");
    EXPECT_EQ(levels().m_targetDescription->text(), "Score 24 runs");
    EXPECT_EQ(levels().m_descriptionText->text(), "About m3");
    const PlayerCampaignLevelsView& v = levels();
    EXPECT_TRUE(v.m_rewardCoinsObject->activeSelf());
    EXPECT_TRUE(v.m_rewardCardsObject->activeSelf());
    EXPECT_FLOAT_EQ(v.m_rewardCoinsObject->transform().localPosition().x, -200.f);
    EXPECT_FLOAT_EQ(v.m_rewardCardsObject->transform().localPosition().x, 100.f);
    EXPECT_EQ(v.m_rewardCardsText->text(), "Epic") << "an unrevealed card shows its level";
    EXPECT_TRUE(v.rewardQuestionMark->gameObject().activeSelf());
    EXPECT_EQ(spriteOf(v.playerType.get()), "Scoreboard-SPR_BallIcon");

    // Going back to a level with coins alone has to hide the card slot left over from the previous
    // level and move the coins.
    levels().m_LevelsButton[0]->press();
    EXPECT_FALSE(v.m_rewardCardsObject->activeSelf());
    EXPECT_FLOAT_EQ(v.m_rewardCoinsObject->transform().localPosition().x, -50.f);
    EXPECT_EQ(v.m_rewardCoinsText->text(), "60");
}

TEST_F(CampaignLevelsPanel, TheUnlockRequestNamesTheMatchAndItsCampaign) {
    // The first match is completed, so the panel opens on the second, and "m2" is the id the
    // request must carry.
    show(campaignOf("c-7", matchesOf("CLLLL")));
    levels().m_unlockButton->press();
    const backend::Request& request = transport->last();
    EXPECT_EQ(request.eventKey, "CampaignMatchUnlock");
    EXPECT_TRUE(request.durable);
    // The items are compared as a vector, so the order of the attributes counts as well as their
    // values.
    const std::vector<backend::Attribute> expected{{"matchId", std::string("m2")}, {"campaignId", std::string("c-7")},
                                                   {"gameCode", std::string("Cricket")}};
    EXPECT_EQ(request.attributes.items(), expected);
    EXPECT_EQ(splashes.back(), (Splash{spalsh::SplashType::Spinner, true}));
}

TEST_F(CampaignLevelsPanel, OnlyAResponseOfExactlySuccessUnlocks) {
    struct Case {
        json answer;
        bool unlocked;
    };
    // The comparison is case-sensitive: "success" unlocks, while "Success", "SUCCESS" and an
    // answer without a Response do not. The message is shown in every case, and its colour tells
    // the outcome.
    for (const Case& c : {Case{{{"Response", "success"}, {"Message", "Unlocked for 40 coins"}}, true},
                          Case{{{"Response", "Success"}, {"Message", "Unlocked for 40 coins"}}, false},
                          Case{{{"Response", "SUCCESS"}, {"Message", "Unlocked for 40 coins"}}, false},
                          Case{{{"Response", "failure"}, {"Message", "Win the match before this one first"}}, false},
                          Case{{{"Message", "odd"}}, false}}) {
        SCOPED_TRACE(c.answer.dump());
        show(campaignOf("c-1", matchesOf("CLLLL")));
        unlockWith(c.answer);
        EXPECT_TRUE(levels().m_responsePopup->activeSelf());
        EXPECT_EQ(levels().m_unlockResponseText->text(), c.answer["Message"].get<std::string>());
        const engine::Color colour = levels().m_unlockResponseText->color();
        EXPECT_EQ(colour.g > 0.5f, c.unlocked) << "green for an unlock, red otherwise";
        EXPECT_EQ(shown(levels().m_playButton), c.unlocked);
        EXPECT_EQ(shown(levels().m_unlockButton), !c.unlocked);
        EXPECT_EQ(icon(1), c.unlocked ? "PlayAvailable" : "Locked");
        // The recorded state is checked beside the widgets, because later selections of the level
        // depend on it.
        EXPECT_EQ(levels().campaignMatchUnlockList[1].IsUnlocked(), c.unlocked);
        levels().m_backButton->press();
        frames(1);
    }
}

TEST_F(CampaignLevelsPanel, AnUnlockedLevelStaysPlayableAcrossSelections) {
    show(campaignOf("c-1", matchesOf("CLLLL")));
    unlockWith({{"Response", "success"}, {"Message", "Unlocked"}});
    // Leaving level 1 and coming back redraws its buttons. The match as the backend sent it still
    // says locked, so play can appear again only because the unlock was recorded.
    levels().m_LevelsButton[0]->press();
    levels().m_LevelsButton[1]->press();
    EXPECT_TRUE(shown(levels().m_playButton));
    EXPECT_FALSE(shown(levels().m_unlockButton));
    // Unlocking one level must not open the next.
    levels().m_LevelsButton[2]->press();
    EXPECT_FALSE(shown(levels().m_playButton));
}

TEST_F(CampaignLevelsPanel, AnUnlockAnswerAppliesToTheLevelItWasAskedFor) {
    show(campaignOf("c-1", matchesOf("CLLLL")));
    levels().m_unlockButton->press();
    levels().m_LevelsButton[0]->press();  // the selection moves while the answer is out
    answerLast("CampaignMatchUnlock", {{"Response", "success"}, {"Message", "Unlocked"}});
    // The request was made for level 1 while level 0 is selected when the answer comes. Applying
    // it to the current selection would leave entry 1 locked and turn the icon of level 0 into
    // "PlayAvailable".
    EXPECT_TRUE(levels().campaignMatchUnlockList[1].IsUnlocked());
    EXPECT_TRUE(levels().campaignMatchUnlockList[0].IsUnlocked()) << "level 0 was open already";
    EXPECT_EQ(icon(1), "PlayAvailable");
    EXPECT_EQ(icon(0), "Completed") << "the selected level keeps its mark";
    levels().m_LevelsButton[1]->press();
    EXPECT_TRUE(shown(levels().m_playButton));
}

TEST_F(CampaignLevelsPanel, OpeningASecondCampaignShowsOnlyItsUnlockStates) {
    // The prefixes give the campaigns different match ids, a1 to a5 and b1 to b5, so an entry left
    // over from the first campaign would be noticed.
    openWith({campaignOf("c-1", matchesOf("CLLLL", "a")), campaignOf("c-2", matchesOf("ULLLL", "b"))});
    openLevels(0);
    unlockWith({{"Response", "success"}, {"Message", "Unlocked"}});
    levels().m_backButton->press();
    frames(1);
    // The back button has fetched the list again, and this answers that second request.
    answerLast("CampaignsList", {{"campaigns", {campaignOf("c-1", matchesOf("CLLLL", "a")),
                                               campaignOf("c-2", matchesOf("ULLLL", "b"))}}});
    openLevels(1);
    // Five entries, not ten: opening a campaign replaces the record and does not append to it.
    ASSERT_EQ(levels().campaignMatchUnlockList.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(levels().campaignMatchUnlockList[static_cast<std::size_t>(i)].MatchId(), "b" + std::to_string(i + 1));
        // The pattern "ULLLL" opens index 0 alone. Index 1 was unlocked in the first campaign, so
        // it would read true here if that state had carried over.
        EXPECT_EQ(levels().campaignMatchUnlockList[static_cast<std::size_t>(i)].IsUnlocked(), i == 0);
    }
    levels().m_LevelsButton[1]->press();
    EXPECT_TRUE(shown(levels().m_unlockButton));
}

TEST_F(CampaignLevelsPanel, ACampaignOfFewerMatchesHasOnlyTheirLevels) {
    show(campaignOf("c-1", matchesOf("CU")));
    // Two matches leave buttons 0 and 1 active and hide the other three.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(levels().m_LevelsButton[static_cast<std::size_t>(i)]->gameObject().activeSelf(), i < 2) << i;
    }
    EXPECT_EQ(levels().currentLevel, 1);
    // The handler is called directly because the button of level 4 is hidden; an index past the
    // last match must be ignored.
    levels().onLevelClick(4);  // no such match: nothing changes
    EXPECT_EQ(levels().currentLevel, 1);
    show(campaignOf("c-2", json::array()));
    EXPECT_TRUE(levels().m_mainPanel->activeSelf());
    std::optional<matchmaking::MatchMakingRequestObject> request;
    // The listener writes into request, which is declared first and so outlives it.
    auto heard = get<matchmaking::OnShowMatchMakingSignal>()->scoped(
        [&](const matchmaking::MatchMakingRequestObject& r) { request = r; });
    levels().m_playButton->press();
    // The handler is also called without the button, so the result does not depend on whether the
    // button lets a press through.
    levels().onCampaignMatchPlayClick();
    EXPECT_FALSE(request) << "no match to start";
}

TEST_F(CampaignLevelsPanel, ACampaignThatIsNotRunningCannotBePlayed) {
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        // The first match is unlocked, so play is on offer and the campaign's type is the sole
        // reason for the refusal.
        show(campaignOf("c-1", matchesOf("ULLLL"), type));
        std::optional<matchmaking::MatchMakingRequestObject> request;
        auto heard = get<matchmaking::OnShowMatchMakingSignal>()->scoped(
            [&](const matchmaking::MatchMakingRequestObject& r) { request = r; });
        levels().m_playButton->press();
        EXPECT_FALSE(request);
        EXPECT_TRUE(levels().m_responsePopup->activeSelf());
        // The refusal borrows the pop-up and the text used for unlock answers.
        EXPECT_EQ(levels().m_unlockResponseText->text(), "Campaign finished, can't play right now !!");
        EXPECT_TRUE(levels().m_mainPanel->activeSelf());
        levels().m_backButton->press();
        frames(1);
    }
}

TEST_F(CampaignLevelsPanel, PlayFillsTheChallengeRecordAndAsksMatchmakingForTheCampaignMatch) {
    json matches = matchesOf("CULLL");
    matches[1]["matchesId"] = "c-1-m2";
    // 31 and 30 differ from the builder's 24 and 23 and from each other, so swapped sides or
    // values from another match would fail the checks below.
    matches[1]["target"]["runsToScore"] = 31;
    matches[1]["matchScoreCard"]["runsScored"] = 30;
    show(campaignOf("c-1", matches));
    std::optional<matchmaking::MatchMakingRequestObject> request;
    auto heard = get<matchmaking::OnShowMatchMakingSignal>()->scoped(
        [&](const matchmaking::MatchMakingRequestObject& r) { request = r; });
    levels().m_playButton->press();
    ASSERT_TRUE(request);
    // Everything but the campaign match id keeps its default, so one comparison shows that no
    // other option was set.
    matchmaking::MatchMakingRequestObject expected;
    expected.campaignMatchId = "c-1-m2";
    EXPECT_EQ(*request, expected) << "no tournament, no practice, no friends, no card restriction";
    const auto record = get<gamemodels::IChallengeInfo>();
    // The player takes the name and runs of the target, and the opponent those of the score card.
    EXPECT_EQ(record->PlayerName(), "Stumpwell XI");
    EXPECT_EQ(record->PlayerScore(), 31);
    EXPECT_EQ(record->OpponentName(), "Rovers m2");
    EXPECT_EQ(record->OpponentScore(), 30);
    EXPECT_EQ(record->matchWinningDescription(), "Won m2");
    EXPECT_EQ(record->matchLossingDescription(), "Lost m2");
    EXPECT_EQ(get<game::v2::IMatchInfo>()->campaignMatchId(), "c-1-m2");
    EXPECT_FALSE(levels().m_mainPanel->activeSelf());
    EXPECT_FALSE(list().m_mainPanel->activeSelf());
}

TEST_F(CampaignLevelsPanel, AfterTheMatchTheListsHomeButtonReturnsToTheHubInOneStep) {
    // The tracker's state is static and outlives a single test, so it is emptied before the hub is
    // set.
    common::UIPanelTracker::Clear();
    common::UIPanelTracker::SetSelected(4242);  // the hub, as its campaign button leaves it
    show(campaignOf("c-1", matchesOf("ULLLL")));
    levels().m_playButton->press();
    // The scorecard's way back: the hub, then the campaign list again.
    get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(mainmenu::v2::CanvasType::MainMenu, true);
    get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(mainmenu::v2::CanvasType::Campaign, true);
    // Answers the request sent by reopening the campaign; the hub signal before it asks for no
    // list.
    answerLast("CampaignsList", {{"campaigns", {campaignOf("c-1", matchesOf("CULLL"))}}});
    EXPECT_TRUE(list().m_mainPanel->activeSelf());
    EXPECT_FALSE(levels().m_mainPanel->activeSelf());
    list().m_homeButton->press();
    frames(1);
    EXPECT_FALSE(list().m_mainPanel->activeSelf());
    EXPECT_FALSE(levels().m_mainPanel->activeSelf());
    // Starting the match must have taken the levels panel off the tracker. Had it stayed, one
    // press of home would have stepped back to it.
    EXPECT_FALSE(common::UIPanelTracker::hasPanels()) << "nothing of the campaign is left to step back to";
}

}  // namespace
