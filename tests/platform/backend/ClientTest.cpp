/*
 * Drives a `Client` against a scripted transport that records what is sent and answers when a test
 * tells it to, so each test decides the moment an answer, error or push arrives. The usual path is
 * to send, look at the transport's sent list, queue an answer under the request's id, then call
 * `update()`, from which handlers and listeners run. Durable requests also leave encrypted `.dat`
 * files in a temporary folder, and a restart is played by dropping one client and building another
 * on the same folder, key and transport. The file writer is shared by the whole process and works
 * behind the client, so file checks flush it first and some tests hold it still to fix the order
 * of events.
 */
#include "backend/Client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

#include "TempFolder.h"
#include "WriterHold.h"
#include "backend/DurableQueue.h"
#include "backend/ScriptedTransport.h"
#include "engine/FileWriter.h"
#include "log/Log.h"

using backend::Client;
using backend::ClientSettings;
using backend::Request;
using backend::Response;
using backend::ScriptedTransport;
using nlohmann::json;

namespace {

// A client on a scripted transport, a fresh data folder and its own push lists.
class ClientTest : public ::testing::Test {
protected:
    // `waitForSaves` off: as the app ships, the writer saves durable requests while the frames go on.
    std::unique_ptr<Client> makeClient(bool online = true, bool waitForSaves = true) {
        ClientSettings settings;
        settings.dataFolder = folder.path();
        settings.online = online;
        settings.waitForSaves = waitForSaves;
        // The client keeps a pointer to the fixture's lists. Clients are locals of a test body, so
        // they are gone before the fixture and its lists are.
        settings.pushListeners = &pushes;
        // Clients built in one test share the transport, so its sent list runs on from one client
        // to the next. That is how a second client's replay is seen, and why some tests call
        // `clearSent()` before building another.
        return std::make_unique<Client>(settings, transport, key);
    }

    // A handler that keeps the answer it got (and fails the test on a second one).
    std::function<void(const Response&)> keep(std::optional<Response>& slot) {
        // The slot is captured by reference, so it has to stay in place until the last `update()`
        // that can deliver to it. A vector of slots must therefore have its full size before the
        // first send.
        return [&slot](const Response& r) {
            // This check does not stop the handler: a second answer still overwrites the slot, so
            // later checks in that test see the newer answer.
            EXPECT_FALSE(slot) << "a second answer for one request";
            slot = r;
        };
    }

    // The saved request files, once the writer is done.
    std::vector<std::string> datFiles() const {
        // Without the flush the listing could miss a file that is still queued or show one whose
        // deletion is still queued.
        engine::FileWriter::shared().flush();
        std::vector<std::string> names;
        for (const auto& name : folder.files()) {
            // The suffix leaves out files set aside as `.dat.damaged`, unfinished `.dat.tmp` names
            // and the `hold` file of the writer tests. Names keep the order of `folder.files()`;
            // tests that index the result count on the earlier request coming first.
            if (name.ends_with(".dat")) names.push_back(name);
        }
        return names;
    }

    TempFolder folder;
    // One key per test, so a second client can open what the first one saved. A test that replaces
    // it before `makeClient()` gets a client that cannot open the older files.
    device::SecretKey key = device::SecretKey::generate();
    std::shared_ptr<ScriptedTransport> transport = std::make_shared<ScriptedTransport>();
    backend::PushListeners pushes;
};

// Marked durable, so tests that send it go through saving and file removal as well as sending.
Request playerInfo() { return Request::event("GetPlayerInfo").with("gamecode", "Cricket").markDurable(); }

}  // namespace

TEST_F(ClientTest, CustomEventIsSentAsBuiltAndItsAnswerReachesItsHandler) {
    auto client = makeClient();
    std::optional<Response> answer;
    const auto id = client->send(playerInfo(), keep(answer));

    // With `waitForSaves` on and the client online, `send()` has saved the request and handed it
    // to the transport by the time it returns. That is why the sent list can be checked here
    // without an `update()`.
    ASSERT_EQ(transport->sent().size(), 1u);
    const Request& sent = transport->last();
    EXPECT_EQ(sent.kind, backend::RequestKind::CustomEvent);
    EXPECT_EQ(sent.eventKey, "GetPlayerInfo");
    EXPECT_EQ(sent.attributes.items(), (std::vector<backend::Attribute>{{"gamecode", std::string("Cricket")}}));
    EXPECT_TRUE(sent.durable);
    EXPECT_EQ(sent.id, id);
    EXPECT_EQ(id.size(), 32u);

    transport->answerScript(id, {{"playerInfo", {{"coins", 500}}}, {"displayName", "Ann"}});
    EXPECT_FALSE(answer) << "answers wait for the frame update";
    client->update();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->wasSent());
    EXPECT_FALSE(answer->hasErrors());
    EXPECT_EQ(answer->scriptData().getString("displayName"), "Ann");
    EXPECT_EQ(answer->scriptData().getDocument("playerInfo")->getInt("coins"), 500);
    EXPECT_TRUE(answer->errorData().isNull());
    EXPECT_TRUE(datFiles().empty()) << "an answered durable request leaves no file";
}

TEST_F(ClientTest, ErrorAnswerCarriesErrorAndScriptData) {
    auto client = makeClient();
    std::optional<Response> answer;
    const auto id = client->send(playerInfo(), keep(answer));
    // Nobody has signed in on this client, so the refusal counts as the request's final answer.
    // After a sign-in the same error would leave a durable request waiting for its player.
    transport->answerError(id, {{"authentication", "NOTAUTHORIZED"}}, {{"playerInfoExists", true}});
    client->update();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->wasSent());
    EXPECT_TRUE(answer->hasErrors());
    EXPECT_EQ(answer->errorData().getString("authentication"), "NOTAUTHORIZED");
    EXPECT_EQ(answer->scriptData().getBool("playerInfoExists"), true);
}

