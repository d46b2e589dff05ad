/*
 * Checks what the embedded backend keeps on disk, often by changing its files from outside and
 * starting it again. The usual path is to store records through a client, close client and
 * backend, alter the files with sql() or plain file calls, and compare the log, the files set
 * aside and the surviving records after the next start. A log capture has to exist before the
 * start whose messages it checks. Later tests drive StateStore directly for numbered pushes and
 * sessions, and others check password hashes and the decoding of settings.
 */
#include <gtest/gtest.h>
#include <sodium.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>
#include <thread>

#include "BackendFixture.h"
#include "device/Sodium.h"
#include "localbackend/StateStore.h"
#include "log/Log.h"

namespace fs = std::filesystem;
using backend::Request;
using localbackend::EventContext;
using localbackend::StateStore;

namespace {

// Runs statements on a database file from outside the backend, as another program would.
void sql(const fs::path& file, const std::string& statements) {
    sqlite3* db = nullptr;
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    const int code = sqlite3_exec(db, statements.c_str(), nullptr, nullptr, &message);
    EXPECT_EQ(code, SQLITE_OK) << (message != nullptr ? message : "");
    // The message stays null when the statements succeed, and sqlite3_free() accepts null.
    sqlite3_free(message);
    sqlite3_close(db);
}

std::string randomBytes(std::size_t size) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (auto& b : bytes) b = static_cast<char>(random() & 0xff);
    return bytes;
}

// Records "n" in the "notes" section of the state, then fails when asked to.
void registerNote(localbackend::LocalBackend& server) {
    server.registerEvent("Note", [](EventContext& ctx) {
        // Both writes come before the possible throw, so a failing request has changes in two
        // sections that must be undone. Handlers belong to one backend object, so a test that
        // sends notes after a restart registers this again.
        ctx.backend().rowAt("notes", ctx.request().attributes.getString("key").value_or("?")) = true;
        (*ctx.backend().row("players", *ctx.playerId()))["noted"] = true;
        if (ctx.request().attributes.getInt("fail").value_or(0) == 1) throw std::runtime_error("half done");
        return localbackend::answer::script({{"Response", "success"}});
    });
}

}  // namespace

class StateStoreTest : public BackendFixture {
protected:
    fs::path database() const { return serverFolder / StateStore::fileName; }

    // A registered player, then the backend stopped so its database is complete in its main file.
    void registerAndStop(const std::string& user) {
        startClient();
        ASSERT_FALSE(registerAccount(user, user + "-pass-1").hasErrors());
        // The client goes first because its connection belongs to the server. When the server
        // closes the last connection to the database, SQLite moves its log into the main file.
        client.reset();
        server.reset();
    }
};

TEST_F(StateStoreTest, RecordsAndRepeatsSurviveARestartAndAreStoredTyped) {
    registerNote(*server);
    startClient();
    ASSERT_FALSE(registerAccount("ivy", "ivy-pass-1").hasErrors());
    // The returned id is kept to ask the restarted backend about this very request.
    const auto noteId = client->send(Request::event("Note").with("key", "a").markDurable(), nullptr);
    client->update();
    startBackend();
    registerNote(*server);
    EXPECT_EQ(server->state()["notes"], nlohmann::json({{"a", true}}));
    // The id was stored along with the note, so the new backend still counts the request as
    // applied once.
    EXPECT_EQ(server->applications(noteId), 1);
    EXPECT_TRUE(server->state()["accounts"]["ivy"]["passwordHash"].is_string());
    startClient();
    EXPECT_FALSE(login("ivy", "ivy-pass-1").hasErrors());

    // The account's fields are columns of their own, the player's record one JSON object.
    server.reset();
    // Reads the file with SQLite itself, after the backend has closed it, to see how values are
    // stored and not how the backend presents them.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(database().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* row = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT typeof(signed_in_before), player_type FROM accounts WHERE login_name = 'ivy'",
                                 -1, &row, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(row), SQLITE_ROW);
    // typeof() names the storage class: the flag is kept as a number, not as JSON text.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)), "integer");
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(row, 1)), "STORES_FREE_PLAYER");
    sqlite3_finalize(row);
    sqlite3_close(db);
}

// Keeps the last answer the backend gave and drops its pushes.
class LastAnswer : public backend::TransportSink {
public:
    void deliverAnswer(const backend::RequestId&, backend::Document body) override { last = std::move(body); }
    void deliverPush(backend::PushMessage) override {}
    // Empty until the first answer arrives, which lets a test tell "no answer" from an empty one.
    std::optional<backend::Document> last;
};

