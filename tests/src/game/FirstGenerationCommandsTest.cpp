// The root fallback command and the turn write of the first-generation match screen.
#include <gtest/gtest.h>

#include "RootFixture.h"
#include "game/GamePlayCommands.h"
#include "game/GamePlaySignals.h"
#include "gamemodels/IChallengeInfo.h"
#include "gamemodels/IMatchData.h"
#include "gamemodels/MatchData.h"
#include "gamemodels/Player.h"
#include "log/Log.h"
#include "main/MainSignals.h"

namespace {

using namespace com::tarnwickgames;

// Runs the real root over a recorded transport. Tests raise a fallback id through the signal, then
// look at the requests sent, at the play requests counted and at the answers passed on to the
// screen.
class FirstGenerationFallBackTest : public testsupport::RootFixture {
protected:
    // The challenge id is set here because a give-up request is only sent for a named challenge.
    // The two listeners stand in for the match screen.
    FirstGenerationFallBackTest() : RootFixture(true) {
        get<gamemodels::IChallengeInfo>()->setChallengeId("c1");
        get<gamemodels::IMatchData>()->InitializeMatchData({}, {}, "me", "bot", 6, 1, "");
        randomPlays = get<game::PlayRandomCardSignal>()->scoped([this] { ++playRequests; });
        shown = get<game::FinishDataResponseSignal>()->scoped([this](const backend::Document& d) { answers.push_back(d); });
    }
    // Picks the give-ups out of everything sent. The requests are copied, so the result stays
    // usable after clearSent.
    std::vector<backend::Request> finishes() const {
        std::vector<backend::Request> out;
        for (const auto& r : transport->sent()) {
            if (r.eventKey == "FinishMatch") out.push_back(r);
        }
        return out;
    }

    int playRequests = 0;
    std::vector<backend::Document> answers;
    // Declared last and so destroyed first: the listeners write to the counters above and must not
    // outlive them.
    ioc::ScopedListener randomPlays, shown;
};

// Only two ids do anything. playCard asks the screen for a card and sends nothing; finishMatch
// sends a request whose turnCount is the number of marked turns, for example 5. After two
// automatic plays it sends -2 instead, whatever has been marked. The selection ids and an unknown
// id send nothing.
TEST_F(FirstGenerationFallBackTest, EachFallBackIdHasItsAction) {
    struct Case {
        const char* id;
        int markedTurns, autoPlays;
        int playRequests;
        std::optional<int> finishTurnCount;  // none: nothing sent
    };
    const std::vector<Case> cases{
        {"tossSelection", 0, 0, 0, std::nullopt},
        {"jobSelection", 0, 0, 0, std::nullopt},
        {"getJob", 0, 0, 0, std::nullopt},
        {"playCard", 3, 0, 1, std::nullopt},
        {"finishMatch", 5, 1, 0, 5},
        {"finishMatch", 5, 2, 0, -2},
        {"somethingElse", 2, 0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.autoPlays));
        auto match = get<gamemodels::IMatchData>();
        // The match record is shared by the rows, so the innings is set up anew before turns 1 to
        // markedTurns are marked.
        match->SetupInnings();
        for (int n = 1; n <= c.markedTurns; ++n) match->UpdateTurnCheck(n);
        match->setAutoCardDeployCount(c.autoPlays);
        playRequests = 0;
        // Cleared after the setup and just before the dispatch, so what is found below comes from
        // this fallback alone.
        transport->clearSent();
        get<main::FallBackReadyToDispatchSignal>()->dispatch(c.id);
        frames();
        EXPECT_EQ(playRequests, c.playRequests);
        if (c.finishTurnCount) {
            ASSERT_EQ(finishes().size(), 1u);
            EXPECT_EQ(finishes()[0].attributes.getString("challengeId"), "c1");
            EXPECT_EQ(finishes()[0].attributes.getInt("turnCount"), *c.finishTurnCount);
            EXPECT_EQ(finishes()[0].attributes.getString("gameCode"), "Cricket");
        } else {
            // Looks at all requests and not just at finishes(), so an unexpected request of
            // another kind fails the row too.
            EXPECT_TRUE(transport->sent().empty());
        }
    }
}

// The answer reaches the screen only when it succeeds and carries showMessage as true. A missing
// flag counts as false.
TEST_F(FirstGenerationFallBackTest, OnlyAGiveUpAnswerThatAsksToBeShownReachesTheScreen) {
    struct Case {
        const char* what;
        bool fails;
        nlohmann::json answer;
        bool reaches;
    };
    const std::vector<Case> cases{
        {"shown", false, {{"showMessage", true}, {"matchInterrupted", true}}, true},
        {"not asked to be shown", false, {{"showMessage", false}}, false},
        {"without the flag", false, nlohmann::json::object(), false},
        {"a failure", true, {{"showMessage", true}}, false},
    };
    for (const Case& c : cases) {
        answers.clear();
        transport->clearSent();
        get<main::FallBackReadyToDispatchSignal>()->dispatch("finishMatch");
        // The request has to be out before it can be answered, because the answer is matched by
        // the request's id.
        frames(1);
        ASSERT_EQ(finishes().size(), 1u) << c.what;
        // A failing row sends a fixed error and does not use its answer value.
        if (c.fails) transport->answerError(finishes()[0].id, {{"challengeId", "UNKNOWN"}});
        else transport->answerScript(finishes()[0].id, c.answer);
        frames();
        EXPECT_EQ(answers.size(), c.reaches ? 1u : 0u) << c.what;
        // The command must end on each of these paths, including a failure and an answer that is
        // not shown. One that stayed behind would still be counted as running here.
        EXPECT_EQ(root().commandBinder().runningCount(), 0u) << c.what;
    }
}