TEST_F(ClientTest, AMalformedAnswerReadsAsAFailureWithoutACrash) {
    auto client = makeClient();
    // The first four bodies are not usable objects: null, an array, a string and what the parser
    // makes of cut-off text. The fifth is an object whose `error` is null, which counts as no
    // error, so it is the one expected success.
    const std::vector<json> bodies = {nullptr, json::array({1, 2}), "text",
                                      backend::Document::parse("{\"scriptData\": [").value(),
                                      {{"scriptData", "not an object"}, {"error", nullptr}}};
    // Sized up front because `keep()` holds a reference to each element; growing the vector later
    // would move the slots away from their handlers.
    std::vector<std::optional<Response>> answers(bodies.size());
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        transport->answer(client->send(playerInfo(), keep(answers[i])), bodies[i]);
    }
    client->update();
    // `i + 1 < size` stops one short of the end: with five bodies `i` runs from 0 to 3, and the
    // successful fifth is checked separately below.
    for (std::size_t i = 0; i + 1 < bodies.size(); ++i) {
        ASSERT_TRUE(answers[i]) << i;
        EXPECT_TRUE(answers[i]->hasErrors()) << i;
        EXPECT_FALSE(answers[i]->scriptData().getString("anything")) << i;
    }
    // An object without errors is a success, whose unreadable script data reads as no data.
    EXPECT_FALSE(answers.back()->hasErrors());
    EXPECT_TRUE(answers.back()->scriptData().isNull());
}

TEST_F(ClientTest, TypedRequestsCarryTheirFieldsScriptDataOrderAndDurability) {
    auto client = makeClient();
    client->send(Request::authentication("ann", "pw123456")
                     .with("deviceOS", "FCM")
                     .with("gamecode", "Cricket")
                     .with("pushRegistrationId", "tok")
                     .markDurable(),
                 nullptr);
    client->send(Request::pushRegistration("FCM", "tok"), nullptr);
    client->send(Request::challengeEvent("PlayCard", "challenge-7").with("cardName", "bat_cut").with("turnCount",
                                                                                                       std::int64_t{3}),
                 nullptr);
    client->send(Request::aroundMeLeaderboard("XPLB", 1, 50).markDurable(), nullptr);

    const auto& sent = transport->sent();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].userName, "ann");
    EXPECT_EQ(sent[0].password, "pw123456");
    // The attributes are compared as a list of names, so a client that dropped, added or reordered
    // a field would fail here.
    std::vector<std::string> order;
    for (const auto& a : sent[0].attributes) order.push_back(a.name);
    EXPECT_EQ(order, (std::vector<std::string>{"deviceOS", "gamecode", "pushRegistrationId"}));
    EXPECT_TRUE(sent[0].durable);
    EXPECT_EQ(sent[1].kind, backend::RequestKind::PushRegistration);
    // Durability is opt-in: this request was built without `markDurable()`, while the sign-in
    // before it asked for it.
    EXPECT_FALSE(sent[1].durable);
    EXPECT_EQ(sent[2].challengeInstanceId, "challenge-7");
    EXPECT_EQ(sent[2].attributes.getInt("turnCount"), 3);
    EXPECT_EQ(sent[3].shortCode, "XPLB");
    EXPECT_EQ(sent[3].includeFirst, 50);
    // A set drops duplicates, so four entries for four requests means no two share an id.
    std::set<std::string> ids;
    for (const auto& r : sent) ids.insert(r.id);
    EXPECT_EQ(ids.size(), 4u) << "every request has its own identity";
}

TEST_F(ClientTest, AnswersInReverseOrderOnOneSharedSignalReachTheirOwnSenders) {
    auto client = makeClient();
    // A first-generation service: every answer goes out on one shared list, tagged with its request.
    backend::ListenerList<const Response&> sharedSignal;
    // Both requests get this same handler, so both answers land on the one list and each listener
    // below hears both.
    auto publish = [&](const Response& r) { sharedSignal.deliver(r); };
    const auto first = client->send(Request::event("GetDeck").markDurable(), publish);
    const auto second = client->send(Request::event("GetDeck").markDurable(), publish);

    std::optional<std::string> firstGot;
    std::optional<std::string> secondGot;
    // The id check is what keeps the answers apart. The second request is answered first, so
    // without the check both variables would end up holding the later delivery, "first", and
    // `secondGot` would be wrong.
    auto firstCommand = sharedSignal.join([&](const Response& r) {
        if (r.requestId() == first) firstGot = r.scriptData().getString("deck");
    });
    auto secondCommand = sharedSignal.join([&](const Response& r) {
        if (r.requestId() == second) secondGot = r.scriptData().getString("deck");
    });

    transport->answerScript(second, {{"deck", "second"}});
    transport->answerScript(first, {{"deck", "first"}});
    client->update();
    EXPECT_EQ(firstGot, "first");
    EXPECT_EQ(secondGot, "second");
}

TEST_F(ClientTest, SendThatThrowsBecomesAFailedAnswerWithNoData) {
    auto client = makeClient();
    std::optional<Response> answer;
    // Arms a failure for the next send alone; sends after it go through as usual.
    transport->failNextSend();
    logging::Capture capture;
    EXPECT_NO_THROW(client->send(Request::pushRegistration("FCM", "tok"), keep(answer)));
    EXPECT_FALSE(answer) << "delivered like any answer, from the update";
    client->update();
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->wasSent());
    EXPECT_TRUE(answer->hasErrors());
    EXPECT_TRUE(answer->body().isNull());
    EXPECT_TRUE(answer->scriptData().isNull());
    EXPECT_TRUE(capture.contains("could not be sent", logging::Level::Warning));

    // It is not retried later either.
    client->setOnline(false);
    client->setOnline(true);
    // A send that throws is not recorded by the transport, so an empty list here covers both the
    // failed try and the absence of a repeat after the reconnect.
    EXPECT_TRUE(transport->sent().empty());
}

