/*
 * Calls the match service directly and looks at both of its ends: the requests it hands to a
 * scripted transport and the answers it passes back. Each operation sends one durable custom
 * event. Its answer reaches the caller through the returned promise and, for some operations,
 * other listeners through a shared signal. Answers are matched to requests by id, so the tests can
 * give them in any order, and a frame has to run before they are heard.
 */
#include "matchmaking/MatchMakingService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "RootFixture.h"
#include "engine/Preferences.h"
#include "matchmaking/MatchMakingContext.h"

namespace {

using namespace com::tarnwickgames;
using backend::Attribute;
using common::EnumServiceResponse;
using matchmaking::IMatchMakingService;

class MatchMakingServiceTest : public testsupport::RootFixture {
protected:
    MatchMakingServiceTest() : RootFixture(true) {
        module = ioc::makeContext<matchmaking::MatchMakingContext>();
        service = module->injectionBinder().get<IMatchMakingService>();
    }
    // The at() call throws when fewer requests were sent, so a missing request fails the test
    // instead of reading past the end.
    const backend::Request& sent(std::size_t i) { return transport->sent().at(i); }

    // Declared before the service, so the service reference is dropped first when the fixture is
    // destroyed.
    std::unique_ptr<matchmaking::MatchMakingContext> module;
    std::shared_ptr<IMatchMakingService> service;
};

// One operation to call, with the event key and the full attribute list it should send.
struct EventCase {
    const char* name;
    std::function<void(IMatchMakingService&)> call;
    std::string key;
    std::vector<Attribute> attributes;
};

// The spelling of attribute names is part of the check and differs between events: toss sends
// "challengeid" and "gamecode", while finish sends "challengeId" and "gameCode". The lists are
// compared whole, so an extra or missing attribute fails too.
TEST_F(MatchMakingServiceTest, EachOperationSendsItsDurableEventWithExactAttributes) {
    using I = std::int64_t;
    // Makes the job row's isWinner 1 come from the stored preference, as it would be 0 without
    // one.
    runtime.preferences().setInt("isWinner", 1);
    const EventCase cases[] = {
        {"match", [](auto& s) { s.StartMatchMaking("T-9", "skill_match"); }, "StartMultiplayerMatch",
         {{"matchtype", "skill_match"}, {"gamecode", "Cricket"}, {"tournamentId", "T-9"}, {"isTutorial", I{1}}}},
        {"toss", [](auto& s) { s.TossChoose("heads", "ch-1"); }, "TossChooseSide",
         {{"choice", "heads"}, {"challengeid", "ch-1"}, {"gamecode", "Cricket"}}},
        {"job", [](auto& s) { s.SelectJob("bowling", "ch-1"); }, "SelectJob",
         {{"job", "bowling"}, {"challengeid", "ch-1"}, {"gamecode", "Cricket"}, {"isWinner", I{1}}}},
        {"hand", [](auto& s) { s.GetHandCards("ch-1"); }, "GetHandCards", {{"challengeid", "ch-1"}}},
        {"deck", [](auto& s) { s.SetDeck("ch-1", "[\"A\",\"B\"]"); }, "SetDeck",
         {{"challengeid", "ch-1"}, {"cardnames", "[\"A\",\"B\"]"}, {"gamecode", "Cricket"}}},
        {"get job", [](auto& s) { s.GetJob("ch-1"); }, "GetJob", {{"challengeid", "ch-1"}, {"gamecode", "Cricket"}}},
        {"opponent toss", [](auto& s) { s.GetOpponentOption("ch-1"); }, "SelectOpponentToss",
         {{"challengeId", "ch-1"}}},
        {"finish", [](auto& s) { s.FinishMatch("ch-1", 7); }, "FinishMatch",
         {{"challengeId", "ch-1"}, {"turnCount", I{7}}, {"gameCode", "Cricket"}}},
    };
    for (const EventCase& c : cases) {
        // Each row starts with an empty list, so sent(0) is the request of that row.
        transport->clearSent();
        c.call(*service);
        ASSERT_EQ(transport->sent().size(), 1u) << c.name;
        EXPECT_EQ(sent(0).kind, backend::RequestKind::CustomEvent) << c.name;
        EXPECT_EQ(sent(0).eventKey, c.key) << c.name;
        EXPECT_TRUE(sent(0).durable) << c.name;
        EXPECT_EQ(sent(0).attributes.items(), c.attributes) << c.name;
    }
}

TEST_F(MatchMakingServiceTest, TutorialFlagIgnoresLetterCaseAndWinnerFlagDefaultsToZero) {
    struct Case {
        // No value means the key is deleted, which is a different case from a stored empty string.
        std::optional<std::string> playTutorial;
        std::int64_t isTutorial;
    };
    // The flag is the reverse of the preference: "true" in any letter case gives 0, and the other
    // values tried, including an absent key, an empty string and "yes", give 1.
    for (const Case& c : {Case{std::nullopt, 1}, Case{"false", 1}, Case{"False", 1}, Case{"", 1}, Case{"yes", 1},
                          Case{"true", 0}, Case{"True", 0}, Case{"TRUE", 0}}) {
        if (c.playTutorial) {
            runtime.preferences().setString("playTutorial", *c.playTutorial);
        } else {
            runtime.preferences().deleteKey("playTutorial");
        }
        transport->clearSent();
        service->StartMatchMaking("", "basic_match");
        EXPECT_EQ(sent(0).attributes.getInt("isTutorial"), c.isTutorial) << c.playTutorial.value_or("(absent)");
    }
    // This test has not stored isWinner, so the job request shows the default.
    transport->clearSent();
    service->SelectJob("batting", "ch-1");
    EXPECT_EQ(sent(0).attributes.getInt("isWinner"), 0);
}

TEST_F(MatchMakingServiceTest, AnswersArePublishedOnTheirSignalAndEachPromiseCarriesItsOwn) {
    std::vector<std::string> general, hands, unused;
    // Builds a listener that notes outcome and tag, for example "ok:job" or "fail:hand". It keeps
    // a reference to the list, so the list must outlive the listener.
    auto record = [](std::vector<std::string>& into) {
        return [&into](const common::ServiceResponse& r, const backend::Document& d) {
            into.push_back((r.serviceResponse == EnumServiceResponse::SUCCESS ? "ok:" : "fail:") +
                           d.getString("tag").value_or("-"));
        };
    };
    // The handles are held to the end of the test to keep the listeners connected. They are
    // declared after the lists, so they go first.
    auto a = service->serviceResponseSignal().scoped(record(general));
    auto b = service->getHandCardsServiceResponseSignal().scoped(record(hands));
    auto c = service->matchmakingResponseSignal().scoped(record(unused));

    std::vector<std::string> own;
    service->TossChoose("tails", "ch-1").then(record(own));
    service->SelectJob("batting", "ch-1").then(record(own));
    service->GetHandCards("ch-1").then(record(own));
    service->FinishMatch("ch-1", 0).then(record(own));
    frames(1);
    // The indexes follow the calls: 0 is the toss, 1 the job, 2 the hand and 3 the finish.
    ASSERT_EQ(transport->sent().size(), 4u);
    // Answered out of order: the job first, then the toss, a refused hand, the finish.
    transport->answerScript(sent(1).id, {{"tag", "job"}});
    transport->answerScript(sent(0).id, {{"tag", "toss"}});
    transport->answerError(sent(2).id, {{"tag", "hand"}});
    transport->answerScript(sent(3).id, {{"tag", "finish"}});
    frames(1);
    // The order is that of the answers, not of the calls. The finish appears here and in none of
    // the signal lists, while the refused hand is published on its signal just as a success would
    // be.
    EXPECT_EQ(own, (std::vector<std::string>{"ok:job", "ok:toss", "fail:hand", "ok:finish"}));
    EXPECT_EQ(general, (std::vector<std::string>{"ok:job", "ok:toss"}));
    EXPECT_EQ(hands, (std::vector<std::string>{"fail:hand"}));
    EXPECT_TRUE(unused.empty());
}

TEST_F(MatchMakingServiceTest, ARequestThatCannotBeSentEndsAsFailureWithNoDocument) {
    logging::Capture log;
    // A list instead of a single flag, so that a failure published twice would show as two
    // entries.
    std::vector<bool> nullDocs;
    auto heard = service->serviceResponseSignal().scoped(
        [&](const common::ServiceResponse& r, const backend::Document& d) {
            EXPECT_EQ(r.serviceResponse, EnumServiceResponse::FAILURE);
            nullDocs.push_back(d.isNull());
        });
    // Empty at first, which tells a promise that never ended from one that ended in failure.
    std::optional<EnumServiceResponse> own;
    // Applies to the next send, so it has to come before the call.
    transport->failNextSend();
    service->StartMatchMaking("", "basic_match").then(
        [&](const common::ServiceResponse& r, const backend::Document&) { own = r.serviceResponse; });
    frames(1);
    EXPECT_EQ(own, EnumServiceResponse::FAILURE);
    EXPECT_EQ(nullDocs, (std::vector<bool>{true}));
}

}  // namespace
