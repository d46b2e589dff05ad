/*
 * Checks the embedded backend's core: a request id is applied once however often it is sent,
 * handlers are found by event key, pushes and timed tasks follow backend time, and a damaged state
 * or a vanished backend is survived. Requests come either from the fixture's client, which keeps
 * durable ones in its folder, or from a bare connection whose ids a test can choose. Both reach
 * the same server, and the tests then read its state and its count of applications. Handlers live
 * in the server object, so they are registered again after a restart.
 */
#include <gtest/gtest.h>

#include "BackendFixture.h"
#include "log/Log.h"

using backend::Request;
using localbackend::Access;
using localbackend::EventContext;

namespace {

// Counts every application of "Tally" in the backend's state and answers with the running total.
void registerTally(localbackend::LocalBackend& server) {
    server.registerEvent(
        "Tally",
        [](EventContext& ctx) {
            // The member starts as null, which push_back turns into an array. Its length is the
            // total, so a request applied twice would show both in the list and in the answer.
            auto& list = ctx.state()["tally"];
            list.push_back(ctx.request().attributes.getInt("n").value_or(-1));
            return localbackend::answer::script({{"total", list.size()}});
        },
        Access::SignedIn);
}

}  // namespace

class LocalBackendTest : public BackendFixture {};

TEST_F(LocalBackendTest, AClientKilledWithQueuedRequestsSendsEachExactlyOnceAfterRestart) {
    registerTally(*server);
    // Signed in, then offline: the requests wait in the data folder; the process dies.
    startClient(false);
    std::vector<backend::RequestId> ids;
    // The registration goes first because Tally needs a signed-in player: the queue is sent in
    // this order. No callback is given, as the process that asks is gone before the answer comes.
    ids.push_back(client->send(Request::registration("ida", "ida-pass-1", "ida").markDurable(), nullptr));
    for (int n = 0; n < 3; ++n) ids.push_back(client->send(Request::event("Tally").with("n", n).markDurable(), nullptr));

    // Restart: a new client on the same folder sends them in order; the answers are queued but the
    // process dies again before its first frame update.
    startClient(true);
    for (const auto& id : ids) EXPECT_EQ(server->applications(id), 1);
    EXPECT_EQ(server->state()["tally"], nlohmann::json({0, 1, 2}));

    // Third run, with the backend restarted too: the files are still there, all are sent again,
    // and every repeat is answered without being applied.
    startBackend();
    // Done before the client starts, since startClient(true) sends the waiting requests at once;
    // the log capture has to be in place by then too.
    registerTally(*server);
    logging::Capture capture;
    startClient(true);
    std::vector<backend::Response> recovered;
    // Nobody in this run asked for these answers, so they come through recoveredAnswers(), and
    // only at the next update(); joining has to come first.
    auto m = client->recoveredAnswers().join([&](const backend::Response& r) { recovered.push_back(r); });
    client->update();
    EXPECT_TRUE(capture.mentions("repeat"));
    for (const auto& id : ids) EXPECT_EQ(server->applications(id), 1);
    EXPECT_EQ(server->state()["tally"], nlohmann::json({0, 1, 2}));
    // One registration and three Tally requests. Applied again, the third Tally would have made a
    // list of six and answered 6, not 3.
    ASSERT_EQ(recovered.size(), 4u);
    EXPECT_EQ(recovered[3].scriptData().getInt("total"), 3) << "a repeat gets the first answer";
    for (const auto& name : clientFolder.files()) EXPECT_FALSE(name.ends_with(".dat")) << name;

    // The repeat of the sign-in also restored the session: new requests are authorised.
    const auto more = call(Request::event("Tally").with("n", 3).markDurable());
    EXPECT_EQ(more.scriptData().getInt("total"), 4);
}

// A connection of its own, driven by hand, that keeps what the backend answers it.
class RawConnection : public backend::TransportSink {
public:
    explicit RawConnection(localbackend::LocalBackend& server) : connection(server.connect()) { connection->attach(this); }
    // The connection is shared and can outlive this object, so the sink is taken off it first; a
    // late answer would otherwise reach a destroyed object.
    ~RawConnection() override { connection->attach(nullptr); }

    // The answer's member at `path` ("/scriptData/total"), null when it has none.
    nlohmann::json send(backend::Request request, const std::string& id, const std::string& path = "") {
        request.id = id;
        // Cleared first, so that a request left unanswered gives null and not the answer before
        // it. The answer arrives while send() runs, so it can be read on the next line.
        last.reset();
        connection->send(request);
        const nlohmann::json body = last ? last->value() : nlohmann::json();
        const nlohmann::json::json_pointer pointer(path);
        // An empty path points at the whole body, which is what the default argument returns.
        return body.contains(pointer) ? body[pointer] : nlohmann::json();
    }
    void deliverAnswer(const backend::RequestId&, backend::Document body) override { last = std::move(body); }
    void deliverPush(backend::PushMessage) override {}

