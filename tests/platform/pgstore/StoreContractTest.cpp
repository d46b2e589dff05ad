// What every implementation of the backend's store promises, run against each: SQLite always,
// PostgreSQL when the test run has a server (STUMPWELL_TEST_POSTGRES).

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "TestDatabase.h"
#include "localbackend/StateStore.h"
#include "pgstore/PgStore.h"

using localbackend::AppliedRequest;
using localbackend::RowChange;
using localbackend::Store;
using nlohmann::json;

namespace {

// Runs one set of checks against both store implementations, chosen by the test parameter. The
// fixture owns the storage (a folder or a database) and open() builds a new store over it, so a
// test can write through one store and read through another to see what was really saved. Writes
// go in as lists of row changes handed to commit, optionally with an applied request and a list of
// pushes. Most results are read back as one JSON object and compared with the expected state.
enum class Kind { Sqlite, Postgres };

// A row change has a section, an optional key and an optional value. Key and value write a row, a
// key alone deletes it, and no key addresses the whole section, which a missing value then
// removes.
RowChange put(std::string section, std::string key, json value) { return {std::move(section), std::move(key), std::move(value)}; }
RowChange remove(std::string section, std::string key) { return {std::move(section), std::move(key), std::nullopt}; }
RowChange whole(std::string section, std::optional<json> value) { return {std::move(section), std::nullopt, std::move(value)}; }

class StoreContract : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        // The skip returns from SetUp at once, so empty() never dereferences a missing server
        // address, and the test body does not run.
        if (GetParam() == Kind::Postgres && !TestDatabase::serverUri()) {
            GTEST_SKIP() << TestDatabase::variable << " is not set: no PostgreSQL for this run";
        }
        empty();
    }

    // Starts again on an empty store.
    void empty() {
        if (GetParam() == Kind::Sqlite) {
            // Deleting the folder needs every store on it closed first; callers let their stores
            // go out of scope before calling this again.
            std::filesystem::remove_all(folder_.path());
            std::filesystem::create_directories(folder_.path());
            return;
        }
        database_.reset();
        database_.emplace(*TestDatabase::serverUri());
    }

    // Each call gives a separate store over the same storage, even while an earlier one is still
    // open.
    std::unique_ptr<Store> open() {
        if (GetParam() == Kind::Sqlite) return std::make_unique<localbackend::StateStore>(folder_.path());
        return std::make_unique<localbackend::PgStore>(database_->uri());
    }

    // Everything a store holds, read section by section and row by row.
    static json contents(Store& store) {
        json all = json::object();
        for (const auto& name : store.sections()) {
            auto value = store.section(name);
            // An empty accounts or players section counts as absent, whether or not a store lists
            // it. Any other section that is an empty object stays in the result.
            if (value.is_object() && value.empty() && (name == "accounts" || name == "players")) continue;
            if (value.is_object()) {
                // Reads each row singly as well, so the section read and the row read must agree.
                for (const auto& [key, entry] : value.items()) EXPECT_EQ(store.row(name, key), entry) << name << "/" << key;
            }
            if (!value.is_null()) all[name] = std::move(value);
        }
        return all;
    }

    TempFolder folder_;
    // Stays empty for SQLite, which needs only the folder.
    std::optional<TestDatabase> database_;
};

struct ContentCase {
    const char* name;
    // Each inner list is one commit, applied in order.
    std::vector<std::vector<RowChange>> commits;
    json expected;  // every section with its value; accounts and players only when not empty
};

const json account = {{"userId", "u1"},          {"displayName", "Alice"}, {"passwordHash", "$argon2id$x"},
                      {"signedInBefore", true},  {"deviceOS", "FCM"},      {"favourite", {{"team", 3}}}};
// 9007199254740993 is 2^53 + 1, which a double cannot hold: a store that passed it through one
// would give back 9007199254740992. The text carries quotes, a backslash, a newline and non-ASCII
// letters, and the list holds a null and an empty array.
const json oddValue = {{"big", 9007199254740993LL}, {"neg", -42},  {"real", 0.1}, {"text", "ünï \"q\" \\ \n"},
                       {"list", {1, nullptr, "x", json::array()}}, {"empty", json::object()}};

