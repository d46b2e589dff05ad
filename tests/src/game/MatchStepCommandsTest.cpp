/*
 * Runs two commands of the turn pipeline on parsed turn records and checks what each changes in a
 * real MatchInfo. The fixture opens innings 1 and binds the model in an injector, from which the
 * commands get it. UpdateMatchDataCommand turns the score card into a ball, while
 * UpdateMatchCardsCommand decides whether the record's new cards replace the hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/v2/MatchInfo.h"
#include "game/v2/UpdateMatchCardsCommand.h"
#include "game/v2/UpdateMatchDataCommand.h"
#include "ioc/Injector.h"
#include "log/Log.h"

namespace {

using namespace com::tarnwickgames::game::v2;

// Goes through the wire parser, so the commands see what a real message would give them. The score
// card is optional because its innings number decides where the ball goes; the result of 4 becomes
// the runs.
ChallengeTurnTakenData record(bool turnCompleted, bool inningsDone, bool withScoreCard) {
    nlohmann::json j{{"handCards", {"New_1", "New_2", "New_3"}}, {"nextCard", {"New_4"}}, {"playedCard", "Bat_1"},
                     {"turnCount", 2}, {"turnCompleted", turnCompleted}, {"inningsDone", inningsDone},
                     {"matchCompleted", false}, {"result", 4}};
    if (withScoreCard) {
        j["scoreCard"] = {{"ballsPlayed", 1}, {"inning", 1}, {"battingCard", "Bat_1"}, {"bowlingCard", "Bowl_1"}};
    }
    auto parsed = ChallengeTurnTakenData::fromJson(j);
    EXPECT_TRUE(parsed.has_value());
    return *parsed;
}

class MatchStepCommandsTest : public ::testing::Test {
protected:
    MatchStepCommandsTest() {
        match->InitMatchInfo("ada", "bo", {"Bat_1", "Bat_2", "Bat_3"}, {"Bat_4"}, 1);
        injector.bind<IMatchInfo>().toValue(match);
    }
    // Makes a new command per call, so nothing carries over except the model. Injection comes
    // first because execute works on the injected model.
    template <class C>
    void run(const ChallengeTurnTakenData& info) {
        auto command = std::make_shared<C>();
        command->inject(injector);
        command->execute(info);
    }
    std::shared_ptr<MatchInfo> match = std::make_shared<MatchInfo>();
    ioc::Injector injector;
};

TEST_F(MatchStepCommandsTest, MatchDataAddsTheBallOfTheScoreCardWhateverTheTurnFlagSays) {
    run<UpdateMatchDataCommand>(record(false, false, true));
    ASSERT_FALSE(match->GetInning(1)->overs.empty());
    const auto& over = match->GetInning(1)->overs.front();
    ASSERT_EQ(over.balls.size(), 1u);
    EXPECT_EQ(over.totalRuns, 4);

    logging::Capture log;
    run<UpdateMatchDataCommand>(record(true, false, false));
    EXPECT_TRUE(log.contains("without a score-card innings", logging::Level::Warning));
    EXPECT_EQ(match->GetInning(1)->overs.front().balls.size(), 1u) << "a record without a score card changes nothing";
}

TEST_F(MatchStepCommandsTest, MatchCardsReplaceTheHandOnlyAfterABallThatKeepsTheInningsGoing) {
    struct Case {
        bool turnCompleted, inningsDone, replaced;
    };
    for (const Case c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        // The cases share one model, and the first one replaces the hand. Without this reset,
        // "New_1" would still be in front in the later cases, which expect the old hand.
        match->GetInning(1)->HandCards = {"Bat_1", "Bat_2", "Bat_3"};
        run<UpdateMatchCardsCommand>(record(c.turnCompleted, c.inningsDone, true));
        EXPECT_EQ(match->GetInning(1)->HandCards.front() == "New_1", c.replaced)
            << c.turnCompleted << " " << c.inningsDone;
    }
}

}  // namespace
