/*
 * Checks what a request for the player record does to the player models, the splash screens and
 * the login response. The tests dispatch the request signal, step frames and compare what the
 * listeners recorded. One group gets its answers from the embedded backend, the other from a
 * scripted transport that can send malformed records or fail the send. Success and failure alike
 * must leave no command running, and a failure must be reported as a failed login.
 */
#include "main/GetPlayerInfoCommand.h"

#include <gtest/gtest.h>

#include "RootFixture.h"
#include "async/IGameStateHandler.h"
#include "data/IPlayer.h"
#include "engine/Preferences.h"
#include "gamemodels/IPlayer.h"
#include "log/Log.h"

namespace {

using namespace com::tarnwickgames;
using gamemodels::States;

class PlayerRecordTest : public testsupport::RootFixture {
protected:
    explicit PlayerRecordTest(bool scripted = false) : RootFixture(scripted) {
        // The listener is declared after the vector it fills, so it is released first when the
        // fixture is destroyed.
        loginAnswers = get<login::LoginResponseSignal>()->scoped([this](const bool& ok) { answers.push_back(ok); });
    }
    void requestPlayerInfo() { get<main::GetPlayerInfoRequestSignal>()->dispatch(); }

    std::vector<bool> answers;
    ioc::ScopedListener loginAnswers;
};

TEST_F(PlayerRecordTest, SignInFillsBothModelsFromTheEmbeddedBackendAndOpensTheScenes) {
    signIn();
    // Drops the splashes shown during sign-in, so the exact list below holds only those of the
    // record request.
    splashes.clear();
    requestPlayerInfo();
    frames();

    auto live = get<data::IPlayer>();
    auto older = get<gamemodels::IPlayer>();
    EXPECT_FALSE(live->meta().playerId.empty());
    EXPECT_FALSE(live->GetActiveDeckBatCards().empty());
    EXPECT_FALSE(live->GetActiveDeckBowlCards().empty());
    EXPECT_FALSE(live->availableEmojis().empty());
    EXPECT_FALSE(older->TotalCards().empty());
    EXPECT_FALSE(older->ActiveDeckCards().empty());
    EXPECT_FALSE(older->AllCards().empty());

    EXPECT_EQ(answers, std::vector<bool>{true});
    // Order matters here: the spinner is shown and hidden again before the splash loader comes up
    // for the scenes.
    EXPECT_EQ(splashes, (std::vector<Splash>{{spalsh::SplashType::Spinner, true},
                                             {spalsh::SplashType::Spinner, false},
                                             {spalsh::SplashType::SplashLoader, true}}));
    // A count of zero shows that the command was released and isn't still waiting for an answer.
    EXPECT_EQ(root().commandBinder().runningCount(), 0u);
}

TEST_F(PlayerRecordTest, InGameStateTheRecordOnlyRefreshesTheModels) {
    signIn();
    // Set before the request. With the game running, a good record fills the model but sends no
    // login response and raises no splash loader.
    get<async::IGameStateHandler>()->SetState(States::GameState);
    splashes.clear();
    requestPlayerInfo();
    frames();
    EXPECT_FALSE(get<data::IPlayer>()->meta().playerId.empty());
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(splashes.size(), 2u);  // the spinner only
}

TEST_F(PlayerRecordTest, FailedAnswerReportsTheLoginAsFailedInEveryState) {
    // Not signed in: the embedded backend refuses the request.
    get<async::IGameStateHandler>()->SetState(States::GameState);
    requestPlayerInfo();
    frames();
    // In this same state a good record gives no login response at all, so the single false shows
    // that failure is reported regardless of state.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(splashes.back(), (Splash{spalsh::SplashType::Spinner, false}));
    EXPECT_TRUE(canvases.empty());  // no session-expiry check here
    EXPECT_EQ(root().commandBinder().runningCount(), 0u);
}

class ScriptedPlayerRecordTest : public PlayerRecordTest {
protected:
    // The flag makes the fixture use the scripted transport, where a request stays open until the
    // test answers it.
    ScriptedPlayerRecordTest() : PlayerRecordTest(true) {}
    void answerWith(const nlohmann::json& scriptData) {
        requestPlayerInfo();
        // One frame lets the request reach the transport, as its id is needed for the answer; the
        // frame after the answer lets the command handle it.
        frames(1);
        ASSERT_FALSE(transport->sent().empty());
        EXPECT_EQ(transport->last().eventKey, "GetPlayerInfo");
        EXPECT_EQ(transport->last().attributes.getString("gamecode"), "Cricket");
        transport->answerScript(transport->last().id, scriptData);
        frames(1);
    }
};

TEST_F(ScriptedPlayerRecordTest, MalformedRecordFailsTheCommandInsteadOfHanging) {
    // The three ways to be malformed: playerInfo is a text and not an object, playerInfo is
    // absent, and playerId is a number where a text is expected.
    const nlohmann::json records[] = {
        {{"playerInfo", "not a document"}},
        nlohmann::json::object(),
        {{"playerInfo", {{"playerId", 42}}}},
    };
    for (const auto& record : records) {
        logging::Capture log;
        // All records run against the same root, so answers are emptied each time and every record
        // must produce its own single false.
        answers.clear();
        answerWith(record);
        EXPECT_EQ(answers, std::vector<bool>{false}) << record.dump();
        EXPECT_EQ(splashes.back(), (Splash{spalsh::SplashType::Spinner, false}));
        EXPECT_EQ(root().commandBinder().runningCount(), 0u) << record.dump();
        EXPECT_FALSE(log.entries().empty());
    }
}

TEST_F(ScriptedPlayerRecordTest, SendThatThrowsIsAFailedLogin) {
    // No answer is scripted, because the failure comes out of the send itself; the command must
    // still report it and finish within one frame.
    transport->failNextSend();
    requestPlayerInfo();
    frames(1);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(root().commandBinder().runningCount(), 0u);
}

}  // namespace