// Changes within a commit apply in order. In the fourth case wall is first replaced by an empty
// object, which drops w1, and then gets w2; the other way round w2 would be lost too. In the
// second case players loses its only row, so it is missing from the expected value.
const ContentCase contentCases[] = {
    {"rows of the typed and the plain sections",
     {{put("accounts", "alice", account), put("players", "u1", {{"xp", 5}}), put("challenges", "c1", {{"turn", 1}})}},
     {{"accounts", {{"alice", account}}}, {"players", {{"u1", {{"xp", 5}}}}}, {"challenges", {{"c1", {{"turn", 1}}}}}}},
    {"a row replaced and one removed in a later commit",
     {{put("challenges", "c1", {{"turn", 1}}), put("challenges", "c2", {{"turn", 1}}), put("players", "u1", {{"xp", 1}})},
      {put("challenges", "c1", {{"turn", 2}}), remove("challenges", "c2"), remove("players", "u1")}},
     {{"challenges", {{"c1", {{"turn", 2}}}}}}},
    {"plain values, and a section made a value drops its rows",
     {{whole("nextId", json(7)), whole("flags", json::array({true, false})), put("queue", "p1", {{"at", 1.5}})},
      {whole("queue", json("closed")), whole("nextId", json(8))}},
     {{"nextId", 8}, {"flags", {true, false}}, {"queue", "closed"}}},
    {"a whole section removed, another replaced by its new entries",
     {{put("pool", "a", json(1)), put("pool", "b", json(2)), put("wall", "w1", json("hi"))},
      {whole("pool", std::nullopt), whole("wall", json::object()), put("wall", "w2", json("there"))}},
     {{"wall", {{"w2", "there"}}}}},
    {"keys and values that quoting would break",
     {{put("challenges", "it's'; DROP TABLE section_entries; --", oddValue), put("challenges", "", json(0)),
       put("accounts", "bob", {{"userId", 12}, {"displayName", nullptr}})}},
     {{"challenges", {{"it's'; DROP TABLE section_entries; --", oddValue}, {"", 0}}},
      {"accounts", {{"bob", {{"userId", 12}, {"displayName", nullptr}}}}}}},
};

TEST_P(StoreContract, HoldsWhatWasCommittedAndReopensWithIt) {
    for (const auto& c : contentCases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once per test, not once per case, so each case clears what the last one left.
        empty();
        {
            auto store = open();
            for (const auto& changes : c.commits) {
                store->begin();
                store->commit(changes, nullptr, nullptr);
            }
            EXPECT_EQ(contents(*store), c.expected) << contents(*store).dump();
            EXPECT_EQ(store->row("challenges", "missing"), std::nullopt);
        }
        // The first store is gone by now, so this one can only know what was saved.
        auto reopened = open();
        EXPECT_EQ(contents(*reopened), c.expected);
    }
}

TEST_P(StoreContract, NothingIsWrittenWithoutCommit) {
    auto store = open();
    store->commit({put("players", "u1", {{"xp", 1}})}, nullptr, nullptr);  // opens and ends its own transaction
    store->begin();
    // A row committed earlier is readable inside an open transaction.
    EXPECT_EQ(store->row("players", "u1"), json({{"xp", 1}}));
    store->rollback();
    store->commit({}, nullptr, nullptr);  // nothing under way: nothing happens
    EXPECT_EQ(contents(*open()), json({{"players", {{"u1", {{"xp", 1}}}}}}));
}

TEST_P(StoreContract, RemembersAppliedRequestsWithTheirEffect) {
    auto store = open();
    EXPECT_EQ(store->lastSequence(), 0);
    // The three requests differ in their session: a name, an empty string and none at all. An
    // implementation must keep the last two apart.
    AppliedRequest signIn{"r1", 1, 1, {{"authToken", "[redacted]"}, {"userId", "u1"}}, "u1", "conn-1", "d1"};
    AppliedRequest signOut{"r2", 2, 1, {{"ok", true}}, "", "u1", "d2"};
    AppliedRequest move{"r3", 3, 1, {{"scriptData", {{"turn", 2}}}}, std::nullopt, "u1", ""};
    store->begin();
    // This commit ends the transaction begun above; the next two each run in their own.
    store->commit({put("accounts", "alice", account)}, &signIn, nullptr);
    store->commit({}, &signOut, nullptr);
    store->commit({put("challenges", "c1", {{"turn", 2}})}, &move, nullptr);

    auto reopened = open();
    for (const auto* expected : {&signIn, &signOut, &move}) {
        const auto got = reopened->applied(expected->id);
        ASSERT_TRUE(got) << expected->id;
        EXPECT_EQ(got->sequence, expected->sequence);
        EXPECT_EQ(got->count, expected->count);
        EXPECT_EQ(got->answer, expected->answer);
        EXPECT_EQ(got->session, expected->session);
        EXPECT_EQ(got->sender, expected->sender);
        EXPECT_EQ(got->digest, expected->digest);
    }
    EXPECT_EQ(reopened->applied("r4"), std::nullopt);
    EXPECT_EQ(reopened->lastSequence(), 3);
    // The lookup goes from the userId inside an account back to the key of its row.
    EXPECT_EQ(reopened->loginNameOf("u1"), "alice");
    EXPECT_EQ(reopened->loginNameOf("u2"), std::nullopt);
}