TEST_F(FirstGenerationFallBackTest, TheLiveScreensGiveUpSendsNoFirstGenerationRequest) {
    // Replaces the c1 set by the fixture; the empty id is what stops the request.
    get<gamemodels::IChallengeInfo>()->setChallengeId("");
    get<main::FallBackReadyToDispatchSignal>()->dispatch("finishMatch");
    frames();
    EXPECT_TRUE(finishes().empty()) << "the older record names no challenge";
}

// The hand grows from A, B to A, B, D on the first dispatch and stays so on the second. The last
// part gives the record an empty next-card list, where there is no first card to read.
TEST_F(FirstGenerationFallBackTest, TheRootMovesTheFirstNextCardIntoTheHandOnce) {
    auto match = get<gamemodels::IMatchData>();
    auto a = std::make_shared<gamemodels::Card>(), b = std::make_shared<gamemodels::Card>(),
         d = std::make_shared<gamemodels::Card>();
    a->Name = "A";
    b->Name = "B";
    d->Name = "D";
    match->InitializeMatchData({a, b}, {d}, "me", "bot", 6, 1, "");
    auto names = [&] {
        std::vector<std::string> out;
        for (const auto& card : match->CardsInHand()) out.push_back(card->Name);
        return out;
    };
    // An empty MatchInfo is enough, because the moved card comes from the match record and not
    // from the signal's value.
    get<main::UpdateMatchDataSignal>()->dispatch(gamemodels::MatchInfo{});
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "D"}));
    get<main::UpdateMatchDataSignal>()->dispatch(gamemodels::MatchInfo{});
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "D"})) << "a card in the hand is not added again";
    match->InitializeMatchData({a}, {}, "me", "bot", 6, 1, "");
    get<main::UpdateMatchDataSignal>()->dispatch(gamemodels::MatchInfo{});
    EXPECT_EQ(names(), std::vector<std::string>{"A"}) << "no next card: nothing moves";
}

// Calls apply directly, without a root. A ball counts as completed when the turn says so, when the
// innings ends or when the match was interrupted, and then one score is added. If matchCompleted
// is absent, the record keeps its earlier state even though the turn is complete.
TEST(FirstGenerationTurnWriteTest, ATurnUpdatesTheMatchRecord) {
    struct Case {
        const char* what;
        bool interrupted;
        std::optional<bool> turnCompleted, inningsDone, matchCompleted;
        bool recordCompleted, recordInningsDone, recordChallengeDone;
        std::size_t balls;
    };
    const std::vector<Case> cases{
        {"a first play", false, false, false, false, false, false, false, 0},
        {"a completed ball", false, true, false, false, true, false, false, 1},
        {"an innings end is a completed ball", false, false, true, false, true, true, false, 1},
        {"an interrupted match ends innings and challenge", true, false, false, false, true, true, true, 1},
        {"a turn without the match flag leaves the record", false, true, false, std::nullopt, false, false, false, 0},
    };
    for (const Case& c : cases) {
        gamemodels::Player player;
        gamemodels::CardList cards;
        for (const char* name : {"A", "B", "C", "D", "G"}) {
            auto card = std::make_shared<gamemodels::Card>();
            card->Name = name;
            cards.push_back(card);
        }
        // The turn carries only card names, so the player's collection must hold the cards that
        // those names refer to.
        player.InitializeCards(cards);
        gamemodels::MatchData match;
        match.InitializeMatchData({cards[0], cards[1], cards[2]}, {cards[3]}, "me", "bot", 6, 1, "");
        // The interruption is read from the record and not from the turn, so it has to be set
        // before apply.
        match.setIsMatchInterrupted(c.interrupted);
        gamemodels::TurnData turn;
        turn.handCards = {"B", "C", "D"};
        turn.nextCard = {"G"};
        turn.playedCard = "A";
        turn.turnCompleted = c.turnCompleted;
        turn.inningsDone = c.inningsDone;
        turn.matchCompleted = c.matchCompleted;
        turn.ballsPlayed = 1;
        turn.inning = 1;
        turn.result = 4;
        turn.runs = 4;
        game::UpdateMatchDataCommand::apply(turn, match, player);
        // The record's flags may be unset, and unset is treated as false.
        EXPECT_EQ(match.IsTurnCompleted().value_or(false), c.recordCompleted) << c.what;
        EXPECT_EQ(match.IsInningsDone().value_or(false), c.recordInningsDone) << c.what;
        EXPECT_EQ(match.IsChallengeDone(), c.recordChallengeDone) << c.what;
        EXPECT_EQ(match.Innings().firstInningsScore.size(), c.balls) << c.what;
        // Tests whether the flag is present, not whether it is true: the first four rows pass
        // false and still enter.
        if (c.matchCompleted) {
            ASSERT_EQ(match.CardsInHand().size(), 3u) << c.what;
            // The hand goes from A, B, C to B, C, D, so index 2 tells the new hand from the old
            // one. This holds for a first play as well, before the ball is complete.
            EXPECT_EQ(match.CardsInHand()[2]->Name, "D") << c.what;
            EXPECT_EQ(match.PlayedCard(), "A") << c.what;
            // The turn always carries 4 runs, but they are shown as the current ball's only once
            // that ball is complete.
            EXPECT_EQ(match.ScoreBoard().currentBallRuns, c.balls ? std::optional<int>(4) : std::nullopt) << c.what;
        }
    }
}

}  // namespace
