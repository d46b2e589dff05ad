/*
 * Drives the start-match command from its request signal to the answer signal, through a real
 * matchmaking context and a scripted transport. A dispatched request starts a command that sets
 * the match flags, sends the event and keeps running until its own answer arrives. The outcome is
 * then heard as a document on the response signal, except for an expired session, which opens a
 * panel instead. The running count shows whether commands finish and are let go.
 */
#include "matchmaking/StartMatchMakingCommand.h"

#include <gtest/gtest.h>

#include "RequestBuilder.h"

#include <memory>
#include <vector>

#include "RootFixture.h"
#include "game/v2/IMatchInfo.h"
#include "log/Log.h"
#include "matchmaking/MatchMakingContext.h"
#include "matchmaking/MatchMakingSignals.h"

namespace {

using testsupport::Req;

using namespace com::tarnwickgames;
using matchmaking::MatchMakingRequestObject;

class StartMatchMakingCommandTest : public testsupport::RootFixture {
protected:
    StartMatchMakingCommandTest() : RootFixture(true) {
        module = ioc::makeContext<matchmaking::MatchMakingContext>();
        // Notes each answer by its tag, as "null" for a null document and as "-" for one without a
        // tag.
        answers = module->injectionBinder().get<matchmaking::StartMultiplayerMatchRespsoneSignal>()->scoped(
            [this](const backend::Document& d) { heard.push_back(d.getString("tag").value_or(d.isNull() ? "null" : "-")); });
    }
    // Dispatches and runs one frame, so answers given beforehand are delivered here too.
    void request(const MatchMakingRequestObject& r) {
        module->injectionBinder().get<matchmaking::StartMultiplayerMatchMakingRequestSignal>()->dispatch(r);
        frames(1);
    }
    const backend::Request& sent(std::size_t i) { return transport->sent().at(i); }
    // Commands that have started and still wait for their answer.
    std::size_t running() { return module->commandBinder().runningCount(); }

    std::unique_ptr<matchmaking::MatchMakingContext> module;
    std::vector<std::string> heard;
    // Declared last so that it is destroyed first: the listener writes to heard and hangs on a
    // signal of the module.
    ioc::ScopedListener answers;
};

TEST_F(StartMatchMakingCommandTest, TheContextBuildsEverything) { EXPECT_TRUE(module->validate().empty()); }

TEST_F(StartMatchMakingCommandTest, SendsTypeAndIdAndEachRequestSetsBothMatchFlags) {
    auto match = get<game::v2::IMatchInfo>();
    struct Case {
        MatchMakingRequestObject request;
        const char* type;
        const char* id;
        bool friendly;
        bool campaign;
    };
    // A friendly, then a campaign, then a plain request: no flag survives into a request of another type.
    const Case cases[] = {
        {Req().friends(), "friends_match", "", true, false},
        {Req().campaign("C-3"), "campaign_match", "C-3", false, true},
        {{}, "basic_match", "", false, false},
        {Req().practice().tournament("T-9"), "basic_match", "T-9", false, false},
    };
    // The list of sent requests is not cleared between rows, so row i is request i and the size
    // must be i + 1. None of them is answered, so the flags checked below are set by the request
    // alone.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        request(c.request);
        ASSERT_EQ(transport->sent().size(), i + 1);
        EXPECT_EQ(sent(i).eventKey, "StartMultiplayerMatch");
        EXPECT_EQ(sent(i).attributes.getString("matchtype"), c.type);
        EXPECT_EQ(sent(i).attributes.getString("tournamentId"), c.id);
        EXPECT_EQ(match->isFriendChallengeMatch(), c.friendly) << c.type;
        EXPECT_EQ(match->IsCampaignMatch(), c.campaign) << c.type;
    }
}

// The answers come in reverse order, so a command that took the first answer to arrive would
// report the wrong tag.
TEST_F(StartMatchMakingCommandTest, TwoOutstandingRequestsEachDeliverTheirOwnAnswer) {
    request({});
    request(Req().practice());
    EXPECT_EQ(running(), 2u);
    transport->answerScript(sent(1).id, {{"Response", "success"}, {"tag", "practice"}});
    frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"practice"}));
    EXPECT_EQ(running(), 1u) << "the plain request still waits for its own answer";
    transport->answerScript(sent(0).id, {{"Response", "success"}, {"tag", "plain"}});
    frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"practice", "plain"}));
    EXPECT_EQ(running(), 0u);
}

// An expired session is not reported as a refused match: the response signal stays silent, yet the
// command still ends.
TEST_F(StartMatchMakingCommandTest, NotAuthorizedOpensTheSessionExpiredPanelAndNothingElse) {
    request({});
    transport->answerError(sent(0).id, {{"authentication", "NOTAUTHORIZED"}});
    frames(1);
    ASSERT_EQ(canvases.size(), 1u);
    EXPECT_EQ(canvases[0], std::make_pair(mainmenu::v2::CanvasType::SessionExpired, true));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(running(), 0u);
}

// Covers two ways to fail: the backend refuses the first request, and the second cannot be sent at
// all. Listeners hear a null document for both, so the reason "busy" does not reach them.
TEST_F(StartMatchMakingCommandTest, OtherFailuresAreLoggedAndHeardAsARefusal) {
    logging::Capture log;
    request({});
    transport->answerError(sent(0).id, {{"reason", "busy"}});
    // Set after the first request went out, so it hits the practice request below.
    transport->failNextSend();
    request(Req().practice());
    // After this both failures have been delivered, and no command may be left running.
    frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"null", "null"}));
    EXPECT_TRUE(canvases.empty());
    EXPECT_TRUE(log.contains("match request", logging::Level::Warning));
    EXPECT_EQ(running(), 0u);
}

}  // namespace