TEST_P(StoreContract, ForgetsASendersOldestRequestsOnly) {
    constexpr auto kept = localbackend::StateStore::rememberedPerSender;
    // One test body serves both stores only while their limits are equal.
    static_assert(kept == localbackend::PgStore::rememberedPerSender);
    auto store = open();
    std::int64_t sequence = 0;
    const auto apply = [&](const std::string& sender, const std::string& id) {
        const AppliedRequest applied{id, ++sequence, 1, json::object(), std::nullopt, sender, "d"};
        store->commit({}, &applied, nullptr);
    };
    // This request has the lowest sequence, so a limit counted over all senders would drop it
    // first.
    apply("bea", "bea-0");
    // Applies two more than the limit. With a limit of 5, ada-0 to ada-6 go in, ada-2 to ada-6
    // remain, and the last sequence is 8 with bea's request counted.
    for (std::int64_t n = 0; n < kept + 2; ++n) apply("ada", "ada-" + std::to_string(n));
    EXPECT_FALSE(store->applied("ada-0"));
    EXPECT_FALSE(store->applied("ada-1"));
    EXPECT_TRUE(store->applied("ada-2"));
    EXPECT_TRUE(store->applied("ada-" + std::to_string(kept + 1)));
    EXPECT_TRUE(store->applied("bea-0")) << "another sender's requests stay";
    EXPECT_EQ(store->lastSequence(), kept + 3);
}

TEST_P(StoreContract, KeepsEachPlayersPushesInOrderUntilAcknowledgedOrSessionless) {
    auto store = open();
    store->putSession({"hash-ada", "ada", 2000});
    store->putSession({"hash-bea", "bea", 1000});
    // The pushes go in with sequence 0 and commit writes the real numbers into the list, counting
    // separately for each player: ada 1, bea 1, ada 2.
    std::vector<localbackend::OutboxPush> pushes = {
        {"ada", 0, "ScriptMessage", {{"n", 1}}}, {"bea", 0, "ScriptMessage", {{"n", 1}}},
        {"ada", 0, "ChallengeStarted", {{"n", 2}}}};
    store->begin();
    store->commit({}, nullptr, &pushes);
    EXPECT_EQ(pushes[0].sequence, 1);
    EXPECT_EQ(pushes[1].sequence, 1);
    EXPECT_EQ(pushes[2].sequence, 2);
    std::vector<localbackend::OutboxPush> more = {{"ada", 0, "ScriptMessage", {{"n", 3}}}};
    store->commit({}, nullptr, &more);
    EXPECT_EQ(more[0].sequence, 3);

    auto reopened = open();
    // The bound is exclusive: after 1 come 2 and 3.
    const auto ada = reopened->pushesAfter("ada", 1);
    ASSERT_EQ(ada.size(), 2u);
    EXPECT_EQ(ada[0].kind, "ChallengeStarted");
    EXPECT_EQ(ada[1].body, json({{"n", 3}}));
    // Acknowledging 2 drops 1 and 2 and leaves 3.
    reopened->acknowledge({{"ada", 2}});
    EXPECT_EQ(reopened->pushesAfter("ada", 0).size(), 1u);
    EXPECT_EQ(reopened->lastPush("ada"), 3) << "numbers are never given twice";

    // The expiry time itself is already too late: bea's session, set to 1000, holds at 999 and not
    // at 1000.
    EXPECT_EQ(reopened->session("hash-bea", 999)->player, "bea");
    EXPECT_FALSE(reopened->session("hash-bea", 1000)) << "expired";
    // At 1500 bea's session has expired and ada's, set to 2000, has not, so only bea's waiting
    // pushes go.
    reopened->removeExpiredSessions(1500);
    EXPECT_TRUE(reopened->pushesAfter("bea", 0).empty()) << "no client will take them";
    // Push 3 was never acknowledged; it goes because ada's only session ends.
    reopened->removeSession("hash-ada");
    EXPECT_FALSE(reopened->session("hash-ada", 0));
    EXPECT_TRUE(reopened->pushesAfter("ada", 0).empty());
}

// The lambda names each run after its store instead of by index.
INSTANTIATE_TEST_SUITE_P(Stores, StoreContract, ::testing::Values(Kind::Sqlite, Kind::Postgres),
                         [](const auto& info) { return info.param == Kind::Sqlite ? "Sqlite" : "Postgres"; });

}  // namespace
