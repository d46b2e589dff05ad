/*
 * Drives the game service against a scripted transport that records what was sent and answers only
 * when a test tells it to. The first half feeds one table of requests to two parameterised tests:
 * one compares the outgoing request field by field, the other follows an error and then a success
 * back to the service's signals. The second half binds two small commands to the same service and
 * checks that overlapping requests end the command that made them, whatever the order of the
 * answers. In both halves a request is made, a frame is run, the request is answered by its id,
 * and a further frame is run before the outcome is read.
 */
#include "game/GamePlayService.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RootFixture.h"
#include "common/BackendCommand.h"
#include "game/v2/ChallengeTurnTakenData.h"
#include "log/Log.h"

namespace {

using namespace com::tarnwickgames;
using backend::Attribute;
using backend::RequestKind;
using common::EnumServiceResponse;

class GameServiceContext : public ioc::Context {
protected:
    void mapBindings() override { injectionBinder().bind<game::IGamePlayService>().to<game::GamePlayService>().toSingleton(); }
};

// Which of the service's signals a request answers on.
enum class On { Service, FinishMatch, CheckForGame, ReadyForGame };

// One row serves both parameterised tests: the call to make, the request it must produce, and the
// signal and document its answer must arrive with. A new service request therefore needs only a
// new row.
struct RequestCase {
    const char* name;
    std::function<void(game::IGamePlayService&)> call;
    RequestKind kind;
    std::string key;
    // Filled only in the ChallengeEvent rows. The CustomEvent rows expect it empty, and those
    // about a challenge pass its id as the "challengeId" attribute instead.
    std::string challengeInstanceId;
    std::vector<Attribute> attributes;  // exact, in order, with their types
    On on;
    bool failureCarriesErrorData;  // else the script data
};

std::vector<RequestCase> requestCases() {
    using S = std::string;
    using I = std::int64_t;
    return {
        {"PlayCardWithHint", [](auto& s) { s.PlayCard("Bat_7", "ch-1", true); }, RequestKind::ChallengeEvent, "PlayCard",
         "ch-1", {{"cardname", S("Bat_7")}, {"IsHintUsed", I{1}}, {"gamecode", S("Cricket")}}, On::Service, true},
        {"PlayCardWithoutHint", [](auto& s) { s.PlayCard("Bowl_2", "ch-1", false); }, RequestKind::ChallengeEvent,
         "PlayCard", "ch-1", {{"cardname", S("Bowl_2")}, {"IsHintUsed", I{0}}, {"gamecode", S("Cricket")}}, On::Service,
         true},
        {"GetScoreCard", [](auto& s) { s.GetScoreCard("ch-1"); }, RequestKind::CustomEvent, "GetScoreCard", "",
         {{"challengeId", S("ch-1")}}, On::Service, false},
        {"FinishMatch", [](auto& s) { s.FinishMatch("ch-1", 7); }, RequestKind::CustomEvent, "FinishMatch", "",
         {{"challengeId", S("ch-1")}, {"turnCount", I{7}}, {"gameCode", S("Cricket")}}, On::FinishMatch, false},
        {"GetLostTurnDataSendsNoTurn", [](auto& s) { s.GetLostTurnData("ch-1", 9); }, RequestKind::CustomEvent,
         "GetScoreCard", "", {{"challengeId", S("ch-1")}}, On::Service, false},
        {"ReadyForGame", [](auto& s) { s.ReadyForGame("ch-1"); }, RequestKind::CustomEvent, "SetMatchFlag", "",
         {{"challengeId", S("ch-1")}}, On::CheckForGame, false},
        {"EmojiChat", [](auto& s) { s.EmojiChat("ch-1", "Wave"); }, RequestKind::CustomEvent, "SendChatMessage", "",
         {{"challengeId", S("ch-1")}, {"textName", S("Wave")}}, On::ReadyForGame, false},
        {"CheckMatchStatus", [](auto& s) { s.CheckMatchStatus("ch-1"); }, RequestKind::CustomEvent, "CheckMatchStatus",
         "", {{"challengeId", S("ch-1")}}, On::ReadyForGame, false},
        {"MatchSummaryFriendRequest", [](auto& s) { s.MatchSummaryFriendRequest("Bo"); }, RequestKind::CustomEvent,
         "InviteFriend", "", {{"friendName", S("Bo")}, {"gameCode", S("Cricket")}}, On::Service, false},
        {"GetListOfFriends", [](auto& s) { s.GetListOfFriends(); }, RequestKind::CustomEvent, "GetFriendsData", "",
         {{"gameCode", S("Cricket")}}, On::Service, true},
    };
}

// The service on a scripted backend, with a recorder on each of its four signals.
class GamePlayServiceFixture : public testsupport::RootFixture {
protected:
    GamePlayServiceFixture() : RootFixture(true) {
        module = ioc::makeContext<GameServiceContext>();
        service = module->injectionBinder().get<game::IGamePlayService>();
        // Builds one listener per signal. The inner lambda captures on by value, so every entry in
        // heard carries the label of the signal it came through even though the three listeners
        // share the same body.
        auto record = [this](On on) {
            return [this, on](const common::ServiceResponse& r, const backend::Document& d) {
                heard.push_back({on, r.serviceResponse, d});
            };
        };
        listeners.push_back(service->serviceResponseSignal()->scoped(record(On::Service)));
        listeners.push_back(service->FinishMatchResponseSignal()->scoped(record(On::FinishMatch)));
        listeners.push_back(service->CheckForGameResponeSignal()->scoped(record(On::CheckForGame)));
        // This signal passes no arguments, so NA and an empty document fill the entry. Tests may
        // rely only on its label.
        listeners.push_back(service->readyForGameResponseSignal()->scoped(
            [this] { heard.push_back({On::ReadyForGame, EnumServiceResponse::NA, backend::Document()}); }));
    }

