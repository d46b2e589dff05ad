/*
 * Drives a GamePlayWatchdog through an engine runtime in fixed half-second steps and checks at
 * which moment each of its hooks fires. The fixture wires the hooks to counters and stored values,
 * and the tests then alternate calls on the watchdog with `until`, which moves the shared clock
 * `now` forward. Deadlines are pinned from both sides: one check half a second before, one on the
 * deadline itself. Changes expected at once, such as the popup opening, are checked with no step
 * in between.
 */
#include "game/v2/GamePlayWatchdog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "game/v2/MatchInfo.h"
#include "log/Log.h"

namespace {

using namespace com::tarnwickgames::game::v2;

// A watchdog on a running engine; time moves in half seconds and every hook is counted.
class GamePlayWatchdogTest : public ::testing::Test {
protected:
    GamePlayWatchdogTest() {
        match->InitMatchInfo("ada", "bo", {"Bat_1"}, {"Bat_2"}, 1);
        GamePlayWatchdog::Hooks hooks;
        hooks.askForStart = [this] { ++asks; };
        hooks.showStartSeconds = [this](int s) { seconds.push_back(s); };
        hooks.giveUp = [this] {
            ++giveUps;
            giveUpAt = now;
        };
        hooks.requestCatchUp = [this] { ++catchUps; };
        hooks.showPopup = [this](bool shown, const std::string& text) {
            popupShown = shown;
            // The text is stored only while the popup is shown, so a closing call leaves the last
            // visible message in place.
            if (shown) popupText = text;
        };
        hooks.noResult = [this] { ++noResults; };
        // The hooks capture `this` and the component is kept as a plain pointer, so both rely on
        // the fixture staying alive for the whole test.
        watchdog = &engine::GameObject::create("GamePlay").addComponent<GamePlayWatchdog>(match, hooks,
                                                                                          GamePlayWatchdog::Settings{});
        // A zero-length step gives the engine one pass before the test body without using up any
        // time, so `now` still starts at 0.
        runtime.step(0.0f);
    }

    // Runs the engine until `seconds` after the start.
    void until(double seconds) {
        // The target is an absolute time, not a duration, and one already reached does nothing.
        // The 0.25 margin is half a step: for a target of 9.5 the loop steps at 9.0, since 9.25 is
        // below 9.5, and stops at 9.5.
        while (now + 0.25 < seconds) {
            runtime.step(0.5f);
            now += 0.5;
        }
    }