// Runs the same failed send twice, once for each event that makes the client try a kept request
// again: a reconnect and a sign-in. The failed try is reported to the sender, yet the request
// stays on disk and in the waiting list until it gets a real answer.
TEST_F(ClientTest, ADurableSendThatThrowsKeepsItsFileAndIsTriedAgain) {
    struct Case {
        const char* name;
        std::function<void(Client&)> nextTry;
    };
    const std::vector<Case> cases = {
        {"reconnect", [](Client& c) { c.setOnline(false); c.setOnline(true); }},
        {"sign-in", [this](Client& c) {
             // The sign-in has to be answered and then taken in by `update()` before the kept
             // request goes out; sending the sign-in alone changes nothing.
             c.send(Request::authentication("ann", "pw").markDurable(), nullptr);
             transport->answer(transport->last().id, {{"userId", "p1"}, {"scriptData", json::object()}});
             c.update();
         }},
    };
    for (const auto& c : cases) {
        // The transport outlives the client of the previous round, so its old entries would
        // otherwise be answered and counted again.
        transport->clearSent();
        auto client = makeClient();
        std::optional<Response> answer;
        transport->failNextSend();
        const auto id = client->send(playerInfo(), keep(answer));
        client->update();
        ASSERT_TRUE(answer) << c.name << ": the screen that sent it hears that this try failed";
        EXPECT_FALSE(answer->wasSent());
        EXPECT_EQ(datFiles().size(), 1u) << c.name;
        EXPECT_EQ(client->waitingDurableRequests().size(), 1u) << c.name;

        c.nextTry(*client);
        std::vector<backend::RequestId> recovered;
        // The sender's handler was used up by the failed answer, so the answer to the repeat comes
        // out here. The list is joined after the repeat is sent but before the `update()` that
        // delivers, so nothing is missed.
        auto m = client->recoveredAnswers().join([&](const Response& r) { recovered.push_back(r.requestId()); });
        std::size_t tries = 0;
        // In the sign-in round this list also holds the sign-in itself, which gets a second answer
        // here. The checks below therefore count by `id` and not by the size of the lists.
        for (const auto& r : transport->sent()) {
            if (r.id == id) ++tries;
            transport->answerScript(r.id, {});
        }
        client->update();
        EXPECT_EQ(tries, 1u) << c.name;
        EXPECT_EQ(std::count(recovered.begin(), recovered.end(), id), 1) << c.name;
        EXPECT_TRUE(datFiles().empty()) << c.name;
    }
}

TEST_F(ClientTest, DurableRequestsQueuedOfflineAreSentInOrderWhenBackOnline) {
    auto client = makeClient(false);
    // Three slots from the start, since the handlers keep references to them.
    std::vector<std::optional<Response>> answers(3);
    for (int i = 0; i < 3; ++i) {
        client->send(Request::event("UpdateDeckData").with("n", std::int64_t{i}).markDurable(), keep(answers[i]));
    }
    // Offline, a request without durability has nowhere to wait. It fails at the next `update()`
    // with `wasSent()` false, while the three durable ones stay unanswered.
    std::optional<Response> notDurable;
    client->send(Request::pushRegistration("FCM", "tok"), keep(notDurable));
    client->update();
    EXPECT_TRUE(transport->sent().empty());
    EXPECT_EQ(datFiles().size(), 3u);
    ASSERT_TRUE(notDurable) << "a request that cannot wait fails at once";
    EXPECT_FALSE(notDurable->wasSent());
    for (const auto& a : answers) EXPECT_FALSE(a);

    client->setOnline(true);
    // `setOnline(true)` sends the waiting requests before it returns, so no `update()` is needed
    // to see them.
    ASSERT_EQ(transport->sent().size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(transport->sent()[i].attributes.getInt("n"), i);
    // Each answer echoes the request's own `n`, so the loop below can tell whether answer 0, 1 or
    // 2 reached the wrong handler.
    for (const auto& r : transport->sent()) transport->answerScript(r.id, {{"n", r.attributes.getInt("n").value()}});
    client->update();
    // This is still the client the requests were given to, so their handlers are attached and get
    // the answers directly instead of through `recoveredAnswers()`.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(answers[i]);
        EXPECT_EQ(answers[i]->scriptData().getInt("n"), i);
    }
    EXPECT_TRUE(datFiles().empty());
}

TEST_F(ClientTest, UnansweredDurableRequestsAreSentAgainAfterAReconnect) {
    auto client = makeClient();
    std::optional<Response> answer;
    const auto id = client->send(playerInfo(), keep(answer));
    // Losing the connection leaves it open whether the first send arrived, so an unanswered
    // durable request goes out again on reconnect. Keeping its id lets the answers to both copies
    // be matched to one request.
    client->setOnline(false);
    client->setOnline(true);
    ASSERT_EQ(transport->sent().size(), 2u);
    EXPECT_EQ(transport->sent()[1].id, id) << "the repeat carries the same id";
    // Both copies get an answer before the update. The first one queued, with `n` 1, is delivered
    // and the second is dropped, because the request is no longer waiting.
    transport->answerScript(id, {{"n", 1}});
    transport->answerScript(id, {{"n", 2}});
    client->update();
    ASSERT_TRUE(answer);  // keep() fails the test on a second delivery
    EXPECT_EQ(answer->scriptData().getInt("n"), 1);
}

TEST_F(ClientTest, AvailabilityIsRaisedOnChangeFromTheUpdate) {
    auto client = makeClient();
    std::vector<bool> heard;
    auto membership = client->availability().join([&](bool online) { heard.push_back(online); });
    client->setOnline(true);  // no change
    client->setOnline(false);
    EXPECT_TRUE(heard.empty());
    // Each change gets its own update, so the listener is expected to hear one value at a time:
    // false here, then true.
    client->update();
    client->setOnline(true);
    client->update();
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_TRUE(client->isAvailable());
}