// A child process applies r0, r1, r2 and so on without end until it is killed. The parent then
// opens the same folder and expects an unbroken run of requests, each with its record, its mark
// and its player, and nothing of the one that was cut off.
TEST_F(StateStoreTest, AKilledBackendLeavesEachRequestWhollyAppliedOrNotAtAll) {
    // Closed before the fork, because an open SQLite connection must not be carried into a child
    // process, and the child opens this folder itself.
    server.reset();
    const auto handlers = [](localbackend::LocalBackend& backend) {
        // Two effects of one request, in two sections: both or neither may survive.
        backend.registerEvent(
            "Mark",
            [](EventContext& ctx) {
                const std::string id = ctx.request().id;
                ctx.backend().rowAt("marks", id) = true;
                ctx.backend().rowAt("players", "p-" + id) = {{"marked", true}};
                return localbackend::answer::script({{"mark", id}});
            },
            localbackend::Access::Anyone);
        // A repeat counts only from its sender: both processes' connections sign in as one player.
        backend.registerEvent(
            "SignIn",
            [](EventContext& ctx) {
                ctx.signIn("kim");
                return localbackend::answer::script();
            },
            localbackend::Access::Anyone);
    };
    // Each process signs in under a request id of its own; an id that was already applied would
    // count as a repeat and not run the handler.
    const auto signIn = [](localbackend::LocalConnection& connection, const std::string& id) {
        auto request = Request::event("SignIn");
        request.id = id;
        connection.send(request);
    };
    constexpr int seen = 30;  // requests the child reports done before it is killed
    // The child writes one byte for each of its first requests, once send() has returned, so a
    // byte means that the request is done.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        // The child must not return into the test runner it was copied from: it loops until it is
        // killed, or leaves through _exit().
        localbackend::LocalBackend backend({.dataFolder = serverFolder.path(),
                                            .passwordHashing = localbackend::PasswordHasher::Strength::Minimal,
                                            .registerStandardHandlers = false});
        handlers(backend);
        LastAnswer sink;
        auto connection = backend.connect();
        connection->attach(&sink);
        signIn(*connection, "s-child");
        for (int n = 0;; ++n) {
            auto request = Request::event("Mark");
            request.id = "r" + std::to_string(n);
            connection->send(request);
            // After the first 30 requests the child applies more without reporting, so the kill
            // can fall anywhere within a request.
            if (n < seen && ::write(ready[1], "x", 1) != 1) ::_exit(1);
        }
    }
    ::close(ready[1]);
    char byte = 0;
    // With the parent's write end closed, read() returns 0 if the child dies early, and the test
    // fails instead of waiting for ever.
    for (int n = 0; n < seen; ++n) ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::kill(child, SIGKILL);
    // Waiting for the child makes sure that it is gone before the parent opens the database.
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    // Ended by the signal, and not by its own _exit(1) after a failed write.
    ASSERT_TRUE(WIFSIGNALED(status));

    startBackend();
    handlers(*server);
    int applied = 0;
    // If the kill fell during r57, the ids r0 to r56 show all three traces and r57 shows none, so
    // the loop ends with 57 applied. The bound only stops an endless walk.
    for (int n = 0; n < 100000; ++n) {
        const std::string id = "r" + std::to_string(n);
        const bool recorded = server->applications(id) == 1;
        const bool marked = server->state()["marks"].contains(id);
        const bool player = server->state()["players"].contains("p-" + id);
        EXPECT_EQ(recorded, marked) << id;
        EXPECT_EQ(marked, player) << id;
        if (!recorded) break;
        ++applied;
    }
    // Each request the child reported as done has to be there; more may have followed before the
    // kill.
    EXPECT_GE(applied, seen);
    // The last request applied, sent again, is answered from its first answer and not applied again.
    auto repeat = Request::event("Mark");
    // Numbering starts at r0, so the last one applied is `applied - 1`.
    repeat.id = "r" + std::to_string(applied - 1);
    LastAnswer sink;
    auto connection = server->connect();
    connection->attach(&sink);
    // The stored answer goes only to the player who sent the request, so this connection signs in
    // as the same one first.
    signIn(*connection, "s-parent");
    const auto before = server->state()["marks"].size();
    connection->send(repeat);
    EXPECT_EQ(server->state()["marks"].size(), before);
    EXPECT_EQ(server->applications(repeat.id), 1);
    ASSERT_TRUE(sink.last);
    // The answer carries the mark the child's handler made, although that process is gone.
    EXPECT_EQ(sink.last->getDocument("scriptData").value_or(backend::Document()).getString("mark"), repeat.id);
}

// The handler writes to "notes" and to the player's record and then throws; the first is checked
// in memory and after a restart, the second after the restart.
TEST_F(StateStoreTest, AHandlerThatFailsHalfwayLeavesNoneOfItsEffect) {
    registerNote(*server);
    startClient();
    ASSERT_FALSE(registerAccount("joe", "joe-pass-1").hasErrors());
    EXPECT_TRUE(call(Request::event("Note").with("key", "b").with("fail", 1).markDurable()).hasErrors());
    EXPECT_FALSE(server->state()["notes"].contains("b"));
    startBackend();
    EXPECT_FALSE(server->state()["notes"].contains("b"));
    // The handler's second write, looked for in all player records.
    for (const auto& [id, player] : server->state()["players"].items()) EXPECT_FALSE(player.contains("noted")) << id;
}

