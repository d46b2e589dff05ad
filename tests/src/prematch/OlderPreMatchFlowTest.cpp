// The older pre-match commands against a recording matchmaking service: the request each sends, and
// what each answer raises.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/Document.h"
#include "fallback/FallBackSignals.h"
#include "gamemodels/ChallengeInfo.h"
#include "gamemodels/MatchData.h"
#include "gamemodels/Player.h"
#include "ioc/Context.h"
#include "matchmaking/DeckText.h"
#include "matchmaking/IChallenge.h"
#include "matchmaking/IMatchMakingService.h"
#include "matchmaking/MatchMakingSignals.h"
#include "matchmaking/OlderPreMatchBindings.h"
#include "matchmaking/OlderPreMatchSignals.h"
#include "spalsh/EnableSplashSignal.h"

namespace {

using namespace com::tarnwickgames;
using namespace com::tarnwickgames::matchmaking;

// Records every request; the test answers the last one.
class RecordingService : public IMatchMakingService {
public:
    // A stored request keeps the arguments in the order they are passed on, so the tests compare
    // them by position. The promise is kept with it because the code that made the request listens
    // on the returned copy, while answer dispatches the stored one.
    struct Call {
        std::string event;
        std::vector<std::string> args;
        common::LegacyPromise promise;
    };
    std::vector<Call> calls;

    // The three signals are one and the same object, and this class never dispatches it. The tests
    // deliver their answers through the promise of a call instead.
    common::LegacyServiceResponseSignal& serviceResponseSignal() override { return signal_; }
    common::LegacyServiceResponseSignal& matchmakingResponseSignal() override { return signal_; }
    common::LegacyServiceResponseSignal& getHandCardsServiceResponseSignal() override { return signal_; }
    common::LegacyPromise StartMatchMaking(const std::string& id, const std::string& type) override {
        return record("StartMultiplayerMatch", {id, type});
    }
    common::LegacyPromise TossChoose(const std::string& choice, const std::string& id) override {
        return record("TossChooseSide", {choice, id});
    }
    common::LegacyPromise SelectJob(const std::string& job, const std::string& id) override {
        return record("SelectJob", {job, id});
    }
    common::LegacyPromise GetHandCards(const std::string& id) override { return record("GetHandCards", {id}); }
    common::LegacyPromise SetDeck(const std::string& id, const std::string& deck) override {
        return record("SetDeck", {id, deck});
    }
    common::LegacyPromise GetJob(const std::string& id) override { return record("GetJob", {id}); }
    common::LegacyPromise GetOpponentOption(const std::string& id) override {
        return record("SelectOpponentToss", {id});
    }
    // The turn count becomes text so that it fits the same argument list as the ids; zero turns
    // are recorded as "0".
    common::LegacyPromise FinishMatch(const std::string& id, int turns) override {
        return record("FinishMatch", {id, std::to_string(turns)});
    }