TEST_F(ClientTest, PushesReachTheListOfTheirKindFromTheUpdate) {
    auto client = makeClient();
    std::vector<std::string> heard;
    auto script = pushes.scriptMessage.join([&](const backend::PushMessage& p) {
        // Missing fields show up as "?" or "-" in the text, so a badly read push fails the
        // comparison with a visible cause.
        heard.push_back("script:" + p.extCode().value_or("?") + ":" +
                        (p.data().getBool("StartMatch").value_or(false) ? "start" : "-"));
    });
    auto turn = pushes.challengeTurnTaken.join(
        [&](const backend::PushMessage& p) { heard.push_back("turn:" + p.challengeId().value_or("?")); });
    transport->push(backend::PushKind::ScriptMessage, {{"extCode", "JobSelectionMessage"}, {"data", {{"StartMatch", true}}}});
    transport->push(backend::PushKind::ChallengeTurnTaken, {{"challenge", {{"challengeId", "c9"}}}, {"scriptData", {}}});
    transport->push(backend::PushKind::ChallengeWon, {{"challenge", {{"challengeId", "c9"}}}});  // nobody listens
    EXPECT_TRUE(heard.empty());
    client->update();
    // The exact list proves three things at once: arrival order is kept across kinds, each push
    // reaches its own list, and the win that nobody listens for does not leak into another list.
    EXPECT_EQ(heard, (std::vector<std::string>{"script:JobSelectionMessage:start", "turn:c9"}));
}

TEST_F(ClientTest, ClientsDeliverToTheProcessWideListsByDefault) {
    // `pushListeners` is left unset here on purpose; that is the case in which the client falls
    // back to the process-wide lists.
    ClientSettings settings;
    settings.dataFolder = folder.path();
    Client client(settings, transport, key);
    int heard = 0;
    auto m = backend::PushListeners::shared().achievementEarned.join([&](const backend::PushMessage& p) {
        // Adds 1 for the right text and 100 for a wrong one, so a total of 1 means exactly one
        // push with the right summary; a double delivery would give 2.
        heard += p.summary() == "First win" ? 1 : 100;
    });
    transport->push(backend::PushKind::AchievementEarned, {{"summary", "First win"}});
    client.update();
    EXPECT_EQ(heard, 1);
}

TEST_F(ClientTest, AListenerThatThrowsIsLoggedAndTheOthersStillHear) {
    auto client = makeClient();
    std::optional<Response> second;
    // The throwing handler belongs to the request answered first, so the second handler can run
    // only if the exception is caught around each delivery and not around the whole update.
    client->send(playerInfo(), [](const Response&) { throw std::runtime_error("boom"); });
    client->send(playerInfo(), keep(second));
    for (const auto& r : transport->sent()) transport->answerScript(r.id, {});
    logging::Capture capture;
    client->update();
    EXPECT_TRUE(second);
    EXPECT_TRUE(capture.contains("boom"));
}