TEST_F(StateStoreTest, ADamagedDatabaseIsSetAsideWholeAndANewOneServes) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
    };
    const std::vector<Case> cases = {
        {"truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
        {"zero-filled", [](const fs::path& f) { writeFile(f, std::string(fs::file_size(f), '\0')); }},
        {"random bytes", [](const fs::path& f) { writeFile(f, randomBytes(fs::file_size(f))); }},
        {"another program's database",
         [](const fs::path& f) {
             // The file is removed first, so the new one holds nothing of ours except a table that
             // happens to have the same name.
             fs::remove(f);
             sql(f, "CREATE TABLE players(name TEXT, score INTEGER); INSERT INTO players VALUES('zed', 3);");
         }},
        {"a table of another shape",
         [](const fs::path& f) { sql(f, "DROP TABLE players; CREATE TABLE players(player_id TEXT, record BLOB);"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins with an empty backend, so "uma" can be registered again.
        removeBackendState();
        registerAndStop("uma");
        c.damage(database());
        // Read before the start, which moves the file away, to compare it with the copy that was
        // set aside.
        const std::string damaged = readFile(database());
        // A copy left by the case before could otherwise pass for this one's.
        fs::remove(serverFolder / (std::string(StateStore::fileName) + ".damaged"));
        logging::Capture capture;
        startBackend();
        EXPECT_TRUE(capture.contains("state.sqlite is damaged")) << "the log says what happened";
        EXPECT_TRUE(capture.contains("set aside as state.sqlite.damaged"));
        EXPECT_EQ(readFile(serverFolder / (std::string(StateStore::fileName) + ".damaged")), damaged)
            << "the damaged file is kept as it was";
        startClient();
        // The same name can be registered with another password, so the old account did not come
        // over into the new database.
        EXPECT_FALSE(registerAccount("uma", "uma-pass-2").hasErrors()) << "a new database serves";
        // The second restart shows that the new database keeps its records too.
        startBackend();
        startClient();
        EXPECT_FALSE(login("uma", "uma-pass-2").hasErrors());
    }
}

// A file that cannot be read may still be whole, so it is not treated as damaged: the backend
// refuses to start, and once the file is readable again all its data is there.
TEST_F(StateStoreTest, AnUnreadableDatabaseStopsTheBackendAndIsLeftAsItIs) {
    registerAndStop("val");
    const std::string bytes = readFile(database());
    // Tests run as root, where file modes do not stop a read: something that is not a file does.
    const fs::path aside = serverFolder / "moved";
    // The real database waits under another name while a folder takes its place.
    fs::rename(database(), aside);
    fs::create_directory(database());
    // Caught by hand, because the message is checked as well as the type.
    try {
        startBackend();
        ADD_FAILURE() << "the backend started";
    } catch (const localbackend::StorageError& e) {
        EXPECT_NE(std::string(e.what()).find("cannot be read (Is a directory)"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(fs::is_directory(database())) << "left untouched";
    // Setting it aside would have let an empty database take over.
    EXPECT_FALSE(fs::exists(serverFolder / (std::string(StateStore::fileName) + ".damaged")));
    fs::remove(database());
    fs::rename(aside, database());
    // Byte for byte the file from before the failed start.
    EXPECT_EQ(readFile(database()), bytes);
    startBackend();
    startClient();
    EXPECT_FALSE(login("val", "val-pass-1").hasErrors()) << "nothing was lost";
}

// Covers the files SQLite keeps beside the database. A sound log is replayed, a damaged one is set
// aside while the main file already holds its content, and an unusable shared-memory file stops
// the start.
TEST_F(StateStoreTest, ADamagedLogIsSetAsideAndNothingAnsweredIsLost) {
    registerNote(*server);
    startClient();
    ASSERT_FALSE(registerAccount("una", "una-pass-1").hasErrors());
    for (const char* key : {"a", "b"}) ASSERT_FALSE(call(Request::event("Note").with("key", key)).hasErrors());
    const fs::path log = database().string() + "-wal";
    const fs::path sharedMemory = database().string() + "-shm";
    // The disk as a power cut would leave it: the answered notes may lie in the log alone.
    const auto cut = [&](const fs::path& into) {
        // Copied while the backend is running, because closing it would empty the log into the
        // main file.
        fs::copy(serverFolder.path(), into, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    };
    const auto notesIn = [](const fs::path& folder) {
        // Opens a second backend on the copy and returns the notes by value, since that backend
        // ends with this function.
        localbackend::LocalBackend copy({.dataFolder = folder,
                                         .passwordHashing = localbackend::PasswordHasher::Strength::Minimal});
        return copy.state()["notes"];
    };
    const nlohmann::json both = {{"a", true}, {"b", true}};
    {
        TempFolder powerCut;
        cut(powerCut.path());
        // Makes sure there is something to replay; with an empty log the next check would prove
        // nothing about it.
        ASSERT_GT(fs::file_size(powerCut / (std::string(StateStore::fileName) + "-wal")), 0u) << "held by the log";
        EXPECT_EQ(notesIn(powerCut.path()), both) << "a sound log is replayed";
    }
    // Within the checkpoint interval the main file holds them too, so a damaged log loses nothing.
    std::this_thread::sleep_for(StateStore::checkpointInterval);
    // Gives the backend a turn to write its log into the main file without moving its clock.
    server->advance(0.0);
    // An empty log means that the main file now holds both notes.
    EXPECT_EQ(fs::file_size(log), 0u);

    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
    };
    const std::vector<Case> cases = {
        {"zero-filled", [](const fs::path& f) { writeFile(f, std::string(4096 + 32, '\0')); }},
        {"random bytes", [](const fs::path& f) { writeFile(f, randomBytes(8192)); }},
        {"shorter than a header", [](const fs::path& f) { writeFile(f, "\x37\x7f\x06\x82"); }},
        {"a header whose checksum fails",
         [](const fs::path& f) { writeFile(f, std::string("\x37\x7f\x06\x82\x00\x2d\xe2\x18", 8) + std::string(24, 'x')); }},
        {"a folder in its place",
         [](const fs::path& f) {
             // A folder cannot be created while a file has that name.
             fs::remove(f);
             fs::create_directory(f);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder powerCut;
        cut(powerCut.path());
        const fs::path copiedLog = powerCut / (std::string(StateStore::fileName) + "-wal");
        // Only the copy is damaged, so the live folder can serve the next case.
        c.damage(copiedLog);
        // A folder has no bytes to compare, so for it only the kind of the kept entry is checked.
        const bool folder = fs::is_directory(copiedLog);
        const std::string damaged = folder ? std::string() : readFile(copiedLog);
        logging::Capture capture;
        // Both notes come from the main file, as the log is of no use here.
        EXPECT_EQ(notesIn(powerCut.path()), both) << "nothing answered is lost";
        EXPECT_TRUE(capture.contains("state.sqlite-wal cannot be replayed", logging::Level::Error));
        EXPECT_TRUE(capture.contains("set aside as state.sqlite-wal.damaged"));
        const fs::path kept = powerCut / (std::string(StateStore::fileName) + "-wal.damaged");
        if (folder) {
            EXPECT_TRUE(fs::is_directory(kept));
        } else {
            EXPECT_EQ(readFile(kept), damaged) << "the damaged log is kept as it was";
        }
    }

    // A shared-memory file that cannot be used would let every commit fail: the backend stops at open.
    client.reset();
    // The live backend has to be closed before its shared-memory file is exchanged.
    server.reset();
    // SQLite may already have removed it on closing; fs::remove() does not fail when there is
    // nothing to remove.
    fs::remove(sharedMemory);
    fs::create_directory(sharedMemory);
    try {
        startBackend();
        ADD_FAILURE() << "the backend started";
    } catch (const localbackend::StorageError& e) {
        EXPECT_NE(std::string(e.what()).find("state.sqlite-shm cannot be used (Is a directory)"), std::string::npos)
            << e.what();
    }
    EXPECT_TRUE(fs::is_directory(sharedMemory)) << "left as it is";
    fs::remove(sharedMemory);
    writeFile(sharedMemory, randomBytes(32768));  // a damaged index of the log is rebuilt
    startBackend();
    // The notes are in the main file, so rebuilding the index costs nothing.
    EXPECT_EQ(server->state()["notes"], both);
}

TEST_F(StateStoreTest, AFileOfSchemaOneOpensWithItsDataAndItsRequestIdsStayUsed) {
    registerNote(*server);
    startClient();
    ASSERT_FALSE(registerAccount("olga", "olga-pass-1").hasErrors());
    // The id is needed twice later: to see that the request still counts as applied, and to send
    // it again.
    const auto noteId = client->send(Request::event("Note").with("key", "a").markDurable(), nullptr);
    client->update();
    client.reset();
    // Closed before sql() takes its tables apart.
    server.reset();
    // The file as the previous version wrote it: applied requests without sender or digest.
    sql(database(), "CREATE TABLE old_applied AS SELECT request_id, sequence, count, answer, session FROM applied_requests;"
                    "DROP TABLE applied_requests;"
                    "CREATE TABLE applied_requests(request_id TEXT PRIMARY KEY, sequence INTEGER NOT NULL UNIQUE, "
                    "count INTEGER NOT NULL, answer TEXT NOT NULL, session TEXT) STRICT;"
                    "INSERT INTO applied_requests SELECT * FROM old_applied; DROP TABLE old_applied;"
                    "DROP TABLE outbox; DROP TABLE push_numbers; DROP TABLE sessions;"
                    "PRAGMA user_version = 1;");
    logging::Capture capture;
    startBackend();
    registerNote(*server);
    // One start takes the file through both steps, from 1 to 3.
    EXPECT_TRUE(capture.mentions("brought from schema 1 to 3"));
    // An older schema is not damage: the file is upgraded in place.
    EXPECT_FALSE(fs::exists(serverFolder / (std::string(StateStore::fileName) + ".damaged")));
    EXPECT_EQ(server->state()["notes"], nlohmann::json({{"a", true}}));
    EXPECT_EQ(server->applications(noteId), 1) << "the request stays applied";
    startClient();
    EXPECT_FALSE(login("olga", "olga-pass-1").hasErrors()) << "the sign-in from before still works";
    // Its sender is not known: its id answers no one, and it is not applied again.
    LastAnswer sink;
    // A bare connection instead of the client, because the test has to choose the request's id
    // itself.
    auto connection = server->connect();
    connection->attach(&sink);
    Request again = Request::event("Note").with("key", "a");
    again.id = noteId;
    connection->send(again);
    // Detached so that nothing is delivered to the sink any more; the answer has already arrived.
    connection->attach(nullptr);
    ASSERT_TRUE(sink.last);
    // Without a recorded sender the backend cannot tell whose answer it is, so it refuses the id
    // and gives the stored answer to no one.
    EXPECT_EQ(sink.last->getDocument("error").value_or(backend::Document()).getString("request"), "ID_ALREADY_USED");
    EXPECT_EQ(server->applications(noteId), 1);
}

TEST_F(StateStoreTest, ADamagedRowIsSetAsideInTheDatabaseAndTheRestLoads) {
    registerAndStop("wes");
    // The first record is JSON cut off after a key and the second is a bare word; neither can be
    // parsed.
    sql(database(), "INSERT INTO players(player_id, record) VALUES('broken', '{\"coins\": ');"
                    "INSERT INTO section_entries(section, key, value) VALUES('challenges', 'c1', 'nope');");
    logging::Capture capture;
    startBackend();
    // Rows are checked as they are read: one by its key, the other in its section's walk.
    EXPECT_EQ(server->peek("players", "broken"), nullptr);
    EXPECT_TRUE(capture.contains("row \"broken\" is damaged"));
    EXPECT_TRUE(server->scan("challenges").is_object());
    EXPECT_TRUE(capture.contains("row \"challenges/c1\" is damaged"));
    // The damaged row is left out of the section, while the sound rows beside it stay.
    EXPECT_FALSE(server->state()["players"].contains("broken"));
    startClient();
    EXPECT_FALSE(login("wes", "wes-pass-1").hasErrors());
    // The healthy player's record is still served after the damaged ones were met.
    EXPECT_FALSE(playerInfo().hasErrors());
    server.reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(database().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* row = nullptr;
    // Looks for the exact texts written above, so it also checks that they were moved unchanged.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM set_aside WHERE value IN ('{\"coins\": ', 'nope')", -1, &row,
                                 nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(row), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(row, 0), 2) << "both kept as they were";
    sqlite3_finalize(row);
    sqlite3_close(db);
}

TEST_F(StateStoreTest, AnOlderStateFileIsImportedOnceAndASectionOfTheWrongTypeLosesNothingElse) {
    server.reset();
    // The fixture has already made a database, and the import is to be seen from a folder that
    // holds only the older file.
    fs::remove(database());
    // An account made by an earlier version (its hash taken from a backend of today).
    std::string hash;
    {
        TempFolder other;
        localbackend::LocalBackend maker({.dataFolder = other.path(),
                                          .passwordHashing = localbackend::PasswordHasher::Strength::Minimal});
        // hash() returns an optional, which is dereferenced here; the text carries its own salt
        // and cost, so another backend can verify it.
        hash = *maker.passwords().hash("kit-pass-1");
    }
    // "nickname" stands for a field the accounts table has no column for; it has to come back all
    // the same.
    const nlohmann::json account = {{"userId", "u-kit"},   {"displayName", "kit"}, {"passwordHash", hash},
                                    {"playerType", "STORES_FREE_PLAYER"}, {"pushRegistrationId", ""},
                                    {"deviceOS", ""}, {"signedInBefore", true}, {"nickname", "K"}};
    // Sound and damaged parts side by side: "players" is text instead of an object, and "r2" has a
    // count and a session of the wrong type.
    const nlohmann::json older = {{"accounts", {{"kit", account}}},
                                  {"players", "not the players"},
                                  {"challenges", {{"c9", {{"turnCount", 4}}}}},
                                  {"finishedChallenges", {"c8"}},
                                  {"appliedRequests",
                                   {{"r1", {{"count", 1}, {"answer", {{"scriptData", {{"n", 1}}}}}}},
                                    {"r2", {{"count", "two"}, {"session", 7}}}}},  // damaged members
                                  {"appliedOrder", {"r1"}}};
    writeFile(serverFolder / StateStore::olderFileName, older.dump());
    logging::Capture capture;
    startBackend();
    EXPECT_TRUE(capture.contains("section \"players\" of state.json is not an object"));
    // The renamed file is no longer found by later starts, yet its content is kept.
    EXPECT_TRUE(fs::exists(serverFolder / "state.json.imported"));
    EXPECT_FALSE(fs::exists(serverFolder / StateStore::olderFileName));
    EXPECT_EQ(server->state()["accounts"]["kit"], account) << "every field, the unknown one too";
    // This section comes after the damaged one and is imported all the same.
    EXPECT_EQ(server->state()["challenges"]["c9"]["turnCount"], 4);
    EXPECT_EQ(server->state()["finishedChallenges"], nlohmann::json({"c8"}));
    EXPECT_EQ(server->applications("r1"), 1);
    // Its count of "two" cannot be used, but the request stays known as applied once, so its id
    // remains taken.
    EXPECT_EQ(server->applications("r2"), 1) << "a member of the wrong type is read as absent";
    startClient();
    EXPECT_FALSE(login("kit", "kit-pass-1").hasErrors()) << "the account signs in";

    // Once only: a later start does not import the kept copy again.
    server->state()["challenges"].erase("c9");
    startBackend();
    EXPECT_FALSE(server->state()["challenges"].contains("c9"));
}

TEST_F(StateStoreTest, AnUnreadableOlderStateFileStopsTheBackend) {
    server.reset();
    fs::remove(database());
    // A folder in the file's place cannot be read even by root.
    fs::create_directory(serverFolder / StateStore::olderFileName);
    // Starting with an empty database would hide the older records, so the backend does not start
    // at all.
    EXPECT_THROW(startBackend(), localbackend::StorageError);
    EXPECT_TRUE(fs::is_directory(serverFolder / StateStore::olderFileName));
}

// Settings that cannot be used do not stop the backend, unlike an unreadable database: it starts
// without them and closes guest sign-in. Damaged files are set aside, an unreadable one is left in
// place.
TEST_F(StateStoreTest, DamagedOrUnreadableSettingsAreReportedForWhatTheyAreAndRecordsStay) {
    const fs::path file = serverFolder / localbackend::DeploymentSettings::fileName;
    struct Case {
        const char* name;
        std::string content;  // empty: a directory in the file's place
        const char* log;
        bool setAside;
    };
    const std::vector<Case> cases = {
        {"truncated", R"({"bootstrapUserName": "admin", "bootstrapPass)", "is damaged (not JSON)", true},
        {"zero-filled", std::string(64, '\0'), "is damaged (not JSON)", true},
        {"random bytes", randomBytes(64), "is damaged (not JSON)", true},
        {"JSON of another shape", R"([{"bootstrapUserName": "admin"}])", "is damaged (not a JSON object)", true},
        {"no bootstrap account", R"({"bootstrapUserName": 7, "bootstrapPassword": ""})",
         "is damaged (no bootstrap account)", true},
        {"unreadable", "", "cannot be read (Is a directory); left as it is", false},
    };
    // Registered once for all the cases, so each of them also shows that the settings have no hold
    // on the player records.
    registerAndStop("xia");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Whatever the last start left under this name goes, be it a file, a folder or nothing.
        fs::remove_all(file);
        fs::remove(file.string() + ".damaged");
        // The empty content marks the case that needs a folder instead of a file.
        if (c.content.empty()) {
            fs::create_directory(file);
        } else {
            writeFile(file, c.content);
        }
        logging::Capture capture;
        startBackend();
        EXPECT_TRUE(capture.contains(c.log));
        EXPECT_TRUE(capture.contains("guest sign-in is closed"));
        EXPECT_FALSE(capture.mentions("not valid JSON"));
        // No deployment settings are made up in place of the ones that could not be read.
        EXPECT_FALSE(server->deployment());
        if (c.setAside) {
            EXPECT_EQ(readFile(file.string() + ".damaged"), c.content);
        } else {
            EXPECT_TRUE(fs::is_directory(file));
        }
        startClient();
        EXPECT_FALSE(login("xia", "xia-pass-1").hasErrors()) << "the player's record stays";
    }
}

TEST(StateStoreFilesTest, SettingsNeverReachAPlantedHardLinkAndEveryFileIsTheOwnersAlone) {
    TempFolder outside;
    TempFolder parent;
    // A folder inside the temporary one, so the test decides its permissions.
    const fs::path folder = parent / "server";
    fs::create_directory(folder);
    // The group may read and enter it at first; the backend has to take that away.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    // A hard link planted under the settings' temporary name, to a file the planter can read.
    writeFile(outside / "catch", "");
    // Both names now lead to the same file, so anything written through the temporary name would
    // show up in "catch".
    fs::create_hard_link(outside / "catch", folder / "settings.json.tmp");
    {
        localbackend::LocalBackend server({.dataFolder = folder,
                                           .passwordHashing = localbackend::PasswordHasher::Strength::Minimal});
        ASSERT_TRUE(server.deployment());
        // Still empty: the settings were written to a file of their own and not to the one behind
        // the link.
        EXPECT_EQ(readFile(outside / "catch"), "") << "the settings went through the planted link";
        EXPECT_EQ(server.deployment()->bootstrapPassword.empty(), false);
    }
    // Checked once the backend has closed, when the files in the folder are final.
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    for (const auto& entry : fs::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_TRUE(entry.is_regular_file());
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST(PasswordHasherTest, NewHashesUseTheInteractiveMinimumAndOlderHashesKeepVerifying) {
    const localbackend::PasswordHasher hasher(localbackend::PasswordHasher::Strength::Interactive);
    const auto hash = hasher.hash("correct horse");
    ASSERT_TRUE(hash);
    // The cost stands in the text: 7168 KiB of memory, 5 passes and 1 lane.
    EXPECT_TRUE(hash->starts_with("$argon2id$v=19$m=7168,t=5,p=1$")) << *hash;
    EXPECT_TRUE(hasher.verify(*hash, "correct horse"));
    EXPECT_FALSE(hasher.verify(*hash, "correct horsf"));

    // Hashes stored at the earlier levels carry their own parameters.
    device::ensureSodium();
    struct Older {
        unsigned long long passes;
        std::size_t memory;
        const char* prefix;
    };
    // The prefix gives memory in KiB where the call takes bytes: 19 * 1024 * 1024 bytes are
    // m=19456.
    for (const Older& level : {Older{crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                                     "$argon2id$v=19$m=65536,t=2,p=1$"},
                               Older{2, std::size_t{19} * 1024 * 1024, "$argon2id$v=19$m=19456,t=2,p=1$"}}) {
        char older[crypto_pwhash_STRBYTES];
        // 7 is the length of "battery"; the hash is written as text that ends with a null.
        ASSERT_EQ(crypto_pwhash_str_alg(older, "battery", 7, level.passes, level.memory, crypto_pwhash_ALG_ARGON2ID13), 0);
        EXPECT_TRUE(std::string(older).starts_with(level.prefix)) << older;
        EXPECT_TRUE(hasher.verify(older, "battery"));
        EXPECT_FALSE(hasher.verify(older, "batterz"));
    }

    // Stored text that is damaged, or asks for a cost no hash of ours has, matches nothing and is
    // never handed to the hashing library (which would allocate what the text asks for).
    const std::string tail = hash->substr(hash->find("p=1$") + 3);
    // The texts ask for 4 GiB of memory, for 4000000000 passes, for 64 lanes and for a number
    // beyond 64 bits; then one has no lane count, one names another algorithm, one is empty and
    // one ends in a character base64 does not have.
    for (const std::string& stored :
         {"$argon2id$v=19$m=4194304,t=5,p=1" + tail, "$argon2id$v=19$m=7168,t=4000000000,p=1" + tail,
          "$argon2id$v=19$m=7168,t=5,p=64" + tail, "$argon2id$v=19$m=99999999999999999999,t=5,p=1" + tail,
          "$argon2id$v=19$m=7168,t=5" + tail, std::string("$argon2i$v=19$m=7168,t=5,p=1") + tail, std::string(),
          hash->substr(0, hash->size() - 1) + "*"}) {
        SCOPED_TRACE(stored);
        logging::Capture capture;
        // costOf() gives nothing for such a text, and verify() answers false even for the right
        // password.
        EXPECT_FALSE(localbackend::PasswordHasher::costOf(stored));
        EXPECT_FALSE(hasher.verify(stored, "correct horse"));
        EXPECT_TRUE(capture.contains("stored password hash is damaged"));
    }
    const auto cost = localbackend::PasswordHasher::costOf(*hash);
    ASSERT_TRUE(cost);
    // 7168 KiB are 7 MiB, the same figures the prefix above shows.
    EXPECT_EQ(cost->memoryKiB, 7168u);
    EXPECT_EQ(cost->passes, 5u);
}

// Each text either decodes or gives one of the fixed problem texts. Among them are invalid UTF-8
// and 100000 opening brackets, which must end as "not JSON" and not exhaust the stack.
TEST(DeploymentSettingsTest, DecodeTellsWhatIsWrongAndNeverThrows) {
    struct Case {
        std::string bytes;
        std::optional<std::string> problem;  // none: decodes
    };
    const std::vector<Case> cases = {
        {R"({"bootstrapUserName": "admin", "bootstrapPassword": "123456"})", std::nullopt},
        {"", "empty"},
        {"{", "not JSON"},
        {std::string(1, '\xff') + "\x01", "not JSON"},
        {"null", "not a JSON object"},
        {R"({"bootstrapUserName": "admin"})", "no bootstrap account"},
        {R"({"bootstrapUserName": ["admin"], "bootstrapPassword": "1"})", "no bootstrap account"},
        {std::string(100000, '['), "not JSON"},
    };
    for (const auto& c : cases) {
        std::string problem;
        const auto settings = localbackend::DeploymentSettings::decode(c.bytes, problem);
        // A value is expected exactly when the case names no problem; only 40 bytes of the input
        // go into a failure message.
        EXPECT_EQ(settings.has_value(), !c.problem) << c.bytes.substr(0, 40);
        if (c.problem) {
            EXPECT_EQ(problem, *c.problem) << c.bytes.substr(0, 40);
        }
    }
}

namespace {

// The sequence is 0 because the store gives out the real number when the push is committed.
localbackend::OutboxPush pushTo(const std::string& player, int n) {
    return {player, 0, "ScriptMessage", {{"extCode", "Note"}, {"data", {{"n", n}}}}};
}

// Numbers start at 1, so the default of 0 gives all pushes still kept for the player.
std::vector<std::int64_t> keptNumbers(StateStore& store, const std::string& player, std::int64_t after = 0) {
    std::vector<std::int64_t> numbers;
    for (const auto& push : store.pushesAfter(player, after)) numbers.push_back(push.sequence);
    return numbers;
}

// The smallest record of an applied request: an id, its place in the order and an empty answer.
localbackend::AppliedRequest appliedAs(const std::string& id, std::int64_t sequence) {
    localbackend::AppliedRequest applied;
    applied.id = id;
    applied.sequence = sequence;
    applied.answer = nlohmann::json::object();
    return applied;
}

}  // namespace

TEST(StateStoreOutbox, PushesAreNumberedPerPlayerWithTheirRequestNeverRenumberedAndPrunedOnceAcknowledged) {
    TempFolder folder;
    {
        StateStore store(folder.path());
        // The two players are mixed to show that each has a count of its own: ann gets 1 and 2,
        // bob gets 1.
        std::vector<localbackend::OutboxPush> pushes = {pushTo("ann", 1), pushTo("bob", 1), pushTo("ann", 2)};
        const auto first = appliedAs("r1", 1);
        store.begin();
        // Stores the row, the request and the pushes as one step, and writes the numbers given out
        // back into `pushes`.
        store.commit({{"notes", "a", nlohmann::json(true)}}, &first, &pushes);
        EXPECT_EQ(pushes[0].sequence, 1);
        EXPECT_EQ(pushes[1].sequence, 1);
        EXPECT_EQ(pushes[2].sequence, 2);
        // The bound itself is left out: after 1 comes only push 2.
        const auto kept = store.pushesAfter("ann", 1);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].kind, "ScriptMessage");
        EXPECT_EQ(kept[0].body["data"]["n"], 2);

        // A commit that fails (here its last write) keeps none of its pushes and gives no number away.
        sql(folder / StateStore::fileName,
            "CREATE TRIGGER refuse BEFORE INSERT ON outbox WHEN NEW.sequence = 3 "
            "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
        // This push would be ann's number 3, which the trigger refuses.
        std::vector<localbackend::OutboxPush> lost = {pushTo("ann", 3)};
        const auto refused = appliedAs("r2", 2);
        EXPECT_ANY_THROW(store.commit({{"notes", "b", nlohmann::json(true)}}, &refused, &lost));
        // The number was not used up, so a later push can still become 3.
        EXPECT_EQ(store.lastPush("ann"), 2);
        // The row of the same commit is undone along with the push.
        EXPECT_EQ(store.row("notes", "b"), std::nullopt);
        EXPECT_EQ(keptNumbers(store, "ann"), (std::vector<std::int64_t>{1, 2}));
        sql(folder / StateStore::fileName, "DROP TRIGGER refuse;");

        // ann confirms all she has. bob confirms 99 although his last push was 1; this clears his
        // pushes but must not raise his count, as the check after reopening shows.
        store.acknowledge({{"ann", 2}, {"bob", 99}});
        EXPECT_TRUE(keptNumbers(store, "ann").empty());
        EXPECT_TRUE(keptNumbers(store, "bob").empty());
        std::vector<localbackend::OutboxPush> later = {pushTo("ann", 4)};
        store.commit({}, nullptr, &later);
        EXPECT_EQ(later[0].sequence, 3) << "numbers go on after the pruned ones";
    }
    // The first store was closed by its block, so this one knows only what the file holds.
    StateStore reopened(folder.path());
    // Numbers 1 and 2 were acknowledged, so only the later push is left.
    EXPECT_EQ(keptNumbers(reopened, "ann"), std::vector<std::int64_t>{3});
    EXPECT_EQ(reopened.lastPush("bob"), 1);
}

TEST(StateStoreOutbox, AnUnacknowledgedPlayerKeepsItsNewestPushesOnly) {
    TempFolder folder;
    StateStore store(folder.path());
    std::vector<localbackend::OutboxPush> pushes;
    // Three more than the limit, numbered from 1 up to keptPushes + 3.
    for (int i = 0; i < localbackend::Store::keptPushes + 3; ++i) pushes.push_back(pushTo("ann", i));
    logging::Capture capture;
    store.commit({}, nullptr, &pushes);
    const auto kept = keptNumbers(store, "ann");
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(localbackend::Store::keptPushes));
    // Numbers 1, 2 and 3 are the oldest and go; the rest keep the numbers they had.
    EXPECT_EQ(kept.front(), 4);
    EXPECT_EQ(kept.back(), localbackend::Store::keptPushes + 3);
    EXPECT_TRUE(capture.mentions("3 unacknowledged pushes were dropped"));
}

TEST(StateStoreOutbox, SessionsExpireAndAPlayerLeftWithoutOneLosesItsPushes) {
    TempFolder folder;
    StateStore store(folder.path());
    // The session's key, its player and the time it ends. At 1000 ann loses one of her two
    // sessions and bob his only one.
    store.putSession({"h-ann-1", "ann", 1000});
    store.putSession({"h-ann-2", "ann", 3000});
    store.putSession({"h-bob", "bob", 1000});
    std::vector<localbackend::OutboxPush> pushes = {pushTo("ann", 1), pushTo("bob", 1)};
    store.commit({}, nullptr, &pushes);

    ASSERT_TRUE(store.session("h-ann-1", 999));
    EXPECT_EQ(store.session("h-ann-1", 999)->player, "ann");
    // The end time itself no longer counts: 999 is still valid, 1000 is not.
    EXPECT_FALSE(store.session("h-ann-1", 1000)) << "expired";
    EXPECT_FALSE(store.session("unknown", 0));

    store.removeExpiredSessions(1000);
    // Asked for time 0, when the session would not have ended yet, so the answer shows that the
    // row is really gone.
    EXPECT_FALSE(store.session("h-bob", 0));
    EXPECT_TRUE(keptNumbers(store, "bob").empty()) << "no session of bob is left to take them";
    EXPECT_EQ(keptNumbers(store, "ann").size(), 1u) << "ann still has a session";
    // Her other session expired above, so this was the last, and her kept push goes with it.
    store.removeSession("h-ann-2");
    EXPECT_TRUE(keptNumbers(store, "ann").empty());
}

TEST(StateStoreOutbox, AFileOfSchemaTwoGainsTheOutboxAndKeepsItsRows) {
    TempFolder folder;
    {
        StateStore store(folder.path());
        // A row from before the upgrade, to be found again after it.
        store.commit({{"notes", "a", nlohmann::json(true)}}, nullptr, nullptr);
    }
    // Takes away the three tables schema 3 adds and sets the version back, with the store closed
    // by its block.
    sql(folder / StateStore::fileName,
        "DROP TABLE outbox; DROP TABLE push_numbers; DROP TABLE sessions; PRAGMA user_version = 2;");
    logging::Capture capture;
    StateStore store(folder.path());
    EXPECT_TRUE(capture.mentions("brought from schema 2 to 3"));
    EXPECT_EQ(store.row("notes", "a"), nlohmann::json(true));
    // The new tables are not only there but work: numbering begins at 1.
    std::vector<localbackend::OutboxPush> pushes = {pushTo("ann", 1)};
    store.commit({}, nullptr, &pushes);
    EXPECT_EQ(keptNumbers(store, "ann"), std::vector<std::int64_t>{1});
}

// The backend with kept pushes: a push to another player goes out with its number once the request
// that made it is stored, and not at all when the request is undone.
TEST(LocalBackendOutbox, APushGoesOutNumberedOnceItsRequestIsStoredAndNeverForAnUndoneOne) {
    TempFolder folder;
    localbackend::LocalBackend backend({.dataFolder = folder.path(),
                                        .passwordHashing = localbackend::PasswordHasher::Strength::Minimal,
                                        .registerStandardHandlers = false,
                                        .keepPushes = true});
    struct Sink : backend::TransportSink {
        void deliverAnswer(const backend::RequestId&, backend::Document) override { ++answers; }
        void deliverPush(backend::PushMessage message) override { numbers.push_back(message.sequence()); }
        int answers = 0;
        std::vector<std::int64_t> numbers;
    } annSink, bobSink;
    backend.registerEvent("Poke", [](EventContext& ctx) {
        // The push is made before the possible throw, so in the failing request there is one to
        // hold back.
        ctx.backend().rowAt("notes", "poked") = true;
        ctx.backend().push("bob", backend::PushKind::ScriptMessage, {{"extCode", "Poke"}});
        if (ctx.request().attributes.getInt("fail").value_or(0) == 1) throw std::runtime_error("half done");
        return localbackend::answer::script();
    });
    auto ann = backend.connect();
    auto bob = backend.connect();
    ann->attach(&annSink);
    bob->attach(&bobSink);
    // The event is registered without open access, so ann needs a player id to send it; bob needs
    // his so that pushes to him find this connection.
    ann->setPlayerId("ann");
    bob->setPlayerId("bob");
    auto poke = Request::event("Poke");
    poke.id = "p1";
    ann->send(poke);
    // Answer and push arrive within send(), so no update is needed before the check.
    EXPECT_EQ(bobSink.numbers, std::vector<std::int64_t>{1});
    // keptNumbers() takes the concrete store, hence the cast. bob has not acknowledged the push,
    // so it stays kept after delivery.
    EXPECT_EQ(keptNumbers(static_cast<StateStore&>(backend.store()), "bob"), std::vector<std::int64_t>{1});

    auto failing = Request::event("Poke").with("fail", 1);
    failing.id = "p2";
    ann->send(failing);
    // The failed request is answered too, which makes two.
    EXPECT_EQ(annSink.answers, 2);
    EXPECT_EQ(bobSink.numbers, std::vector<std::int64_t>{1}) << "nothing of the undone request went out";
    // The undone push used up no number, so bob's next one would be 2.
    EXPECT_EQ(backend.store().lastPush("bob"), 1);
    ann->attach(nullptr);
    bob->attach(nullptr);
}

TEST(StateStoreOutbox, ADamagedKeptPushIsSetAsideAndTheOthersStillGo) {
    TempFolder folder;
    StateStore store(folder.path());
    std::vector<localbackend::OutboxPush> pushes = {pushTo("ann", 1), pushTo("ann", 2)};
    store.commit({}, nullptr, &pushes);
    // Cuts the JSON of the first push short, so it can no longer be parsed; the second is
    // untouched.
    sql(folder / StateStore::fileName, "UPDATE outbox SET body = '{\"n\": ' WHERE sequence = 1;");
    logging::Capture capture;
    // Reading passes over the damaged push, and the other keeps its number 2.
    EXPECT_EQ(keptNumbers(store, "ann"), std::vector<std::int64_t>{2});
    EXPECT_TRUE(capture.contains("kept push 1 of a player is damaged"));
    // The damaged push is counted among the rows set aside.
    EXPECT_EQ(store.setAsideCount(), 1);
}
