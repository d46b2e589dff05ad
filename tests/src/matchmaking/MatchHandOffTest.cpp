// The hand-off from a started challenge to the game scene on the embedded backend: the hub never
// shows between the panels and the match, and a second request meanwhile starts nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MatchMakingFlowFixture.h"
#include "backend/Request.h"
#include "engine/SceneManager.h"
#include "log/Log.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"
#include "matchmaking/MatchMakingRequestObject.h"
#include "matchmaking/MatchMakingSignals.h"

namespace {

using namespace com::tarnwickgames;
using mainmenu::v2::CanvasType;

class MatchHandOffTest : public testsupport::MatchMakingFlowFixture {
protected:
    MatchHandOffTest() : MatchMakingFlowFixture(false) {
        call(backend::Request::registration("bo@example.com", "s3cret-pass", "Bo").with("gamecode", "Cricket").markDurable());
        const auto answer =
            call(backend::Request::authentication("bo@example.com", "s3cret-pass").with("gamecode", "Cricket").markDurable());
        signInAs(answer.userId().value_or(""), "Bo");
        openMainMenu();
        canvasListener = get<mainmenu::v2::UICanvasTypeSignal>()->scoped([this](const CanvasType& type, const bool& show) {
            if (type == CanvasType::MainMenu) hubShown = show;
        });
    }
    // Steps the engine until `done` holds, at most `seconds`, checking `each` after every frame.
    bool runUntil(const std::function<bool()>& done, double seconds, const std::function<void()>& each = {}) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) {
            runtime.step(1.f / 60.f);
            if (each) each();
        }
        return done();
    }
    int gameScenes() {
        int count = 0;
        for (int i = 0; i < runtime.scenes().sceneCount(); ++i) count += runtime.scenes().sceneAt(i).name() == "GamePlay";
        return count;
    }
    // The hub is hidden, or a matchmaking screen is up over it (the search, the toss, the choice);
    // the matchmaking backdrop alone is no screen: the hub counts as shown under it.
    bool hubCovered() {
        return !hubShown || active(object("LookingForOpponentPopUp")) || active(tossView().m_mainPanel.get()) ||
               active(batBowlView().m_mainPanel.get());
    }

    bool hubShown = true;
    ioc::ScopedListener canvasListener;
};

TEST_F(MatchHandOffTest, TheHubStaysCoveredFromTheChallengeToTheGameScene) {
    for (bool clickJob : {false, true}) {
        SCOPED_TRACE(clickJob ? "the job clicked" : "the job left to the countdown");
        hubShown = true;
        requestMatch();
        ASSERT_TRUE(runUntil([&] { return !challenge()->challengeId.empty(); }, 6));
        int uncovered = 0;
        const auto check = [&] {
            if (!hubCovered()) ++uncovered;
            if (clickJob && active(&batBowlView().m_batBtn->gameObject())) press("BatButton");
        };
        ASSERT_TRUE(runUntil([&] { return gamePlayLoaded(); }, 30, check));
        EXPECT_EQ(uncovered, 0) << "frames with the hub bare during the hand-off";
        EXPECT_FALSE(hubShown);
        // Back on the hub, as the match summary does it, before the next round.
        get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(CanvasType::MainMenu, true);
        runtime.scenes().unloadSceneAsync("GamePlay");
        frames(2);
        ASSERT_EQ(gameScenes(), 0);
        challenge()->challengeId.clear();
    }
}

TEST_F(MatchHandOffTest, ASecondRequestIsIgnoredAndLoggedWhileOneIsUnderWay) {
    struct Stage {
        const char* name;
        std::function<bool()> reached;
    };
    const std::vector<Stage> stages{
        {"waiting for an opponent", [] { return true; }},
        {"the job popup", [&] { return active(batBowlView().m_jobPanelPopup.get()); }},
        {"the match", [&] { return gamePlayLoaded(); }},
    };
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        requestMatch();
        ASSERT_TRUE(runUntil(stage.reached, 30));
        const std::string challengeId = challenge()->challengeId;
        logging::Capture log;
        requestMatch();
        EXPECT_TRUE(log.contains("ignored", logging::Level::Warning));
        ASSERT_TRUE(runUntil([&] { return gamePlayLoaded(); }, 30));
        frames(30);
        EXPECT_EQ(gameScenes(), 1);
        if (!challengeId.empty()) {
            EXPECT_EQ(challenge()->challengeId, challengeId);
        }
        // The match ends and the player is home again: a new request is taken.
        get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(CanvasType::MainMenu, true);
        runtime.scenes().unloadSceneAsync("GamePlay");
        frames(2);
        ASSERT_EQ(gameScenes(), 0);
        challenge()->challengeId.clear();
    }
}

// Play again asks for the next match in the frame that starts unloading the finished one: the request
// waits for the scene to go and then starts the same kind of match, without a second press.
TEST_F(MatchHandOffTest, PlayAgainStartsTheNextMatchOnceTheFinishedOneIsUnloaded) {
    requestMatch();
    ASSERT_TRUE(runUntil([&] { return gamePlayLoaded(); }, 30));
    const std::string finished = challenge()->challengeId;
    logging::Capture log;
    // The summary's play-again, in this order within one frame.
    runtime.scenes().unloadSceneAsync("GamePlay");
    get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(CanvasType::MainMenu, true);
    challenge()->Clear();
    get<matchmaking::OnShowMatchMakingSignal>()->dispatch(matchmaking::MatchMakingRequestObject{});
    ASSERT_TRUE(runUntil([&] { return !challenge()->challengeId.empty(); }, 10)) << "the held request was sent";
    EXPECT_FALSE(log.contains("ignored", logging::Level::Warning));
    EXPECT_NE(challenge()->challengeId, finished);
    ASSERT_TRUE(runUntil([&] { return gamePlayLoaded(); }, 30));
    EXPECT_EQ(gameScenes(), 1);
}

}  // namespace