TEST_F(ClientTest, SavedRequestsAreEncryptedDatFilesOfTheDataFolderTopLevel) {
    // Offline, so both requests stay unsent and their files remain to be looked at.
    auto client = makeClient(false);
    client->send(Request::event("changePassword")
                     .with("oldPassword", "old-Secret-1")
                     .with("newPassword", "new-Secret-2")
                     .markDurable(),
                 nullptr);
    client->send(Request::authentication("ann@example", "login-Secret-3").markDurable(), nullptr);
    const auto files = datFiles();
    ASSERT_EQ(files.size(), 2u);
    for (const auto& name : files) EXPECT_TRUE(name.starts_with("request-")) << name;
    // The list includes the user name and the event key besides the passwords: the whole record
    // has to be unreadable on disk, not just its secret fields.
    for (const char* secret : {"old-Secret-1", "new-Secret-2", "login-Secret-3", "ann@example", "changePassword"}) {
        EXPECT_FALSE(folder.anyFileContains(secret)) << secret;
    }
    // The mask keeps the read, write and execute bits alone. What must remain is read and write
    // for the owner and nothing for group or others.
    EXPECT_EQ(std::filesystem::status(folder / files[0]).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(ClientTest, ANewClientSendsTheSavedRequestsInOrderAndHandsTheirAnswersToRecoveredAnswers) {
    std::vector<backend::RequestId> ids;
    {
        auto first = makeClient(false);
        for (int i = 0; i < 3; ++i) {
            ids.push_back(first->send(Request::event("E").with("n", std::int64_t{i}).markDurable(), nullptr));
        }
    }  // gone without ever being online: the files are all that is left
    // These requests were made without a sign-in, so they have no player to wait for and go out
    // while the new client is being built. Requests saved after a sign-in behave differently and
    // wait for that player.
    auto second = makeClient(true);
    ASSERT_EQ(transport->sent().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(transport->sent()[i].id, ids[i]);
        EXPECT_EQ(transport->sent()[i].attributes.getInt("n"), i);
    }
    std::vector<backend::RequestId> recovered;
    // Handlers cannot be saved with a request, so answers to requests from an earlier client have
    // no sender left and are handed to this list.
    auto m = second->recoveredAnswers().join([&](const Response& r) { recovered.push_back(r.requestId()); });
    for (const auto& r : transport->sent()) transport->answerScript(r.id, {});
    second->update();
    EXPECT_EQ(recovered, ids);
    EXPECT_TRUE(datFiles().empty());
}

TEST_F(ClientTest, ADamagedSavedRequestIsLoggedAndSetAsideWhileTheOthersAreSent) {
    {
        auto first = makeClient(false);
        first->send(Request::event("A").markDurable(), nullptr);
        first->send(Request::event("B").markDurable(), nullptr);
    }
    // Offline sends keep their files after the first client is gone, and the listing flushes the
    // writer, so both names are there to tamper with.
    const auto files = datFiles();
    ASSERT_EQ(files.size(), 2u);
    writeFile(folder / files[0], "garbage");
    // Twenty nines are more than an unsigned 64-bit number can hold (its largest value is
    // 18446744073709551615), so the number in the name is as unusable as the empty content.
    writeFile(folder / "request-99999999999999999999.dat", "");

    logging::Capture capture;
    auto second = makeClient(true);
    ASSERT_EQ(transport->sent().size(), 1u);
    EXPECT_EQ(transport->sent()[0].eventKey, "B");
    EXPECT_TRUE(capture.contains("damaged"));
    EXPECT_TRUE(std::filesystem::exists(folder / (files[0] + ".damaged")));
    // B was sent but not answered, so its file stays. Both bad files have left the `.dat` names,
    // which keeps them from being picked up at the next start.
    EXPECT_EQ(datFiles(), std::vector<std::string>{files[1]});
}

TEST_F(ClientTest, SavedRequestsOfAnotherKeyAreSetAsideNotSent) {
    {
        auto first = makeClient(false);
        first->send(Request::event("A").markDurable(), nullptr);
    }
    // `makeClient()` reads the member when called, so the second client gets the new key while the
    // file on disk was written with the old one. A file that does not open under the key is
    // treated the same way as a corrupted one.
    key = device::SecretKey::generate();
    logging::Capture capture;
    auto second = makeClient(true);
    EXPECT_TRUE(transport->sent().empty());
    EXPECT_TRUE(capture.contains("damaged"));
    EXPECT_TRUE(datFiles().empty());
}

// Covers two ways a saved request can vanish before it is sent: A is discarded through the client,
// and B loses its file to a sweep that goes straight to the writer. In both cases the sender must
// still hear that the request was not sent.
TEST_F(ClientTest, DeletingTheDatFilesAtLogoutStopsTheirReplay) {
    auto client = makeClient(false);
    std::optional<Response> viaClient;
    std::optional<Response> viaFiles;
    client->send(Request::event("A").markDurable(), keep(viaClient));
    client->discardSavedRequests();
    EXPECT_TRUE(datFiles().empty());
    client->send(Request::event("B").markDurable(), keep(viaFiles));
    // What the system's deletion at logout does.
    engine::FileWriter::shared().sweep(folder.path(), [](std::string_view name) { return name.ends_with(".dat"); });

    // No call told the client itself about the sweep. Going online must still notice that B's file
    // is gone, or a request deleted at logout would be sent from memory.
    client->setOnline(true);
    client->update();
    EXPECT_TRUE(transport->sent().empty());
    ASSERT_TRUE(viaClient);
    ASSERT_TRUE(viaFiles);
    EXPECT_FALSE(viaClient->wasSent());
    EXPECT_FALSE(viaFiles->wasSent());
}

TEST_F(ClientTest, WithoutAKeyDurableRequestsStayInMemoryAndNothingIsWritten) {
    ClientSettings settings;
    settings.dataFolder = folder.path();
    settings.online = false;
    settings.pushListeners = &pushes;
    // Starts before the client is built, because the warning comes from the constructor.
    logging::Capture capture;
    Client client(settings, transport, std::nullopt);
    EXPECT_TRUE(capture.contains("memory only", logging::Level::Warning));
    client.send(Request::authentication("ann", "pw-in-memory").markDurable(), nullptr);
    // Looks at the whole folder and not just at `.dat` names, so a leftover temporary file would
    // count as well.
    EXPECT_TRUE(folder.files().empty());
    EXPECT_EQ(client.waitingDurableRequests().size(), 1u);
    client.setOnline(true);
    // Without a file the request still waits offline and goes out on reconnect; what it loses is
    // surviving a restart.
    EXPECT_EQ(transport->sent().size(), 1u);
}

namespace {

// Signs `client` in as `player` through a sign-in answer.
void signIn(Client& client, ScriptedTransport& transport, const std::string& player) {
    // Needs an online client that sends at once, as `makeClient()` gives by default: otherwise
    // `last()` would be some earlier request and the answer would go to the wrong one. The
    // `userId` in the answer names the player, and the `update()` that takes it in also sends what
    // was saved for that player.
    client.send(Request::authentication("ann", "pw").markDurable(), nullptr);
    transport.answer(transport.last().id, {{"userId", player}, {"scriptData", json::object()}});
    client.update();
}

std::vector<std::string> eventKeys(const std::vector<Request>& sent) {
    std::vector<std::string> keys;
    // Sign-ins are told apart by kind and shown under a fixed label, so the order of sign-ins and
    // events can be compared as plain text.
    for (const auto& r : sent) keys.push_back(r.kind == backend::RequestKind::Authentication ? "sign-in" : r.eventKey);
    return keys;
}

}  // namespace

TEST_F(ClientTest, SavedRequestsWaitForTheirPlayerToSignInAndAreThenSentOnce) {
    std::vector<backend::RequestId> ids;
    {
        auto first = makeClient();
        // Durable requests made from here on belong to p1, which is what later holds them back
        // from other players.
        signIn(*first, *transport, "p1");
        first->setOnline(false);
        ids.push_back(first->send(Request::event("PlayCard").markDurable(), nullptr));
        ids.push_back(first->send(Request::event("GetPlayerInfo").markDurable(), nullptr));
    }  // killed before they went out
    // The second client shares this transport; clearing it makes the counts and positions below
    // start at zero.
    transport->clearSent();
    auto second = makeClient();
    EXPECT_TRUE(transport->sent().empty()) << "nothing goes out before the sign-in";
    EXPECT_EQ(datFiles().size(), 2u);

    signIn(*second, *transport, "p2");
    EXPECT_EQ(eventKeys(transport->sent()), (std::vector<std::string>{"sign-in"})) << "another player's requests wait";

    std::vector<backend::RequestId> recovered;
    auto m = second->recoveredAnswers().join([&](const Response& r) { recovered.push_back(r.requestId()); });
    // Copies the sent list at the moment the sign-in's handler runs. Checking after `update()`
    // would not show whether the saved requests went out before or after that handler.
    std::vector<std::string> heardBySignIn;
    second->send(Request::authentication("ann", "pw").markDurable(),
                 [&](const Response&) { heardBySignIn = eventKeys(transport->sent()); });
    transport->answer(transport->last().id, {{"userId", "p1"}, {"scriptData", json::object()}});
    second->update();
    EXPECT_EQ(heardBySignIn, (std::vector<std::string>{"sign-in", "sign-in", "PlayCard", "GetPlayerInfo"}))
        << "sent in order before the sign-in's own handler runs";
    // Positions 0 and 1 are the sign-ins of p2 and p1, so the answers start at position 2 with the
    // two saved requests.
    for (std::size_t i = 2; i < transport->sent().size(); ++i) transport->answerScript(transport->sent()[i].id, {});
    second->update();
    EXPECT_EQ(recovered, ids);
    EXPECT_TRUE(datFiles().empty());
    signIn(*second, *transport, "p1");
    // Four entries were there already: two sign-ins and two events. This third sign-in makes five;
    // a repeat of the saved requests would make seven.
    EXPECT_EQ(transport->sent().size(), 5u) << "sent once";
}

TEST_F(ClientTest, ARefusalForWantOfASessionIsNotTheAnswer) {
    auto client = makeClient();
    signIn(*client, *transport, "p1");
    std::optional<Response> answer;
    const auto id = client->send(Request::event("PlayCard").markDurable(), keep(answer));
    // The player is signed in, so this error means the session is gone and not that the request
    // was judged. The sender hears it, and the request goes back to waiting.
    transport->answerError(id, {{"authentication", "NOTAUTHORIZED"}});
    client->update();
    ASSERT_TRUE(answer) << "the screen hears the refusal and goes on";
    EXPECT_TRUE(answer->hasErrors());
    EXPECT_EQ(datFiles().size(), 1u) << "the request keeps its file";
    // The count is 2 here, the sign-in and PlayCard. A reconnect normally repeats waiting durable
    // requests, so an unchanged count shows that this one is waiting for a sign-in instead.
    const auto sentBefore = transport->sent().size();
    client->setOnline(false);
    client->setOnline(true);
    EXPECT_EQ(transport->sent().size(), sentBefore) << "held until its player signs in again";

    std::vector<backend::RequestId> recovered;
    auto m = client->recoveredAnswers().join([&](const Response& r) { recovered.push_back(r.requestId()); });
    signIn(*client, *transport, "p1");
    // The two new entries are the sign-in and, released by its answer, the held request under its
    // old id.
    ASSERT_EQ(transport->sent().size(), sentBefore + 2);
    EXPECT_EQ(transport->sent().back().id, id);
    transport->answerScript(id, {});
    client->update();
    EXPECT_EQ(std::count(recovered.begin(), recovered.end(), id), 1);
    EXPECT_TRUE(datFiles().empty());

    // A request made before any sign-in has no session to wait for: the refusal is its answer.
    auto fresh = std::make_unique<TempFolder>();
    // Uses a folder of its own so that this client starts with no saved requests. The folder is
    // declared before the client and so outlives it.
    ClientSettings settings;
    settings.dataFolder = fresh->path();
    settings.pushListeners = &pushes;
    Client anonymous(settings, transport, key);
    std::optional<Response> early;
    const auto earlyId = anonymous.send(Request::event("GetPlayerInfo").markDurable(), keep(early));
    transport->answerError(earlyId, {{"authentication", "NOTAUTHORIZED"}});
    anonymous.update();
    ASSERT_TRUE(early);
    EXPECT_TRUE(anonymous.waitingDurableRequests().empty());
}

TEST_F(ClientTest, AnOlderSavedFileGoesWithTheNextPlayerToSignIn) {
    Request request = Request::event("UpdateDeckData").markDurable();
    // The record is written straight to disk without passing through `send()`, so the id is filled
    // in by hand.
    request.id = "0123456789abcdef0123456789abcdef";
    // The empty last field leaves the player unknown. Such a record is not sent when the client is
    // built, unlike a request saved by a client nobody had signed in to; it waits, and the first
    // player to sign in takes it along.
    backend::DurableRecord older{3, request, std::nullopt};
    // Used here for its file naming, so that the record lands under the name a client on this
    // folder looks for. The key is the fixture's, so that client can open it.
    backend::DurableQueue queue(folder.path(), key);
    writeFile(queue.pathOf(3), backend::encodeDurableRecord(key, older));
    auto client = makeClient();
    EXPECT_TRUE(transport->sent().empty());
    signIn(*client, *transport, "p1");
    ASSERT_EQ(transport->sent().size(), 2u);
    EXPECT_EQ(transport->sent()[1].id, request.id);
}

TEST_F(ClientTest, SavedFilesThatCannotBeReadAreLeftUntouchedAndTheirNamesNotReused) {
    {
        auto first = makeClient(false);
        first->send(Request::event("A").markDurable(), nullptr);
    }
    std::filesystem::create_directory(folder / "request-00000000000000000007.dat");  // unreadable in a file's place
    {
        // Without the key nothing can be opened: every file stays as it is.
        ClientSettings settings;
        settings.dataFolder = folder.path();
        settings.pushListeners = &pushes;
        logging::Capture capture;
        Client keyless(settings, transport, std::nullopt);
        EXPECT_TRUE(capture.contains("cannot be opened without the key; left untouched"));
        EXPECT_TRUE(capture.contains("cannot be read (it is a folder); left untouched"));
        EXPECT_FALSE(capture.mentions("damaged"));
    }
    // The count is one because the folder named like a request is not listed as a file; request
    // A's file is still in place.
    EXPECT_EQ(datFiles().size(), 1u);
    auto client = makeClient(false);
    const auto id = client->send(Request::event("B").markDurable(), nullptr);
    (void)id;
    // Saved files here are number 1 and the unreadable 7. Going by readable files alone the next
    // number would be 2; it has to be 8, one past the highest name present, so that later requests
    // neither collide with 7 nor sort before it.
    EXPECT_TRUE(std::filesystem::exists(folder / "request-00000000000000000008.dat"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "request-00000000000000000007.dat"));
    EXPECT_FALSE(std::filesystem::exists(folder / "request-00000000000000000007.dat.damaged"));
}

TEST_F(ClientTest, ApiStageIsASetting) {
    auto client = makeClient();
    // A new client starts at this stage, and the setter takes effect at once without an
    // `update()`.
    EXPECT_EQ(client->apiStage(), "live");
    client->setApiStage("preview");
    EXPECT_EQ(client->apiStage(), "preview");
}

// The writer's promises as the app ships (no wait for saves): a durable request goes out only once its
// file is on disk, and its file goes after its answer through the same writer.
TEST_F(ClientTest, ADurableRequestGoesOutOnlyOnceItsFileIsOnDisk) {
    auto client = makeClient(true, false);
    std::optional<Response> answer;
    {
        // Keeps the writer busy until the end of the block, so the save stays queued and the check
        // inside cannot be won or lost by timing. The name lacks the `.dat` ending, which keeps it
        // out of `datFiles()`.
        WriterHold hold(engine::FileWriter::shared(), folder / "hold");
        client->send(playerInfo(), keep(answer));
        client->update();
        EXPECT_TRUE(transport->sent().empty()) << "not before its file is on disk";
        EXPECT_EQ(client->waitingDurableRequests().size(), 1u);
    }
    // Puts the file on disk but tells the client nothing yet: the client picks up the result in
    // `update()`, on its own thread, and sends then.
    engine::FileWriter::shared().flush();
    EXPECT_EQ(datFiles().size(), 1u);
    EXPECT_TRUE(transport->sent().empty()) << "the saved notice comes with the next update";
    client->update();
    ASSERT_EQ(transport->sent().size(), 1u);
    EXPECT_EQ(datFiles().size(), 1u) << "the file stays while the request waits for its answer";

    transport->answerScript(transport->last().id, {{"ok", true}});
    client->update();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->wasSent());
    EXPECT_TRUE(datFiles().empty());
}

TEST_F(ClientTest, AwaitSavesReturnsOnceTheFilesAreOnDiskAndUnansweredCountsTheRequestUntilItsAnswer) {
    // Between two frames a loop faster than real time waits for the writer, so the next frame sends.
    auto client = makeClient(true, false);
    std::optional<Response> answer;
    auto hold = std::make_unique<WriterHold>(engine::FileWriter::shared(), folder / "hold");
    client->send(playerInfo(), keep(answer));
    EXPECT_EQ(client->unanswered(), 1u);
    // The delay makes it likely that `awaitSaves()` is already blocked when the writer is let go.
    // The result does not hang on it: if the release came first, the file would still be on disk
    // when the call returns.
    std::thread releaser([&hold] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        hold->release();
    });
    client->awaitSaves();
    // Joined before the next ASSERT, which can leave the test early; destroying a thread that is
    // still joinable ends the process.
    releaser.join();
    client->update();
    ASSERT_EQ(transport->sent().size(), 1u) << "the file is on disk once awaitSaves returns";
    // Sending does not lower the count; the request counts as unanswered from `send()` until its
    // answer is delivered.
    EXPECT_EQ(client->unanswered(), 1u);
    transport->answerScript(transport->last().id, {{"ok", true}});
    client->update();
    ASSERT_TRUE(answer);
    EXPECT_EQ(client->unanswered(), 0u);
    client->awaitSaves();  // nothing with the writer: returns at once
}

