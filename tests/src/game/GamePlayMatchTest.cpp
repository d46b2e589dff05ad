// The live match screen against the embedded backend's bot: from the ready flag to the result.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BotMatchFixture.h"
#include "game/IGamePlayService.h"
#include "game/v2/GamePlayBootStrap.h"
#include "game/v2/GamePlayMediator.h"
#include "game/v2/GamePlaySignals.h"
#include "game/v2/IMatchInfo.h"
#include "hosting/Host.h"
#include "localbackend/LocalBackend.h"
#include "localbackend/Match.h"
#include "main/MainSignals.h"
#include "matchmaking/IChallenge.h"

namespace {

using namespace com::tarnwickgames;
using game::v2::IMatchInfo;

// Each test pairs with the bot first and builds the match screen afterwards, since the screen
// works on the challenge that pairing leaves in the root's records. Those records are read through
// get(), while the screen's own signals and service come from the injector of its module. The
// embedded backend runs on the same clock, so pushes and answers arrive as the test steps.
class GamePlayMatchTest : public testsupport::BotMatchFixture {
protected:
    // Counts frames of 0.1 s, not seconds: step(100) is ten seconds.
    void step(int count = 1) {
        for (int i = 0; i < count; ++i) runtime.step(0.1f);
    }

    void pairWithBot() { BotMatchFixture::pairWithBot(0.1f, false); }

};

TEST_F(GamePlayMatchTest, WholeMatchAgainstTheBotEndsWithScoresMatchingTheBackend) {
    pairWithBot();
    auto match = get<IMatchInfo>();
    auto challenge = get<matchmaking::IChallenge>();
    const std::string challengeId = challenge->challengeId;

    engine::GameObject& module = game::v2::buildGamePlayModule(nullptr);
    auto* bootstrap = module.getComponent<game::v2::GamePlayBootStrap>();
    ASSERT_NE(bootstrap->context(), nullptr);
    ioc::Injector& in = bootstrap->context()->injectionBinder();
    auto service = in.get<game::IGamePlayService>();

    int handDeals = 0;
    std::optional<game::v2::MatchSummaryData> result;
    // The returned handle must be kept for as long as the test listens; dropping it would end the
    // subscription.
    auto deals = in.get<game::v2::InitHandCardsSignal>()->scoped([&] { ++handDeals; });
    auto ends = in.get<game::v2::MatchCompletedSignal>()->scoped(
        [&](const game::v2::MatchSummaryData& data) { result = data; });

    step(5);
    EXPECT_EQ(handDeals, 1) << "StartMatch deals the hand";
    // The bowler plays first, so the first turn is the player's exactly when the player bowls. The
    // pairing decides who that is, and the test must work both ways.
    EXPECT_EQ(match->isThisMyTurn(), bowler == me);

    int playedAt = -1;
    bool breakTaken = false;
    // At most 3000 frames, or 300 s of match time, so a stalled match ends at the assertion below
    // and does not hang the run.
    for (int i = 0; i < 3000 && !result; ++i) {
        step();
        // The innings can stay marked as done for several frames, so `breakTaken` limits the
        // next-innings signal to one dispatch. That signal leads to the second hand deal counted
        // below.
        if (match->isInningsDone() && !match->isChallengeDone() && !breakTaken) {
            breakTaken = true;  // the scorecard's innings break
            in.get<game::v2::NextInningStartSignal>()->dispatch();
        }
        const auto innings = match->GetCurrentInning();
        // The completed-turn count changes only when the turn comes back from the backend.
        // Comparing it with `playedAt` stops the loop from sending another card in the frames
        // between; starting at -1 lets count 0 through.
        if (match->isThisMyTurn() && !match->isInningsDone() && playedAt != match->turnCompletedCount() && innings &&
            !innings->HandCards.empty()) {
            playedAt = match->turnCompletedCount();
            service->PlayCard(innings->HandCards.front(), challengeId, false);
        }
    }
    ASSERT_TRUE(result) << "no result reached the match screen";
    EXPECT_TRUE(breakTaken);
    EXPECT_EQ(handDeals, 2);

    // The client's scores, built only from the turn records, equal the backend's innings totals.
    const auto& innings = runtime.service<hosting::Host>().localBackend()->state()["challenges"][challengeId]["match"]
                                                                                ["innings"];
    ASSERT_EQ(innings.size(), 2u);
    // Two innings have one batter each, so an id that did not bat in the first must have batted in
    // the second.
    const auto backendScore = [&](const std::string& id) {
        return innings[0]["batter"] == id ? innings[0]["total"].get<int>() : innings[1]["total"].get<int>();
    };
    // Despite its name the method takes a player id, so it is asked for both sides.
    EXPECT_EQ(match->GetMyScore(me), backendScore(me));
    EXPECT_EQ(match->GetMyScore(challenge->opponentId), backendScore(challenge->opponentId));
    EXPECT_EQ(result->playerSummary.score, backendScore(me));
    EXPECT_EQ(result->opponentSummary.score, backendScore(challenge->opponentId));
    EXPECT_EQ(result->opponentSummary.name, challenge->opponentName);
    const int mine = backendScore(me), theirs = backendScore(challenge->opponentId);
    // Who wins depends on the cards played, so the expected winner is worked out from the
    // backend's totals and covers a draw too.
    const auto expected = mine > theirs   ? game::v2::Winner::You
                          : mine < theirs ? game::v2::Winner::Opponent
                                          : game::v2::Winner::Draw;
    EXPECT_EQ(match->winner(), expected);
    EXPECT_TRUE(match->isChallengeDone());
    EXPECT_GT(result->gold, 0);
}

// The bot drops out on its turn: popup, 1 s, the 10 s countdown marks the match done, the 5 s grace
// gives it up with the applied turn count, and the backend's won push ends the match.
TEST_F(GamePlayMatchTest, OpponentWhoDropsOutIsGivenUpAndTheMatchIsWon) {
    pairWithBot();
    auto match = get<IMatchInfo>();
    auto challenge = get<matchmaking::IChallenge>();
    engine::GameObject& module = game::v2::buildGamePlayModule(nullptr);
    ioc::Injector& in = module.getComponent<game::v2::GamePlayBootStrap>()->context()->injectionBinder();
    auto service = in.get<game::IGamePlayService>();
    std::optional<game::v2::MatchSummaryData> result;
    auto ends = in.get<game::v2::MatchCompletedSignal>()->scoped(
        [&](const game::v2::MatchSummaryData& data) { result = data; });
    step(5);
    // The bot must be the one to move when it drops out. If the player has the first turn, a card
    // is played to pass the turn on.
    if (match->isThisMyTurn()) {
        service->PlayCard(match->GetCurrentInning()->HandCards.front(), challenge->challengeId, false);
        step(3);
    }
    ASSERT_FALSE(match->isThisMyTurn());
    auto* server = runtime.service<hosting::Host>().localBackend();
    ASSERT_TRUE(localbackend::setBotBehaviour(*server, challenge->challengeId, localbackend::BotBehaviour::DropsOut));
    step(1);
    EXPECT_TRUE(challenge->opponentDisconnected);
    auto* popup = module.findChild("GamePlayCanvas/GamePlayView/NetworkStatusPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->activeSelf());
    // Taken before the give-up, so the last check can show that the backend ends with the turn
    // count the client had applied.
    const int applied = match->turnCompletedCount();

    // About 10.1 s after the drop-out, still short of 1 s plus the ten-second countdown. The next
    // step reaches 12.1 s, where the match is marked done but has no result, and the last reaches
    // 18.1 s, past the five seconds of grace.
    step(100);  // 10 s: still within 1 s + countdown
    EXPECT_FALSE(match->isChallengeDone());
    step(20);   // 12 s
    EXPECT_TRUE(match->isChallengeDone());
    EXPECT_FALSE(result);
    step(60);   // 18 s: the grace is over, the give-up answered
    ASSERT_TRUE(result);
    EXPECT_TRUE(match->isOpponentLeft());
    EXPECT_EQ(match->winner(), game::v2::Winner::You);
    EXPECT_TRUE(match->isMatchInterrupted());
    EXPECT_EQ(server->state()["challenges"][challenge->challengeId]["turnCount"], applied);
}

TEST_F(GamePlayMatchTest, ForeignScriptMessagesAndResultsLeaveTheMatchAlone) {
    pairWithBot();
    auto match = get<IMatchInfo>();
    auto challenge = get<matchmaking::IChallenge>();
    engine::GameObject& module = game::v2::buildGamePlayModule(nullptr);
    ioc::Injector& in = module.getComponent<game::v2::GamePlayBootStrap>()->context()->injectionBinder();
    std::vector<std::string> emojis;
    int results = 0;
    auto chat = in.get<game::v2::GetOpponentEmojiSignal>()->scoped([&](const std::string& e) { emojis.push_back(e); });
    auto ends = in.get<game::v2::MatchCompletedSignal>()->scoped([&](const game::v2::MatchSummaryData&) { ++results; });
    step(5);

    auto* server = runtime.service<hosting::Host>().localBackend();
    // Takes the fields by value and adds the id, so the foreign and the own chat message differ in
    // nothing but the challenge.
    const auto data = [](const std::string& id, nlohmann::json fields) {
        fields["challengeId"] = id;
        return fields;
    };
    server->push(me, backend::PushKind::ScriptMessage,
                 {{"extCode", "OpponentConnection"},
                  {"data", data("challenge-other", {{"type", "disconnected"}, {"description", "gone"}})}});
    server->push(me, backend::PushKind::ScriptMessage,
                 {{"extCode", "JobSelectionMessage"},
                  {"data", data("challenge-other", {{"chatMessage", true}, {"textName", "Wave"}})}});
    // Nine runs would appear in winlossRuns() if this result were taken; it must stay 0.
    server->push(me, backend::PushKind::ChallengeWon,
                 {{"challenge", {{"challengeId", "challenge-other"}}}, {"scriptData", {{"WONBYRUNS", 9}}}});
    step(2);
    EXPECT_FALSE(challenge->opponentDisconnected);
    EXPECT_TRUE(emojis.empty());
    EXPECT_EQ(results, 0);
    EXPECT_EQ(match->winlossRuns(), 0);

    // The same message with the right id gets through. This shows that the earlier silence was due
    // to the id, and not to a listener that never worked.
    server->push(me, backend::PushKind::ScriptMessage,
                 {{"extCode", "JobSelectionMessage"},
                  {"data", data(challenge->challengeId, {{"chatMessage", true}, {"textName", "Wave"}})}});
    step(2);
    EXPECT_EQ(emojis, std::vector<std::string>{"Wave"});
}

// Play again clears the model and the challenge while the screen still stands; hand-off values
// stay, and the screen's later removal clears once more without harm.
TEST_F(GamePlayMatchTest, PlayAgainClearsTheMatchAndTheChallengeButKeepsTheHandOff) {
    pairWithBot();
    auto match = get<IMatchInfo>();
    auto challenge = get<matchmaking::IChallenge>();
    // Set before the screen is built, as the main menu would hand it over, and expected to survive
    // the clearing.
    match->setIsNetPracticeClicked(true);
    engine::GameObject& module = game::v2::buildGamePlayModule(nullptr);
    step(5);
    // Makes sure there is a running innings and a challenge to clear; otherwise the empty values
    // below would prove nothing.
    ASSERT_EQ(match->currentInningId(), 1);
    ASSERT_FALSE(challenge->challengeId.empty());

    // Dispatched on the root's signal. The checks follow without a step, so the clearing must
    // finish within the dispatch itself.
    get<main::OnReplayGameSignal>()->dispatch();
    EXPECT_EQ(match->currentInningId(), 0);
    EXPECT_EQ(match->GetCurrentInning(), nullptr);
    EXPECT_EQ(match->turnCompletedCount(), 0);
    EXPECT_TRUE(challenge->challengeId.empty());
    EXPECT_TRUE(challenge->playerId.empty());
    EXPECT_TRUE(match->IsNetPracticeClicked()) << "the hand-off value belongs to the main menu";

    module.destroy();
    // Lets frames run after the removal, so that the second clearing has happened before the
    // values are read again.
    step(2);
    EXPECT_EQ(match->currentInningId(), 0);
    EXPECT_TRUE(challenge->challengeId.empty());
}

}  // namespace