    // The answer goes to the most recent request, so a test must answer a call before the flow
    // sends the next one. With no call recorded the assertion returns from this function and fails
    // the test, which keeps back() from being called on an empty vector.
    void answer(const nlohmann::json& scriptData, bool success = true) {
        ASSERT_FALSE(calls.empty());
        calls.back().promise.dispatch(
            common::ServiceResponse{success ? common::EnumServiceResponse::SUCCESS : common::EnumServiceResponse::FAILURE, ""},
            backend::Document(scriptData));
    }

private:
    // The empty braces give the call a promise of its own, so an answer to one request does not
    // reach whoever waits on another.
    common::LegacyPromise record(std::string event, std::vector<std::string> args) {
        calls.push_back({std::move(event), std::move(args), {}});
        return calls.back().promise;
    }
    common::LegacyServiceResponseSignal signal_;
};

class PreMatchContext : public ioc::Context {
public:
    // The context keeps these three objects as members and also binds them as values, so a test
    // reads and changes the very instances that are injected into the flow.
    std::shared_ptr<RecordingService> service = std::make_shared<RecordingService>();
    std::shared_ptr<gamemodels::Player> player = std::make_shared<gamemodels::Player>();
    std::shared_ptr<gamemodels::MatchData> matchData = std::make_shared<gamemodels::MatchData>();

protected:
    void mapBindings() override {
        ioc::Injector& in = injectionBinder();
        in.bind<IMatchMakingService>().toValue(service);
        in.bind<gamemodels::IPlayer>().toValue(player);
        in.bind<gamemodels::IMatchData>().toValue(matchData);
        // Two different ids are bound, so the recorded arguments tell which object a request took
        // its id from. GetJob, GetHandCards and FinishMatch send "ch-1" from here, while SetDeck
        // and SelectOpponentToss send "info-7" from the challenge info below.
        auto challenge = std::make_shared<Challenge>();
        challenge->challengeId = "ch-1";
        in.bind<IChallenge>().toValue(challenge);
        auto info = std::make_shared<gamemodels::ChallengeInfo>();
        info->setChallengeId("info-7");
        in.bind<gamemodels::IChallengeInfo>().toValue(info);
        // The fixture listens on the instance it gets from the injector. Without a singleton
        // binding it could hold another signal than the one the flow dispatches, and the journal
        // would stay empty.
        in.bind<fallback::FallBackSignal>().toSingleton();
        in.bind<spalsh::EnableSplashSignal>().toSingleton();
        bindOlderPreMatchFlow(*this);
    }
};

// The name and the type are set here and the other fields keep their defaults. The tests identify
// a card by its name.
gamemodels::CardPtr card(std::string name, common::CardType type) {
    auto c = std::make_shared<gamemodels::Card>();
    c->Name = std::move(name);
    c->CardType = type;
    return c;
}

class OlderPreMatchFlowTest : public ::testing::Test {
protected:
    OlderPreMatchFlowTest() {
        // The hand answers below name cards out of this collection, so a new card name in an
        // answer should be added here too.
        context->player->TotalCards() = gamemodels::CardList({card("bat1", common::CardType::BATTING), card("bowl1", common::CardType::BOWLING),
                                             card("bat2", common::CardType::BATTING)});
        // The three listeners write into one list, which lets a test check the order across
        // signals as well as the number of dispatches. A prefix tells a fallback reason from a job
        // with the same text.
        fallBacks = get<fallback::FallBackSignal>()->scoped([this](const std::string& r) { journal.push_back("fallBack:" + r); });
        jobs = get<GetJobResponseSignal>()->scoped([this](const std::string& j) { journal.push_back("job:" + j); });
        hands = get<GetHandCardsResponseSignal>()->scoped([this] { journal.push_back("hand"); });
    }
    template <class T>
    std::shared_ptr<T> get() {
        return context->injectionBinder().get<T>();
    }
    RecordingService& service() { return *context->service; }