// A logout while saves are still queued: neither the client's own discard nor the system's "*.dat"
// deletion is overtaken, a save queued before it never brings its file back, and one after it is kept.
TEST_F(ClientTest, ALogoutWhileSavesAreQueuedIsNeitherUndoneNorOvertaken) {
    for (const bool systemDeletion : {false, true}) {
        SCOPED_TRACE(systemDeletion ? "the system's deletion" : "the client's discard");
        transport->clearSent();
        auto client = makeClient(true, false);
        std::optional<Response> before;
        std::optional<Response> after;
        {
            // While the writer is held, its queue fills in a known order: save Before, delete,
            // save After. Run in that order, the deletion removes the first file and cannot touch
            // the third step's.
            WriterHold hold(engine::FileWriter::shared(), folder / "hold");
            client->send(Request::event("Before").markDurable(), keep(before));
            if (systemDeletion) {
                engine::FileWriter::shared().sweep(folder.path(),
                                                   [](std::string_view name) { return name.ends_with(".dat"); });
            } else {
                client->discardSavedRequests();
            }
            client->send(Request::event("After").markDurable(), keep(after));
        }
        // The one file left is After's. If the deletion had run ahead of the first save there
        // would be two, and if it had run last there would be none.
        ASSERT_EQ(datFiles().size(), 1u);
        client->update();
        EXPECT_EQ(eventKeys(transport->sent()), std::vector<std::string>{"After"});
        transport->answerScript(transport->last().id, {{"ok", true}});
        client->update();
        ASSERT_TRUE(before);
        EXPECT_FALSE(before->wasSent());
        ASSERT_TRUE(after);
        EXPECT_TRUE(after->wasSent());
        EXPECT_TRUE(datFiles().empty());
    }
}