    struct Heard {
        On on;
        EnumServiceResponse status;
        backend::Document data;
    };
    std::unique_ptr<GameServiceContext> module;
    std::shared_ptr<game::IGamePlayService> service;
    // Declared after service and module, so the handles are destroyed before the service whose
    // signals they listen to.
    std::vector<ioc::ScopedListener> listeners;
    std::vector<Heard> heard;
};

class GamePlayServiceTest : public GamePlayServiceFixture, public ::testing::WithParamInterface<RequestCase> {};

// The size is asserted before last() is read, which also proves that one call makes exactly one
// request. The attributes are compared as a whole list, so a missing, extra or reordered one
// fails.
TEST_P(GamePlayServiceTest, RequestHasItsKeyAttributesAndDurableFlag) {
    const RequestCase& c = GetParam();
    c.call(*service);
    frames(1);
    ASSERT_EQ(transport->sent().size(), 1u);
    const backend::Request& sent = transport->last();
    EXPECT_EQ(sent.kind, c.kind);
    EXPECT_EQ(sent.eventKey, c.key);
    EXPECT_EQ(sent.challengeInstanceId, c.challengeInstanceId);
    EXPECT_EQ(sent.attributes.items(), c.attributes);
    EXPECT_TRUE(sent.durable);
}

TEST_P(GamePlayServiceTest, AnswerIsPublishedOnItsSignalWithTheDocumentFixedForIt) {
    const RequestCase& c = GetParam();
    c.call(*service);
    frames(1);
    // The two documents differ on purpose: the first is the error data, the second the script
    // data. PlayCard must publish the first and so be read by "authentication"; GetScoreCard must
    // publish the second and give "script" for "from".
    transport->answerError(transport->last().id, {{"authentication", "NOTAUTHORIZED"}}, {{"from", "script"}});
    c.call(*service);
    frames(1);
    // The frame just run has sent the second call, so last() now names that request and no longer
    // the one answered with the error.
    transport->answerScript(transport->last().id, {{"from", "success"}});
    frames(1);
    // One entry for each of the two answers, in the order given. The count is asserted first
    // because the checks below index heard[0] and heard[1].
    ASSERT_EQ(heard.size(), 2u);
    for (const Heard& h : heard) EXPECT_EQ(h.on, c.on);
    if (c.on == On::ReadyForGame) return;  // no status, no document
    EXPECT_EQ(heard[0].status, EnumServiceResponse::FAILURE);
    if (c.failureCarriesErrorData) {
        EXPECT_EQ(heard[0].data.getString("authentication"), "NOTAUTHORIZED");
    } else {
        EXPECT_EQ(heard[0].data.getString("from"), "script");
    }
    EXPECT_EQ(heard[1].status, EnumServiceResponse::SUCCESS);
    EXPECT_EQ(heard[1].data.getString("from"), "success");
}

// The row's name becomes part of the test name, so it has to be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Requests, GamePlayServiceTest, ::testing::ValuesIn(requestCases()),
                         [](const ::testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

class GamePlayServiceFailureTest : public GamePlayServiceFixture {};

TEST_F(GamePlayServiceFailureTest, RequestThatCannotBeSentStillEndsItsCaller) {
    logging::Capture log;
    // Starts empty so that the comparison with FAILURE also fails when the callback never runs.
    // chatEnded does the same for the answer that has no status.
    std::optional<EnumServiceResponse> status;
    bool chatEnded = false;
    transport->failNextSend();
    service->FinishMatch("ch-1", 3).then([&](const common::ServiceResponse& r, const backend::Document& d) {
        status = r.serviceResponse;
        EXPECT_TRUE(d.isNull());
    });
    // Armed again before the second request, so that both requests fail and not just the first.
    transport->failNextSend();
    service->EmojiChat("ch-1", "Wave").then([&] { chatEnded = true; });
    frames(2);
    EXPECT_EQ(status, EnumServiceResponse::FAILURE);
    EXPECT_TRUE(chatEnded);
    // The shared signals are told as well as the two callbacks: a failed send is published once
    // for each request.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].on, On::FinishMatch);
}

// The swap happens before the request is made. The fixture's recorder stays on the old signal, so
// an empty heard proves that the answer went to the new one alone.
TEST_F(GamePlayServiceFailureTest, ReplacedSignalTakesLaterAnswers) {
    auto own = std::make_shared<common::LegacyServiceResponseSignal>();
    int ownCount = 0;
    auto l = own->scoped([&](const common::ServiceResponse&, const backend::Document&) { ++ownCount; });
    service->setFinishMatchResponseSignal(own);
    EXPECT_EQ(service->FinishMatchResponseSignal(), own);
    service->FinishMatch("ch-1", 1);
    frames(1);
    transport->answerScript(transport->last().id, {});
    frames(1);
    EXPECT_EQ(ownCount, 1);
    EXPECT_TRUE(heard.empty());
}

// Two commands of the live screen waiting on the same signal at once: a card play and a score-card
// catch-up. Each must end with its own answer whatever the order of arrival.
struct PlaySignal : ioc::Signal<std::string> {};
struct CatchUpSignal : ioc::Signal<int> {};
// The commands are created by the command binder, out of the test's reach, so they report through
// this shared list. The fixture clears it before each test.
std::vector<std::string> journal;

class PlayTestCommand : public common::BackendCommand<PlaySignal> {
public:
    void inject(ioc::Injector& in) override {
        BackendCommand::inject(in);
        service_ = in.get<game::IGamePlayService>();
    }
    void execute(std::string card) override {
        awaitLegacy(
            service_->PlayCard(card, "ch-1", false),
            [](const common::ServiceResponse&, const backend::Document& d) {
                // A missing field is written as "?", so a command that got the wrong document
                // shows up in the journal as a readable mismatch.
                journal.push_back("play:" + d.getString("Response").value_or("?"));
            },
            [](const common::ServiceResponse&, const backend::Document& d) {
                journal.push_back("play failed:" + d.getString("reason").value_or("?"));
            });
    }

private:
    std::shared_ptr<game::IGamePlayService> service_;
};

class CatchUpTestCommand : public common::BackendCommand<CatchUpSignal> {
public:
    void inject(ioc::Injector& in) override {
        BackendCommand::inject(in);
        service_ = in.get<game::IGamePlayService>();
    }
    void execute(int turn) override {
        // The turn is handed to the service but does not travel with the request, as the
        // GetLostTurnDataSendsNoTurn row shows.
        awaitLegacy(service_->GetLostTurnData("ch-1", turn), [](const common::ServiceResponse&, const backend::Document& d) {
            auto record = game::v2::ChallengeTurnTakenData::fromJson(d.value());
            // Three outcomes can be told apart: a document that is no turn record gives
            // "unreadable", a record without a turn count gives -1, and {"turnCount", 6} gives
            // "catch-up:6".
            journal.push_back("catch-up:" + (record ? std::to_string(record->turnCount.value_or(-1)) : "unreadable"));
        });
    }

private:
    std::shared_ptr<game::IGamePlayService> service_;
};

class MatchCommandsContext : public ioc::Context {
protected:
    void mapBindings() override {
        // A singleton, so that both commands and the listener in the test meet on one service and
        // one response signal. With separate instances the answers could not be confused and the
        // tests would prove nothing.
        injectionBinder().bind<game::IGamePlayService>().to<game::GamePlayService>().toSingleton();
        injectionBinder().bind<PlaySignal>().toSingleton();
        injectionBinder().bind<CatchUpSignal>().toSingleton();
        commandBinder().bind<PlaySignal>().to<PlayTestCommand>();
        commandBinder().bind<CatchUpSignal>().to<CatchUpTestCommand>();
    }
};

class GamePlayCommandsTest : public testsupport::RootFixture {
protected:
    GamePlayCommandsTest() : RootFixture(true) {
        journal.clear();
        module = ioc::makeContext<MatchCommandsContext>();
    }
    void play() { module->injectionBinder().get<PlaySignal>()->dispatch("Bat_7"); }
    void catchUp() { module->injectionBinder().get<CatchUpSignal>()->dispatch(4); }
    // Requests are numbered in sending order from 0. An index past the end throws instead of
    // reading outside the list.
    const backend::Request& request(std::size_t i) { return transport->sent().at(i); }
    std::unique_ptr<MatchCommandsContext> module;
};

TEST_F(GamePlayCommandsTest, PlayCardAndScoreCardAnswersReachTheirOwnCommands) {
    int published = 0;
    auto l = module->injectionBinder().get<game::IGamePlayService>()->serviceResponseSignal()->scoped(
        [&](const common::ServiceResponse&, const backend::Document&) { ++published; });
    play();
    catchUp();
    frames(1);
    ASSERT_EQ(transport->sent().size(), 2u);
    ASSERT_EQ(request(0).eventKey, "PlayCard");
    ASSERT_EQ(request(1).eventKey, "GetScoreCard");
    // The catch-up answer comes first.
    transport->answerScript(request(1).id, {{"turnCount", 6}, {"turnCompleted", true}, {"result", 4}});
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"catch-up:6"}));
    transport->answerScript(request(0).id, {{"Response", "played"}});
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"catch-up:6", "play:played"}));
    EXPECT_EQ(published, 2) << "listeners of the signal still hear both";
    // A command still waiting for its answer would be counted here, so zero shows that both have
    // ended.
    EXPECT_EQ(module->commandBinder().runningCount(), 0u);
}

TEST_F(GamePlayCommandsTest, FailedPlayCardCarriesTheErrorDataToItsCommandOnly) {
    play();
    catchUp();
    frames(1);
    // "reason" sits in the error data and "Response" in the script data, so the journal line shows
    // which of the two reached the failure handler. The catch-up command must stay silent here and
    // still accept its own answer afterwards.
    transport->answerError(request(0).id, {{"reason", "not your turn"}}, {{"Response", "ignored"}});
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"play failed:not your turn"}));
    transport->answerScript(request(1).id, {{"turnCount", 2}});
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"play failed:not your turn", "catch-up:2"}));
    EXPECT_EQ(module->commandBinder().runningCount(), 0u);
}

}  // namespace