    engine::Runtime runtime;
    std::shared_ptr<MatchInfo> match = std::make_shared<MatchInfo>();
    GamePlayWatchdog* watchdog = nullptr;
    double now = 0.0, giveUpAt = -1.0;
    int asks = 0, giveUps = 0, catchUps = 0, noResults = 0;
    std::vector<int> seconds;
    bool popupShown = false;
    std::string popupText;
};

TEST_F(GamePlayWatchdogTest, NoStartAsksAgainAtTenSecondsGivesUpAtFifteenAndLetsThePlayerOutWithoutAResult) {
    logging::Capture log;
    watchdog->OpponentNotStartedChek();
    until(9.5);
    EXPECT_EQ(asks, 0);
    until(10.0);
    EXPECT_EQ(asks, 1);
    until(14.5);
    EXPECT_EQ(giveUps, 0);
    until(15.0);
    EXPECT_EQ(giveUps, 1);
    EXPECT_TRUE(match->isOpponentLeft());
    // The countdown shown to the player opens with 15, and -1 is the value sent once it is over.
    EXPECT_EQ(seconds.front(), 15);
    EXPECT_EQ(seconds.back(), -1);
    until(24.5);
    EXPECT_EQ(noResults, 0);
    // No result was reported after the give-up at 15, so the noResult hook is due ten seconds
    // later, at 25.
    until(25.0);
    EXPECT_EQ(noResults, 1);
    EXPECT_TRUE(log.contains("no result came"));
    // Running on to 40 shows that neither the repeated request nor the give-up happens a second
    // time.
    until(40.0);
    EXPECT_EQ(asks, 1);
    EXPECT_EQ(giveUps, 1);
}

TEST_F(GamePlayWatchdogTest, StartAtEightSecondsStopsTheWatchdog) {
    watchdog->OpponentNotStartedChek();
    until(8.0);
    watchdog->stopTimer();
    // The -1 arrives from within stopTimer, as no step has run since the call.
    EXPECT_EQ(seconds.back(), -1);
    until(30.0);
    EXPECT_EQ(asks, 0);
    EXPECT_EQ(giveUps, 0);
    EXPECT_EQ(seconds.back(), -1);
}

// The watchdog has its own slot: a disconnect during the wait cannot make it give up a started
// match, and a "connected" during the wait cannot stop it.
TEST_F(GamePlayWatchdogTest, ConnectionChangesDuringTheStartWaitLeaveTheWatchdogAlone) {
    watchdog->OpponentNotStartedChek();
    until(2.0);
    watchdog->connectionStatus(true, "Bo lost the connection");
    until(3.0);
    watchdog->connectionStatus(false, "Bo is back");
    // The 15 seconds still count from the first call at 0. A give-up caused by the disconnect at 2
    // would take 16 seconds and come at 18, so one at 15 can only belong to the start wait.
    until(15.0);
    EXPECT_EQ(giveUps, 1) << "a missing start still gives up";

}

TEST_F(GamePlayWatchdogTest, DisconnectDuringTheWaitThenStartDoesNotGiveUp) {
    watchdog->OpponentNotStartedChek();
    until(2.0);
    watchdog->connectionStatus(true, "Bo lost the connection");
    until(4.0);
    watchdog->stopTimer();
    watchdog->connectionStatus(false, "Bo is back");
    // Forty seconds go past both possible give-ups, the start deadline at 15 and the disconnect
    // deadline at 18.
    until(40.0);
    EXPECT_EQ(giveUps, 0);
}

TEST_F(GamePlayWatchdogTest, ReconnectWithinTheCountdownClosesThePopupASecondLater) {
    watchdog->stopTimer();
    watchdog->connectionStatus(true, "Bo lost the connection");
    EXPECT_TRUE(popupShown);
    EXPECT_EQ(popupText, "Bo lost the connection");
    EXPECT_TRUE(watchdog->opponentDisconnected());
    until(6.0);
    watchdog->connectionStatus(false, "Bo is back");
    EXPECT_EQ(popupText, "Bo is back");
    // The return at 6.0 changes the text at once but leaves the popup open for one more second, so
    // it is still visible at 6.5 and gone at 7.0.
    until(6.5);
    EXPECT_TRUE(popupShown);
    until(7.0);
    EXPECT_FALSE(popupShown);
    until(40.0);
    EXPECT_EQ(giveUps, 0);
    EXPECT_FALSE(match->isChallengeDone());
}

TEST_F(GamePlayWatchdogTest, OpponentWhoStaysAwayIsGivenUpAfterCountdownAndGrace) {
    watchdog->stopTimer();
    watchdog->connectionStatus(true, "Bo lost the connection");
    until(10.5);
    EXPECT_FALSE(match->isChallengeDone());
    // The challenge is marked done at 11, and five seconds of grace follow before the give-up at
    // 16.
    until(11.0);
    EXPECT_TRUE(match->isChallengeDone());
    until(15.5);
    EXPECT_EQ(giveUps, 0);
    until(16.0);
    EXPECT_EQ(giveUps, 1);
    EXPECT_TRUE(match->isOpponentLeft());
    // Reporting the result after the give-up keeps noResult silent; without it the hook would be
    // due at 26, ten seconds after 16.
    watchdog->resultArrived();
    until(40.0);
    EXPECT_EQ(giveUps, 1);
    EXPECT_EQ(noResults, 0);
}

TEST_F(GamePlayWatchdogTest, ReturnDuringTheGraceUndoesTheDoneMark) {
    watchdog->stopTimer();
    watchdog->connectionStatus(true, "Bo lost the connection");
    // 13 lies inside the grace, after the done mark at 11 and before the give-up at 16.
    until(13.0);
    ASSERT_TRUE(match->isChallengeDone());
    watchdog->connectionStatus(false, "Bo is back");
    EXPECT_FALSE(match->isChallengeDone());
    until(40.0);
    EXPECT_EQ(giveUps, 0);
}

TEST_F(GamePlayWatchdogTest, CatchUpOnlyWhileWaitingForTheOpponent) {
    struct Case {
        bool available, started, myTurn, challengeDone, inningsDone;
        int catchUps;
    };
    // The first row is the one combination that asks for a catch-up. Each later row flips a single
    // field of it, so a failing row points at the condition that was missed.
    const Case cases[] = {{true, true, false, false, false, 1}, {false, true, false, false, false, 0},
                          {true, false, false, false, false, 0}, {true, true, true, false, false, 0},
                          {true, true, false, true, false, 0},  {true, true, false, false, true, 0}};
    for (const auto& c : cases) {
        catchUps = 0;
        match->setIsThisMyTurn(c.myTurn);
        match->setIsChallengeDone(c.challengeDone);
        match->setIsInningsDone(c.inningsDone);
        watchdog->onBackendAvailable(c.available, c.started);
        EXPECT_EQ(catchUps, c.catchUps) << c.available << c.started << c.myTurn << c.challengeDone << c.inningsDone;
    }
}

}  // namespace