// A save that fails is logged and the request is still sent, kept in memory only, with or without the
// wait for saves.
TEST_F(ClientTest, ADurableRequestWhoseSaveFailedIsLoggedAndSentAllTheSame) {
    for (const bool waitForSaves : {true, false}) {
        SCOPED_TRACE(waitForSaves ? "waiting for saves" : "saved by the writer meanwhile");
        // A folder for each round restarts the numbering at 1, so the obstacle below is sure to
        // lie in the way of the first request. It is declared before the client and so outlives
        // it.
        TempFolder own;
        ClientSettings settings;
        settings.dataFolder = own.path();
        settings.waitForSaves = waitForSaves;
        settings.pushListeners = &pushes;
        auto scripted = std::make_shared<ScriptedTransport>();
        Client client(settings, scripted, key);
        // Something in the way of the first request's file.
        std::filesystem::create_directory(own / "request-00000000000000000001.dat.tmp");
        logging::Capture capture;
        std::optional<Response> answer;
        client.send(playerInfo(), keep(answer));
        // With `waitForSaves` off the failure is known once the writer has run and is acted on in
        // the next `update()`. With it on, the request has gone out already and both calls merely
        // do no harm.
        engine::FileWriter::shared().flush();
        client.update();
        EXPECT_TRUE(capture.contains("kept in memory only", logging::Level::Error));
        ASSERT_EQ(scripted->sent().size(), 1u);
        scripted->answerScript(scripted->last().id, {{"ok", true}});
        client.update();
        ASSERT_TRUE(answer);
        EXPECT_TRUE(answer->wasSent());
    }
}