    std::shared_ptr<PreMatchContext> context = ioc::makeContext<PreMatchContext>();
    std::vector<std::string> journal;
    // Members are destroyed in reverse order, so the listeners go before the journal they write to
    // and the context they came from. Keep them declared last.
    ioc::ScopedListener fallBacks, jobs, hands;
};

// The all-rounder "x" ends up in neither list, and "a" stays ahead of "c" although other cards
// stand between them. A deck without bowlers still gets a "Bowler" key with an empty array. The
// text is parsed before the comparison, so spacing and key order do not matter.
TEST_F(OlderPreMatchFlowTest, DeckTextSplitsBattingAndBowlingCardsInDeckOrder) {
    EXPECT_EQ(nlohmann::json::parse(deckText({card("a", common::CardType::BATTING), card("x", common::CardType::ALLROUNDER),
                                              card("b", common::CardType::BOWLING), card("c", common::CardType::BATTING)})),
              (nlohmann::json{{"Batter", {"a", "c"}}, {"Bowler", {"b"}}}));
    EXPECT_EQ(nlohmann::json::parse(deckText({card("a", common::CardType::BATTING)})),
              (nlohmann::json{{"Batter", {"a"}}, {"Bowler", nlohmann::json::array()}}));
}

// One row holds the script data of the answer, whether the service reports success, and the
// expected journal followed by the name of the follow-up request, if there is one.
struct JobCase {
    nlohmann::json answer;
    bool success;
    std::vector<std::string> raised;
};

class GetJobTest : public OlderPreMatchFlowTest, public ::testing::WithParamInterface<JobCase> {};

TEST_P(GetJobTest, AsksForTheJobOfTheChallengeAndRaisesWhatTheAnswerGives) {
    get<GetJobRequestSignal>()->dispatch();
    ASSERT_EQ(service().calls.size(), 1U);
    EXPECT_EQ(service().calls[0].event, "GetJob");
    EXPECT_EQ(service().calls[0].args, (std::vector<std::string>{"ch-1"}));
    service().answer(GetParam().answer, GetParam().success);
    // The request name is appended to a copy of the journal after the fact. The list therefore
    // shows that the hand request was sent, but not whether it went out before or after the
    // signal.
    std::vector<std::string> raised = journal;
    // A successful answer goes on to the hand request.
    if (service().calls.size() == 2) raised.push_back(service().calls[1].event);
    EXPECT_EQ(raised, GetParam().raised);
}

// The selection is matched with its case: "batter" raises the fallback just as a missing key does.
// An unusable selection still leads to the hand request. The last two rows differ in the success
// flag alone, and the failed answer is the one that stops the flow.
INSTANTIATE_TEST_SUITE_P(
    Table, GetJobTest,
    ::testing::Values(JobCase{{{"Selection", "Batter"}}, true, {"job:Batter", "GetHandCards"}},
                      JobCase{{{"Selection", "Bowler"}}, true, {"job:Bowler", "GetHandCards"}},
                      JobCase{{{"Selection", "batter"}}, true, {"fallBack:getJob", "GetHandCards"}},
                      JobCase{nlohmann::json::object(), true, {"fallBack:getJob", "GetHandCards"}},
                      JobCase{nlohmann::json::object(), false, {"fallBack:getJob"}}));

TEST_F(OlderPreMatchFlowTest, TheHandAnswerStartsTheOlderMatchRecordOnce) {
    get<GetHandCardsRequestSignal>()->dispatch();
    // Nothing has been answered yet at this point, so the loading flag must be set by the request
    // itself.
    EXPECT_TRUE(context->matchData->MatchLoading());
    ASSERT_EQ(service().calls.back().event, "GetHandCards");
    EXPECT_EQ(service().calls.back().args, (std::vector<std::string>{"ch-1"}));
    service().answer({{"Response", "success"}, {"handCards", {"bat1", "bowl1"}}, {"nextCard", {"bat2"}}});
    EXPECT_EQ(journal, (std::vector<std::string>{"hand"}));
    // The answer names three cards, but the one under "nextCard" is not counted in the hand. The
    // size is asserted first because the next line indexes into the list.
    ASSERT_EQ(context->matchData->CardsInHand().size(), 2U);
    EXPECT_EQ(context->matchData->CardsInHand()[0]->Name, "bat1");

    // A second answer with the hand already dealt is ignored.
    get<GetHandCardsRequestSignal>()->dispatch();
    service().answer({{"Response", "success"}, {"handCards", {"bat2"}}, {"nextCard", {"bat1"}}});
    // A replaced hand would start with "bat2" and a second start would add another "hand" entry,
    // so the two checks cover the record and the signal separately.
    EXPECT_EQ(journal.size(), 1U);
    EXPECT_EQ(context->matchData->CardsInHand()[0]->Name, "bat1");
}

TEST_F(OlderPreMatchFlowTest, TheDeckGoesWithTheOlderChallengeIdAndAnEmptyAnswerFallsBack) {
    context->player->InitializeActiveDeck({card("bat1", common::CardType::BATTING), card("bowl1", common::CardType::BOWLING)});
    get<SetDeckRequestSignal>()->dispatch();
    ASSERT_EQ(service().calls.back().event, "SetDeck");
    EXPECT_EQ(service().calls.back().args[0], "info-7");
    EXPECT_EQ(nlohmann::json::parse(service().calls.back().args[1]),
              (nlohmann::json{{"Batter", {"bat1"}}, {"Bowler", {"bowl1"}}}));
    // Three answers leave two journal entries. An answer with cards raises "hand" even though its
    // "nextCard" list is empty, a successful answer without any keys raises the fallback, and a
    // failed one raises nothing.
    service().answer({{"handCards", {"bat1"}}, {"nextCard", nlohmann::json::array()}});
    get<SetDeckRequestSignal>()->dispatch();
    service().answer(nlohmann::json::object());
    get<SetDeckRequestSignal>()->dispatch();
    service().answer(nlohmann::json::object(), false);
    EXPECT_EQ(journal, (std::vector<std::string>{"hand", "fallBack:getJob"}));
}

TEST_F(OlderPreMatchFlowTest, OpponentTossAndFinishSendTheirRequestsAndIgnoreTheAnswers) {
    get<TriggerOpponentOptionSignal>()->dispatch();
    ASSERT_EQ(service().calls.back().event, "SelectOpponentToss");
    EXPECT_EQ(service().calls.back().args, (std::vector<std::string>{"info-7"}));
    service().answer({{"Selection", "Batter"}});
    // The text given to this signal does not show up in the request, which carries the challenge
    // id and a turn count of 0.
    get<FallBackReadyToDispatchSignal>()->dispatch("anything");
    ASSERT_EQ(service().calls.back().event, "FinishMatch");
    EXPECT_EQ(service().calls.back().args, (std::vector<std::string>{"ch-1", "0"}));
    service().answer(nlohmann::json::object());
    // The journal covers the fallback, job and hand signals. The toss answer holds a valid
    // "Selection" and still must not raise the job signal.
    EXPECT_TRUE(journal.empty());
}

}  // namespace
