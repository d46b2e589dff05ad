/*
 * Executes FallBackCommand with one fall-back id per case and checks what it sends, logs and
 * changes in the match. The fixture binds a challenge, a mocked service and a match record into an
 * injector; the test sets the match flags, injects the command and executes it, in that order.
 * Only the finishMatch rows expect a request, and for those the test then answers the promise
 * itself to check how a failure is handled.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/IGamePlayService.h"
#include "game/v2/FallBackCommand.h"
#include "game/v2/MatchInfo.h"
#include "ioc/Injector.h"
#include "log/Log.h"
#include "matchmaking/IChallenge.h"

namespace {

using namespace com::tarnwickgames;
using game::v2::FallBackCommand;
using game::v2::MatchInfo;
using ::testing::_;

class MockGamePlayService : public game::IGamePlayService {
public:
    MOCK_METHOD(std::shared_ptr<common::LegacyServiceResponseSignal>, serviceResponseSignal, (), (const, override));
    MOCK_METHOD(void, setServiceResponseSignal, (std::shared_ptr<common::LegacyServiceResponseSignal>), (override));
    MOCK_METHOD(std::shared_ptr<common::LegacyServiceResponseSignal>, FinishMatchResponseSignal, (), (const, override));
    MOCK_METHOD(void, setFinishMatchResponseSignal, (std::shared_ptr<common::LegacyServiceResponseSignal>), (override));
    MOCK_METHOD(std::shared_ptr<game::ReadyForGameResponseSignal>, readyForGameResponseSignal, (), (const, override));
    MOCK_METHOD(void, setReadyForGameResponseSignal, (std::shared_ptr<game::ReadyForGameResponseSignal>), (override));
    MOCK_METHOD(std::shared_ptr<common::LegacyServiceResponseSignal>, CheckForGameResponeSignal, (), (const, override));
    MOCK_METHOD(void, setCheckForGameResponeSignal, (std::shared_ptr<common::LegacyServiceResponseSignal>), (override));
    MOCK_METHOD(common::LegacyPromise, PlayCard, (const std::string&, const std::string&, bool), (override));
    MOCK_METHOD(common::LegacyPromise, GetScoreCard, (const std::string&), (override));
    MOCK_METHOD(common::LegacyPromise, FinishMatch, (const std::string&, int), (override));
    MOCK_METHOD(common::LegacyPromise, GetLostTurnData, (const std::string&, int), (override));
    MOCK_METHOD(common::LegacyPromise, ReadyForGame, (const std::string&), (override));
    MOCK_METHOD(game::CompletionPromise, EmojiChat, (const std::string&, const std::string&), (override));
    MOCK_METHOD(game::CompletionPromise, CheckMatchStatus, (const std::string&), (override));
    MOCK_METHOD(common::LegacyPromise, MatchSummaryFriendRequest, (const std::string&), (override));
    MOCK_METHOD(common::LegacyPromise, GetListOfFriends, (), (override));
};

// One row: the id and match flags going in, then the request, warning and key-moment flag expected
// to come out.
struct FallBackCase {
    const char* name;
    std::string id;
    bool opponentLeft;
    bool campaign;
    std::optional<int> sentTurnCount;  // none: no request
    bool warned;
    bool noKeyMoment;
};

class FallBackCommandTest : public ::testing::TestWithParam<FallBackCase> {
protected:
    // The 5 completed turns set here are the number the opponent-left row expects to be sent.
    FallBackCommandTest() {
        challenge->challengeId = "ch-9";
        match->setTurnCompletedCount(5);
        injector.bind<matchmaking::IChallenge>().toValue(challenge);
        injector.bind<game::IGamePlayService>().toValue(service);
        injector.bind<game::v2::IMatchInfo>().toValue(match);
    }
    std::shared_ptr<matchmaking::Challenge> challenge = std::make_shared<matchmaking::Challenge>();
    // StrictMock fails the test on any call without an expectation, which is how the rows with no
    // sentTurnCount prove that nothing was requested.
    std::shared_ptr<MockGamePlayService> service = std::make_shared<::testing::StrictMock<MockGamePlayService>>();
    std::shared_ptr<MatchInfo> match = std::make_shared<MatchInfo>();
    ioc::Injector injector;
};

TEST_P(FallBackCommandTest, SendsTheGiveUpOnlyForFinishMatch) {
    const auto& c = GetParam();
    match->setIsOpponentLeft(c.opponentLeft);
    match->setIsCampaignMatch(c.campaign);
    // The command receives a copy of this promise, yet dispatching on the local one below reaches
    // it, so copies must go on sharing their listeners.
    common::LegacyPromise answer;
    // The expectation has to be in place before execute() makes the call. It also pins the
    // challenge id taken from the injected challenge.
    if (c.sentTurnCount) {
        EXPECT_CALL(*service, FinishMatch("ch-9", *c.sentTurnCount)).WillOnce(::testing::Return(answer));
    }
    // Stays alive until the end of the test, so it catches both the warning from execute() and the
    // message logged when the answer arrives.
    logging::Capture log;
    auto command = std::make_shared<FallBackCommand>();
    command->inject(injector);
    command->execute(c.id);

    EXPECT_EQ(log.contains("not known to the match", logging::Level::Warning), c.warned);
    EXPECT_EQ(match->isHavingNoKeyMoment(), c.noKeyMoment);
    EXPECT_FALSE(command->isResponseTaken);
    EXPECT_EQ(command->finishDataResponseSignal, nullptr);
    if (c.sentTurnCount) {
        // A failed answer is only logged.
        answer.dispatch(common::ServiceResponse{}, backend::Document());
        EXPECT_TRUE(log.mentions("giving the match up failed"));
    }
}

// finishMatch sends the completed turn count, 5, if the opponent left, and -2 if the player gives
// up. A campaign match sets the no-key-moment flag, but only on finishMatch: the tossSelection row
// is a campaign match too and leaves it false. Ids are case-sensitive, so "finishmatch" is unknown
// and draws the warning, as does an empty id.
INSTANTIATE_TEST_SUITE_P(
    Ids, FallBackCommandTest,
    ::testing::Values(FallBackCase{"OpponentLeftSendsAppliedTurns", "finishMatch", true, false, 5, false, false},
                      FallBackCase{"OwnGiveUpSendsMinusTwo", "finishMatch", false, false, -2, false, false},
                      FallBackCase{"CampaignHasNoKeyMoment", "finishMatch", false, true, -2, false, true},
                      FallBackCase{"TossSelection", "tossSelection", true, true, std::nullopt, false, false},
                      FallBackCase{"JobSelection", "jobSelection", true, false, std::nullopt, false, false},
                      FallBackCase{"GetJob", "getJob", false, false, std::nullopt, false, false},
                      FallBackCase{"PlayCard", "playCard", false, false, std::nullopt, false, false},
                      FallBackCase{"Unknown", "finishmatch", true, true, std::nullopt, true, false},
                      FallBackCase{"Empty", "", true, false, std::nullopt, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
