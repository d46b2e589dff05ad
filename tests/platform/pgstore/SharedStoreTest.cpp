// Several backends (as several server processes would) on one PostgreSQL database.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "TempFolder.h"
#include "TestDatabase.h"
#include "backend/Transport.h"
#include "localbackend/LocalBackend.h"
#include "pgstore/PgStore.h"

using backend::Request;
using localbackend::EventContext;
using localbackend::PgStore;
using nlohmann::json;

namespace {

// A connection driven by hand that keeps the backend's last answer.
class Line : public backend::TransportSink {
public:
    explicit Line(localbackend::LocalBackend& server) : connection(server.connect()) { connection->attach(this); }
    ~Line() override { connection->attach(nullptr); }
    json send(Request request, const std::string& id) {
        request.id = id;
        last.reset();
        connection->send(request);
        return last ? last->value() : json();
    }
    void deliverAnswer(const backend::RequestId&, backend::Document body) override { last = std::move(body); }
    void deliverPush(backend::PushMessage) override {}

    std::shared_ptr<localbackend::LocalConnection> connection;
    std::optional<backend::Document> last;
};

// One backend of its own folder (its settings) on the shared database, counting "Tally" requests in
// one row every backend reads and writes.
struct Server {
    explicit Server(const TestDatabase& database)
        : backend({.dataFolder = folder.path(),
                   .passwordHashing = localbackend::PasswordHasher::Strength::Minimal,
                   .openStore = [&] { return std::make_unique<PgStore>(database.uri()); }}) {
        backend.registerEvent("Tally", [](EventContext& ctx) {
            auto& count = ctx.backend().rowAt("counters", "tally");
            count = count.is_number() ? count.get<int>() + 1 : 1;
            return localbackend::answer::script({{"total", count}});
        });
    }
    TempFolder folder;
    localbackend::LocalBackend backend;
};

class SharedStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto server = TestDatabase::serverUri();
        if (!server) GTEST_SKIP() << TestDatabase::variable << " is not set: no PostgreSQL for this run";
        database.emplace(*server);
    }
    std::optional<TestDatabase> database;
};

const auto annRegistration = Request::registration("ann", "ann-pass-1", "ann").with("type", "STORES_FREE_PLAYER");

TEST_F(SharedStoreTest, ARequestIsAppliedOnceWhicheverServerGetsIt) {
    Server first(*database);
    Server second(*database);
    Line onFirst(first.backend);
    ASSERT_TRUE(onFirst.send(annRegistration, "r-ann").value("error", json()).is_null());
    EXPECT_EQ(onFirst.send(Request::event("Tally"), "t1")["scriptData"]["total"], 1);

    // The client reconnects to the other server and sends both again: its sign-in proves itself by
    // its password, and the repeat gets the first answer without being applied.
    Line onSecond(second.backend);
    EXPECT_EQ(onSecond.send(annRegistration, "r-ann").value("newPlayer", false), true);
    EXPECT_EQ(onSecond.connection->playerId(), onFirst.connection->playerId());
    EXPECT_EQ(onSecond.send(Request::event("Tally"), "t1")["scriptData"]["total"], 1);
    EXPECT_EQ(second.backend.applications("t1"), 1);

    // What one server wrote, the other reads afresh, though it had read the row before.
    EXPECT_EQ(onSecond.send(Request::event("Tally"), "t2")["scriptData"]["total"], 2);
    EXPECT_EQ(onFirst.send(Request::event("Tally"), "t3")["scriptData"]["total"], 3);
    EXPECT_EQ(onSecond.send(Request::event("Tally"), "t4")["scriptData"]["total"], 4);
}

TEST_F(SharedStoreTest, ALostDatabaseIsConnectedAgainAndRefusesRequestsWhileAway) {
    Server server(*database);
    Line line(server.backend);
    ASSERT_TRUE(line.send(annRegistration, "r-ann").value("error", json()).is_null());
    ASSERT_EQ(line.send(Request::event("Tally"), "t1")["scriptData"]["total"], 1);

    // Dropped by a restarted database: the next request connects anew.
    database->disconnectClients();
    EXPECT_EQ(line.send(Request::event("Tally"), "t2")["scriptData"]["total"], 2);

    // Away: requests are refused as not saved, timed tasks wait; nothing ends the backend.
    database->allowConnections(false);
    database->disconnectClients();
    int ran = 0;
    server.backend.schedule(1.0, [&] { ++ran; });
    EXPECT_EQ(line.send(Request::event("Tally"), "t3")["error"], json({{"storage", "NOTSAVED"}}));
    server.backend.advance(2.0);
    EXPECT_EQ(ran, 0);

    // Back: the request sent again is applied once, and the task runs.
    database->allowConnections(true);
    EXPECT_EQ(line.send(Request::event("Tally"), "t3")["scriptData"]["total"], 3);
    EXPECT_EQ(server.backend.applications("t3"), 1);
    server.backend.advance(0.0);
    EXPECT_EQ(ran, 1);
}

TEST_F(SharedStoreTest, RequestsOnTwoServersAtOnceNeverInterleave) {
    Server first(*database);
    Server second(*database);
    constexpr int perServer = 40;
    auto play = [](Server& server, const std::string& name) {
        Line line(server.backend);
        line.send(Request::registration(name, name + "-pass-1", name), "r-" + name);
        for (int n = 0; n < perServer; ++n) line.send(Request::event("Tally"), name + std::to_string(n));
    };
    std::thread other([&] { play(second, "bea"); });
    play(first, "ann");
    other.join();
    // Each increment read the row under the writers' lock: none was lost to another's.
    Line check(first.backend);
    check.send(Request::registration("cid", "cid-pass-1", "cid"), "r-cid");
    EXPECT_EQ(check.send(Request::event("Tally"), "last")["scriptData"]["total"], 2 * perServer + 1);
}

TEST_F(SharedStoreTest, AWriterWaitsForTheOneUnderWay) {
    PgStore first(database->uri());
    PgStore second(database->uri());
    first.begin();
    std::atomic<bool> secondBegan = false;
    std::optional<json> seen;
    std::thread other([&] {
        second.begin();
        secondBegan = true;
        seen = second.row("counters", "tally");
        second.commit({{"counters", "tally", json(2)}}, nullptr, nullptr);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(secondBegan) << "a second writer began while the first was under way";
    first.commit({{"counters", "tally", json(1)}}, nullptr, nullptr);
    other.join();
    EXPECT_EQ(seen, json(1)) << "the second writer reads what the first committed";
    EXPECT_EQ(first.row("counters", "tally"), json(2));
}

TEST_F(SharedStoreTest, TablesOfANewerVersionAreLeftAlone) {
    { PgStore made(database->uri()); }
    database->exec("UPDATE meta SET value = '99' WHERE key = 'schemaVersion'");
    EXPECT_THROW(PgStore again(database->uri()), localbackend::StorageError);
    EXPECT_THROW(PgStore nowhere("postgresql:///none?host=/nonexistent"), localbackend::StorageError);
}

}  // namespace