    std::shared_ptr<localbackend::LocalConnection> connection;
    std::optional<backend::Document> last;
};

TEST_F(LocalBackendTest, AUsedRequestIdNeverHandsTheFirstAnswerOrSessionToAnotherSender) {
    registerTally(*server);
    RawConnection ann(*server);
    const auto annRegistration = Request::registration("ann", "ann-pass-1", "ann").with("type", "STORES_FREE_PLAYER");
    ASSERT_TRUE(ann.send(annRegistration, "r-ann", "/error").is_null());
    const auto annTally = Request::event("Tally").with("n", 7);
    ASSERT_EQ(ann.send(annTally, "t-ann", "/scriptData/total"), 1);

    // Each case sends an id that is already used, from a connection of its own, and differs from
    // the first use in one thing: the request, the password or the player.
    struct Case {
        const char* what;
        bool signedInAsBob;
        Request request;
        const char* id;
    };
    const Case cases[] = {
        {"any request under another's registration id", false, Request::event("Tally").with("n", 1), "r-ann"},
        {"the same registration without its password", false,
         Request::registration("ann", "", "ann").with("type", "STORES_FREE_PLAYER"), "r-ann"},
        {"the same registration with a wrong password", false,
         Request::registration("ann", "not-anns-1", "ann").with("type", "STORES_FREE_PLAYER"), "r-ann"},
        {"another player's request, sent as it was", true, annTally, "t-ann"},
        {"a request under its sender's own id that asks something else", false,
         Request::registration("ann", "ann-pass-1", "ann").with("type", "STORE_GUEST_PLAYER"), "r-ann"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RawConnection other(*server);
        if (c.signedInAsBob) {
            // Bob signs in under an account and an id of this case's own, so the request below is
            // refused for its used id and not for want of a sign-in.
            ASSERT_TRUE(other.send(Request::registration(std::string("bob-") + c.id, "bob-pass-1", "bob"),
                                   std::string("r-bob-") + c.id, "/error")
                            .is_null());
        }
        logging::Capture capture;
        const auto answer = other.send(c.request, c.id);
        EXPECT_EQ(answer.value(nlohmann::json::json_pointer("/error/request"), std::string()), "ID_ALREADY_USED");
        EXPECT_FALSE(answer.contains("userId")) << "the first answer stays with its sender";
        EXPECT_TRUE(capture.contains("refused", logging::Level::Warning));
        EXPECT_EQ(other.connection->playerId().has_value(), c.signedInAsBob) << "the session did not move";
    }
    // The same request from its sender's own connection is a true repeat: answered again, applied once.
    EXPECT_EQ(ann.send(annTally, "t-ann", "/scriptData/total"), 1);
    EXPECT_EQ(server->applications("t-ann"), 1);
    EXPECT_EQ(server->state()["tally"], nlohmann::json({7}));

    // A sign-in sent again from a new connection, with its password, is its sender's (after a restart).
    startBackend();
    registerTally(*server);
    RawConnection again(*server);
    // The sign-in comes first: its repeat brings the session to this new connection, and only then
    // is the Tally id seen as ann's. The total is still 1, the first answer.
    EXPECT_EQ(again.send(annRegistration, "r-ann", "/newPlayer"), true);
    EXPECT_EQ(again.send(annTally, "t-ann", "/scriptData/total"), 1) << "then its requests are its own";
    EXPECT_EQ(server->applications("r-ann"), 1);
}

TEST_F(LocalBackendTest, HandlersRegisterByEventKeyAndSeeTheirAttributes) {
    server->registerEvent(
        "Echo",
        [](EventContext& ctx) {
            nlohmann::json names = nlohmann::json::array();
            for (const auto& a : ctx.request().attributes) names.push_back(a.name);
            return localbackend::answer::script({{"names", names}, {"challenge", ctx.request().challengeInstanceId}});
        },
        Access::Anyone);
    startClient();
    const auto echo = call(Request::challengeEvent("Echo", "ch-1").with("b", "1").with("a", 2));
    EXPECT_EQ(echo.scriptData().getStringList("names"), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(echo.scriptData().getString("challenge"), "ch-1");

    logging::Capture capture;
    const auto unknown = call(Request::event("NoSuchEvent"));
    EXPECT_TRUE(unknown.hasErrors());
    EXPECT_EQ(unknown.errorData().getString("request"), "UNSUPPORTED");
    EXPECT_TRUE(capture.contains("no handler", logging::Level::Warning));
}

TEST_F(LocalBackendTest, AHandlerThatThrowsAnswersWithAnErrorAndIsLogged) {
    // The return type is spelled out because a body that only throws would be deduced as void.
    server->registerEvent("Boom", [](EventContext&) -> nlohmann::json { throw std::runtime_error("kaput"); },
                          Access::Anyone);
    startClient();
    logging::Capture capture;
    const auto answer = call(Request::event("Boom"));
    EXPECT_TRUE(answer.hasErrors());
    EXPECT_TRUE(capture.contains("kaput"));
}

TEST_F(LocalBackendTest, PushesReachTheSignedInPlayerNowOrAfterBackendTime) {
    server->registerEvent(
        "StartMatch",
        [](EventContext& ctx) {
            ctx.pushToCaller(backend::PushKind::ChallengeStarted, {{"challenge", {{"challengeId", "c1"}}}});
            // The task runs after the handler has returned and ctx is gone, so it keeps a copy of
            // the player id and a reference to the backend.
            const std::string player = *ctx.playerId();
            auto& server = ctx.backend();
            server.schedule(5.0, [&server, player] {
                server.push(player, backend::PushKind::ScriptMessage,
                            {{"extCode", "JobSelectionMessage"}, {"data", {{"StartMatch", true}}}});
            });
            return localbackend::answer::script({{"Response", "success"}});
        },
        Access::SignedIn);
    startClient();
    registerAccount("jo", "jo-pass-1");
    std::vector<std::string> heard;
    auto started = pushes.challengeStarted.join(
        [&](const backend::PushMessage& p) { heard.push_back("started:" + p.challengeId().value_or("")); });
    auto script = pushes.scriptMessage.join([&](const backend::PushMessage& p) {
        heard.push_back("script:" + std::to_string(p.data().getBool("StartMatch").value_or(false)));
    });
    std::optional<backend::Response> answer;
    client->send(Request::event("StartMatch").markDurable(), [&](const backend::Response& r) {
        answer = r;
        heard.push_back("answer");
    });
    client->update();
    // The handler pushes before it returns, yet the client hears the answer to its own request
    // first.
    EXPECT_EQ(heard, (std::vector<std::string>{"answer", "started:c1"}));

    // The task is due 5.0 seconds after the request: nothing yet at 4.9, then 0.2 more makes 5.1
    // and it has run.
    server->advance(4.9);
    client->update();
    EXPECT_EQ(heard.size(), 2u);
    server->advance(0.2);
    client->update();
    EXPECT_EQ(heard.back(), "script:1");
    EXPECT_EQ(server->push("nobody", backend::PushKind::ScriptMessage, {}), 0);
}

TEST_F(LocalBackendTest, TimedTasksRunInDueOrderAndCanBeCancelled) {
    std::vector<int> ran;
    server->schedule(2.0, [&] { ran.push_back(2); });
    const auto cancelled = server->schedule(1.5, [&] { ran.push_back(15); });
    server->schedule(1.0, [&] {
        ran.push_back(1);
        server->schedule(0.5, [&] { ran.push_back(105); });  // due within the same advance
    });
    server->cancel(cancelled);
    server->advance(3.0);
    // The inner delay counts from its parent's due time: 1.0 + 0.5 = 1.5, before the task at 2.0.
    // Counted from the end of the advance it would be 3.5 and not run at all.
    EXPECT_EQ(ran, (std::vector<int>{1, 105, 2}));
    EXPECT_DOUBLE_EQ(server->now(), 3.0);
}

TEST_F(LocalBackendTest, ADamagedStateFileIsSetAsideAndTheBackendStartsAfresh) {
    writeFile(serverFolder / "state.json", "{not json");
    logging::Capture capture;
    startBackend();
    EXPECT_TRUE(capture.contains("damaged"));
    EXPECT_TRUE(std::filesystem::exists(serverFolder / "state.json.damaged"));
    startClient();
    EXPECT_FALSE(registerAccount("kim", "kim-pass-1").hasErrors());
}

TEST_F(LocalBackendTest, AClientOutlivingTheBackendGetsFailedAnswers) {
    startClient();
    // The client keeps its connection, but nothing answers behind it. The request must come back
    // failed and marked as not sent, rather than leave its caller waiting.
    server.reset();
    const auto answer = call(Request::event("GetPlayerInfo").markDurable());
    EXPECT_FALSE(answer.wasSent());
}
