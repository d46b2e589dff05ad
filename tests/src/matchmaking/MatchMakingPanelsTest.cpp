// The matchmaking panels' own behaviour over a scripted backend: the network-status popup with its
// countdown and close button, and the looking-for-opponent view (sprite sheet, hidden main-menu
// objects, waiting and versus states, campaign team names, pictures).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ScriptedMatchMakingFixture.h"
#include "common/ResourceProvide.h"
#include "engine/Assets.h"
#include "engine/Image.h"
#include "gamemodels/IChallengeInfo.h"
#include "matchmaking/LookingForOpponentView.h"
#include "matchmaking/MatchMakingSignals.h"

namespace {

using namespace com::tarnwickgames;
using matchmaking::LookingForOpponentView;
using matchmaking::MatchMakingView;

// The base fixture signs in and opens the main menu, and this class adds access to the looking
// view and to the shared sprite collection. That collection is reached through static calls, so it
// belongs to no fixture and its contents would carry over from one test to the next.
class MatchMakingPanelsTest : public testsupport::ScriptedMatchMakingFixture {
protected:
    // Cleared on the way in as well as on the way out, so a sheet loaded by an earlier test cannot
    // make sheetLoaded() true here.
    MatchMakingPanelsTest() { common::ResourceProvide::Clear(); }
    ~MatchMakingPanelsTest() override { common::ResourceProvide::Clear(); }