TEST_F(ClientTest, ADurableRequestTheBackendCouldNotStoreIsKeptAndGoesOnceWhenItStoresAgain) {
    auto client = makeClient();
    signIn(*client, *transport, "p1");
    std::vector<bool> saving;
    auto s = client->progressSaving().join([&](bool storing) { saving.push_back(storing); });
    std::vector<backend::RequestId> recovered;
    auto m = client->recoveredAnswers().join([&](const Response& r) { recovered.push_back(r.requestId()); });

    std::optional<Response> bought;
    std::optional<Response> read;
    const auto buy = client->send(Request::event("BuyHintPacks").with("hintPackId", 1).markDurable(), keep(bought));
    // The same refusal is given to a request that is not durable, to show that it is dropped after
    // its answer while the purchase is kept.
    const auto info = client->send(Request::event("GetPlayerInfo"), keep(read));  // not durable
    transport->answerError(buy, {{"storage", "NOTSAVED"}});
    transport->answerError(info, {{"storage", "NOTSAVED"}});
    client->update();
    ASSERT_TRUE(bought && read) << "both screens hear the refusal and go on";
    EXPECT_EQ(bought->errorData().getString("storage"), "NOTSAVED");
    // Two refusals arrive in one update but a single false is heard: the list is raised when the
    // state changes, not for each refused request.
    EXPECT_EQ(saving, std::vector<bool>{false});
    EXPECT_EQ(datFiles().size(), 1u) << "the purchase keeps its file";
    EXPECT_EQ(client->waitingDurableRequests().size(), 1u);
    // The two counts part ways here: the purchase is still among the waiting durable requests, but
    // its sender has been answered, so it no longer counts as unanswered.
    EXPECT_EQ(client->unanswered(), 0u) << "nothing waits in the frames for it";

    // The count is 3 here: the sign-in, the purchase and the read.
    const auto sentBefore = transport->sent().size();
    const auto ignore = [](const Response&) {};
    const auto again = client->send(Request::event("GetPlayerInfo"), ignore);
    EXPECT_EQ(transport->sent().size(), sentBefore + 1) << "held while nothing shows the backend storing";
    // An ordinary answer without the storage error is the sign that the backend stores again. The
    // same `update()` that delivers it raises true and sends the held purchase.
    transport->answerScript(again, {});
    client->update();
    EXPECT_EQ(saving, (std::vector<bool>{false, true}));
    ASSERT_EQ(transport->sent().size(), sentBefore + 2);
    EXPECT_EQ(transport->sent().back().id, buy) << "sent again under its own id";

    transport->answerScript(buy, {});
    client->update();
    // The purchase's own handler was used up by the refusal, so its final answer comes out on the
    // recovered list.
    EXPECT_EQ(recovered, std::vector<backend::RequestId>{buy});
    EXPECT_TRUE(datFiles().empty());
    EXPECT_TRUE(client->waitingDurableRequests().empty());
    transport->answerScript(client->send(Request::event("GetPlayerInfo"), ignore), {});
    client->update();
    EXPECT_EQ(transport->sent().size(), sentBefore + 3) << "sent once more, not at every stored answer";
}

TEST_F(ClientTest, ASavedRequestKeepsItsFileUntilItsAnswerHasBeenActedOn) {
    for (const bool waitForSaves : {true, false}) {
        SCOPED_TRACE(waitForSaves ? "waiting for saves" : "saving while the frames go on");
        auto client = makeClient(true, waitForSaves);
        client->awaitSaves();
        std::vector<std::string> filesWhileHandled;
        // Lists the folder from inside the handler. The file has to be there still, so its removal
        // must come after the handler returns and not when the answer arrives.
        const auto id = client->send(Request::registration("ann", "pw", "Ann").markDurable(),
                                     [&](const Response&) { filesWhileHandled = datFiles(); });
        client->awaitSaves();
        client->update();  // sends it once its file is on disk
        ASSERT_EQ(transport->last().id, id);
        transport->answer(id, {{"userId", "p1"}, {"scriptData", json::object()}});
        client->update();
        EXPECT_EQ(filesWhileHandled.size(), 1u) << "a kill while the answer is acted on sends it again";
        EXPECT_TRUE(datFiles().empty());
    }
}