    static LookingForOpponentView& lookingView() { return viewOf<LookingForOpponentView>(); }
    static std::string spriteOf(const engine::Ref<engine::Image>& image) {
        return image->sprite() ? image->sprite()->name : "<none>";
    }
    static bool sheetLoaded() { return common::ResourceProvide::collection().contains("UI_Mainmenu"); }
};

TEST_F(MatchMakingPanelsTest, DisconnectionCountsDownToACancelledMatchWhoseCloseEndsTheChallenge) {
    challenge()->challengeId = "ch-9";
    // Set beforehand so that the check after the close button proves the flag was cleared, not
    // merely never set.
    matchInfo()->setIsPlaying(true);
    auto& view = matchMakingView();
    view.OnShow(true);

    // True means the connection is lost; the same call with false reports its return.
    view.connectionStatus(true, "Bob lost the connection");
    ASSERT_TRUE(shown("NetworkStatusPopup"));
    EXPECT_EQ(textOf("NetworkStatusText"), "Bob lost the connection");
    EXPECT_EQ(textOf("NetworkTimerText"), "10");
    // Three whole seconds of the countdown have passed by then, so 10 has become 7.
    advance(1.0 + 3.5);  // a second's pause, then 3.5 s of the countdown
    EXPECT_EQ(textOf("NetworkTimerText"), "7");
    EXPECT_FALSE(shown("MatchCancelledCloseButton"));
    // 11.5 s since the disconnection, past the one second of pause and the ten of countdown.
    advance(7);
    EXPECT_EQ(textOf("NetworkStatusText"), MatchMakingView::MatchCancelledText);
    ASSERT_TRUE(shown("MatchCancelledCloseButton"));

    press("MatchCancelledCloseButton");
    frames(1);
    ASSERT_EQ(sentCount("FinishMatch"), 1);
    const auto* finish = lastOf("FinishMatch");
    EXPECT_EQ(finish->attributes.getString("challengeId"), "ch-9");
    EXPECT_EQ(finish->attributes.getInt("turnCount"), 0);
    EXPECT_FALSE(shown("NetworkStatusPopup"));
    EXPECT_FALSE(active(view.m_matchmakingPopup.get()));
    EXPECT_FALSE(matchInfo()->IsPlaying());

    // A second disconnection: the close button holds one handler again, not two.
    view.connectionStatus(true, "Bob lost the connection again");
    // Pause and countdown take 11 s together, so 12 s reaches the cancelled state again.
    advance(12);
    press("MatchCancelledCloseButton");
    frames(1);
    // The count runs over the whole test: one from the first close and one from this. A handler
    // left over from the first round would make it three.
    EXPECT_EQ(sentCount("FinishMatch"), 2);
}

// The connection returns once before the countdown has begun and once while it runs, since a
// different wait has to be stopped in each case. Both cases use the same view, so the second also
// shows that the popup can start afresh.
TEST_F(MatchMakingPanelsTest, ReconnectionHidesThePopupAndStopsTheCountdownForGood) {
    struct Case {
        const char* name;
        double disconnectedFor;  // seconds before the connection returns
    };
    for (const Case c : {Case{"during the pause", 0.5}, Case{"during the countdown", 3.5}}) {
        SCOPED_TRACE(c.name);
        auto& view = matchMakingView();
        view.connectionStatus(true, "Bob lost the connection");
        advance(c.disconnectedFor);
        view.connectionStatus(false, "Bob is back");
        EXPECT_FALSE(shown("MatchCancelledCloseButton"));
        EXPECT_EQ(textOf("NetworkStatusText"), "Bob is back");
        EXPECT_TRUE(shown("NetworkStatusPopup")) << "it hides after a second";
        // Read back instead of written as a number, because the point reached depends on how long
        // the case was disconnected.
        const std::string timer = textOf("NetworkTimerText");
        advance(1.1);
        EXPECT_FALSE(shown("NetworkStatusPopup"));
        // Longer than pause and countdown together, so a timer still alive would have changed the
        // texts or shown the close button by now.
        advance(12);
        // Hidden objects are not found by name: read them through the view.
        EXPECT_EQ(view.m_timerText->text(), timer) << "the countdown does not run on";
        EXPECT_EQ(view.m_networkStatusText->text(), "Bob is back");
        EXPECT_FALSE(view.m_matchCancelledPoupCloseButton->gameObject().activeSelf());
    }
    EXPECT_EQ(sentCount("FinishMatch"), 0);
}

// Follows isopponentNotfound through its values: -1 before any request, 0 once the backend accepts
// the request, 1 when the challenge names an opponent.
TEST_F(MatchMakingPanelsTest, LookingViewHoldsTheSpriteSheetWhileShownAndTracksItsStates) {
    engine::GameObject& achievements = engine::GameObject::create("NearestAchievements");
    engine::GameObject& badge = engine::GameObject::create("NotificationBadge");
    auto& looking = lookingView();
    // Plain objects stand in for the main-menu ones. They are hooked up before the request because
    // the request is what hides them.
    looking.NearestAchievementsObj = &achievements;
    looking.notification = &badge;
    EXPECT_EQ(looking.isopponentNotfound, -1);
    EXPECT_FALSE(looking.isVsPanel);
    // Starts as true so that the request can be seen to reset it.
    matchInfo()->setIsMatchSummary(true);

    requestMatch();
    EXPECT_TRUE(sheetLoaded());
    EXPECT_FALSE(achievements.activeSelf());
    EXPECT_FALSE(badge.activeSelf());
    EXPECT_TRUE(matchInfo()->IsPlaying());
    EXPECT_FALSE(matchInfo()->isMatchSummary());

    transport->answerScript(transport->last().id, {{"Response", "success"}});
    frames(1);
    EXPECT_TRUE(looking.isVsPanel);
    EXPECT_EQ(looking.isopponentNotfound, 0);
    EXPECT_EQ(looking.lookingForText->text(), "Looking for Opponent");

    pushChallenge();
    EXPECT_EQ(looking.isopponentNotfound, 1);
    EXPECT_EQ(looking.opponentNameText->text(), "Bob");

    // Hides the view by signal, the route that also releases the sheet.
    module().injectionBinder().get<matchmaking::EnableLookingForViewSignal>()->dispatch(false);
    EXPECT_FALSE(sheetLoaded()) << "the sheet is released when the view hides";
    EXPECT_FALSE(active(looking.m_mainPanel.get()));
}

TEST_F(MatchMakingPanelsTest, VersusPanelShowsTheOpponentForThreeSecondsOrKeepsCampaignTeamNames) {
    struct Case {
        const char* name;
        std::string playerTeam, opponentTeam;
        std::string opponentShown, opponentAfter;
        bool popupAfter;
    };
    // With no team names, the pushed "Bob" shows, turns into a single space after three seconds
    // and the popup closes. With team names, "Tigers" takes the place of "Bob" and both name and
    // popup stay.
    const Case cases[] = {
        {"plain", "", "", "Bob", " ", false},
        {"campaign", "Lions", "Tigers", "Tigers", "Tigers", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto challengeInfo = get<gamemodels::IChallengeInfo>();
        challengeInfo->setPlayerName(c.playerTeam);
        challengeInfo->setOpponentName(c.opponentTeam);
        auto& looking = lookingView();

        requestMatch();
        // Team names are known before the backend answers, so they already show at this point and
        // the looking text is empty.
        if (!c.opponentTeam.empty()) {
            EXPECT_EQ(looking.playerNameText->text(), c.playerTeam);
            EXPECT_EQ(looking.opponentNameText->text(), c.opponentTeam);
            EXPECT_EQ(looking.lookingForText->text(), "");
        }
        transport->answerScript(transport->last().id, {{"Response", "success"}});
        frames(1);
        pushChallenge({{"target", 0}, {"OpponentProfilePic", "pic7"}, {"TimeInterval", 15}, {"autoDeployCount", 3}});
        EXPECT_EQ(looking.opponentNameText->text(), c.opponentShown);
        // The sprite name is "ProfilePics-" followed by the pushed picture name.
        EXPECT_EQ(spriteOf(looking.opponentIcon), "ProfilePics-pic7");
        // Just past the three seconds the versus panel is given.
        advance(3.1);
        EXPECT_EQ(looking.opponentNameText->text(), c.opponentAfter);
        EXPECT_EQ(active(matchMakingView().lookingForOpponentPopUp.get()), c.popupAfter);

        // Disabling the object is what restores the default icon. It is enabled again below
        // because the next case works on the same view.
        looking.gameObject().setActive(false);
        EXPECT_EQ(spriteOf(looking.opponentIcon), LookingForOpponentView::OpponentDefaultIcon)
            << "the built-in picture is back once the view is disabled";
        looking.gameObject().setActive(true);
    }
}

TEST_F(MatchMakingPanelsTest, BothBuiltInPicturesAreDrawnEachTimeTheViewShowsAfterTheSheetWasReleased) {
    // Four steps up from this source file (matchmaking, src, tests, then the project root) lead to
    // the folder holding assets. Real files are needed, since the test asks for textures and not
    // just sprite names.
    runtime.assets().setRoot(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() /
                             "assets");
    // Drops anything loaded before the root changed, so the pictures must come from the new one.
    common::ResourceProvide::Clear();
    auto& looking = lookingView();
    // A sprite can carry the right name and still have no texture, so comparing names would not
    // show that a picture is drawn.
    const auto drawn = [](const engine::Ref<engine::Image>& image) {
        return image->sprite() && image->sprite()->texture != nullptr;
    };
    requestMatch();
    // The first round checks the pictures after a request, the second after the sheet was released
    // and the view shown again.
    for (int shown = 1; shown <= 2; ++shown) {
        SCOPED_TRACE(shown);
        EXPECT_TRUE(drawn(looking.playerIcon)) << spriteOf(looking.playerIcon);
        EXPECT_TRUE(drawn(looking.opponentIcon)) << spriteOf(looking.opponentIcon);
        // Hiding releases the sheet; disabling then names the built-in picture without its image.
        module().injectionBinder().get<matchmaking::EnableLookingForViewSignal>()->dispatch(false);
        looking.gameObject().setActive(false);
        looking.gameObject().setActive(true);
        // Shows the view by signal alone, without a new match request, ready for the next round's
        // checks.
        module().injectionBinder().get<matchmaking::EnableLookingForViewSignal>()->dispatch(true);
    }
}

TEST_F(MatchMakingPanelsTest, TheCampaignVersusPopupClosesWhenTheMatchIsHandedOver) {
    auto challengeInfo = get<gamemodels::IChallengeInfo>();
    challengeInfo->setPlayerName("Lions");
    challengeInfo->setOpponentName("Tigers");
    requestMatch();
    transport->answerScript(transport->last().id, {{"Response", "success"}});
    frames(1);
    pushChallenge({{"target", 6}, {"OpponentProfilePic", "pic7"}, {"TimeInterval", 15}, {"autoDeployCount", 3}});
    // Past the moment when a plain match's popup would have closed, so the signal below is what
    // closes this one.
    advance(3.1);
    ASSERT_TRUE(active(matchMakingView().lookingForOpponentPopUp.get())) << "the team names stay";
    // Dispatched directly, so no hand request or answer is needed to reach the handover.
    module().injectionBinder().get<matchmaking::GetHandCardsResponseSignal>()->dispatch();
    EXPECT_FALSE(active(lookingView().m_mainPanel.get())) << "it must not stay over the match and the screens after it";
}

}  // namespace
