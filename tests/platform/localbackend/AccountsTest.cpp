/*
 * Exercises the local backend's accounts through a client: registration, sign-in, guest handout,
 * push registration and the way passwords are stored. A test sends requests and reads the reply's
 * script data on success or its error data on refusal. The settings file and the accounts live in
 * the server folder, so tests that need particular settings write them before starting the
 * backend, and restarting it shows what was really saved. Registration also signs the player in,
 * and several tests rely on that instead of a separate login.
 */
#include <gtest/gtest.h>

#include "BackendFixture.h"
#include "localbackend/Accounts.h"
#include "localbackend/DeploymentSettings.h"
#include "log/Log.h"

namespace fs = std::filesystem;

class Accounts : public BackendFixture {};

TEST_F(Accounts, ARegisteredPlayerSignsInAndAWrongPasswordIsRefused) {
    startClient();
    const auto registered = registerAccount("ann", "secret-ann-1");
    ASSERT_FALSE(registered.hasErrors());
    EXPECT_EQ(registered.scriptData().getString("Response"), "success");
    EXPECT_EQ(registered.newPlayer(), true);
    ASSERT_TRUE(registered.userId());

    // A name can be registered once; a different password does not make it a new account.
    const auto taken = registerAccount("ann", "other-pass");
    EXPECT_TRUE(taken.hasErrors());
    EXPECT_EQ(taken.errorData().getString("USERNAME"), "TAKEN");
    EXPECT_TRUE(taken.errorData().getString("Message"));

    const auto ok = login("ann", "secret-ann-1", "push-token-1");
    ASSERT_FALSE(ok.hasErrors());
    EXPECT_EQ(ok.userId(), registered.userId());
    EXPECT_EQ(ok.displayName(), "ann");
    EXPECT_EQ(ok.newPlayer(), false) << "registration already signed the account in";
    EXPECT_EQ(ok.scriptData().getString("pushRegistrationId"), "push-token-1");
    EXPECT_EQ(ok.scriptData().getBool("alreadyLoggedIn"), false);
    EXPECT_TRUE(ok.scriptData().getStringList("pendingModuleTutorials"));

    struct Case {
        const char* user;
        const char* password;
        bool exists;
    };
    // All three refusals carry the same DETAILS; only playerInfoExists separates a wrong or empty
    // password for a known name from an unknown name.
    for (const Case& c : {Case{"ann", "wrong", true}, Case{"ann", "", true}, Case{"bob", "secret-ann-1", false}}) {
        const auto refused = login(c.user, c.password);
        EXPECT_TRUE(refused.hasErrors()) << c.user << "/" << c.password;
        EXPECT_EQ(refused.errorData().getString("DETAILS"), "UNRECOGNISED");
        EXPECT_EQ(refused.scriptData().getBool("playerInfoExists"), c.exists);
    }
}

TEST_F(Accounts, TheBootstrapAccountOfTheSettingsFileHandsOutWorkingGuestCredentials) {
    // Gives the test the credentials kept in the server folder, so it can sign in with them below.
    const auto settings = localbackend::DeploymentSettings::loadOrCreate(serverFolder.path());
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->bootstrapUserName, "admin");
    EXPECT_EQ(settings->bootstrapPassword.size(), 6u);
    const fs::path file = serverFolder / localbackend::DeploymentSettings::fileName;
    // Masking with perms::all drops any file type or special bits; what remains must be exactly
    // read and write for the owner.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    startClient();
    const auto handout = login(settings->bootstrapUserName, settings->bootstrapPassword);
    ASSERT_FALSE(handout.hasErrors());
    const auto data = handout.scriptData();
    EXPECT_EQ(data.getBool("isGuestUser"), true);
    EXPECT_TRUE(data.getBool("isDailyBonusAvailable"));
    EXPECT_TRUE(data.getBool("playTutorial"));
    const auto guestName = data.getString("userName");
    const auto guestPassword = data.getString("password");
    // Both values are dereferenced for the guest's sign-in below, so the test stops here if either
    // is absent.
    ASSERT_TRUE(guestName && guestPassword);
    EXPECT_TRUE(playerInfo().hasErrors()) << "the bootstrap account itself plays nothing";

    const auto guest = login(*guestName, *guestPassword);
    ASSERT_FALSE(guest.hasErrors());
    EXPECT_EQ(guest.userId(), data.getString("userId"));
    // Unlike a registered account, the guest has not been signed in yet, so this first login still
    // counts as a new player.
    EXPECT_EQ(guest.newPlayer(), true);
    const auto info = playerInfo();
    ASSERT_FALSE(info.hasErrors());
    EXPECT_EQ(info.scriptData().getDocument("playerInfo")->getString("playerType"), "STORE_GUEST_PLAYER");

    const auto second = login(settings->bootstrapUserName, settings->bootstrapPassword);
    EXPECT_NE(second.scriptData().getString("userName"), guestName) << "each handout is a new guest";
}

TEST_F(Accounts, TheBootstrapPasswordIsWhatTheSettingsFileSays) {
    const fs::path file = serverFolder / localbackend::DeploymentSettings::fileName;
    // Written before startBackend, so the backend picks up this name and password instead of the
    // default name.
    writeFile(file, R"({"bootstrapUserName": "gatekeeper", "bootstrapPassword": "271828"})");
    startBackend();
    startClient();
    EXPECT_FALSE(login("gatekeeper", "271828").hasErrors());
    EXPECT_TRUE(login("gatekeeper", "000000").hasErrors());
    EXPECT_TRUE(login("admin", "271828").hasErrors());
    // The bootstrap name counts as taken although no player ever registered it.
    EXPECT_EQ(registerAccount("gatekeeper", "whatever1").errorData().getString("USERNAME"), "TAKEN");
}

TEST_F(Accounts, DamagedSettingsCloseGuestSignInWithAnErrorAndAreKept) {
    const fs::path file = serverFolder / localbackend::DeploymentSettings::fileName;
    // One file is not valid JSON; the other parses but lacks the password. Both must close guest
    // sign-in.
    for (const char* content : {"{broken", R"({"bootstrapUserName": "admin"})"}) {
        writeFile(file, content);
        // Has to exist before startBackend, because the message is logged while the backend
        // starts.
        logging::Capture capture;
        startBackend();
        EXPECT_TRUE(capture.contains("guest sign-in is closed")) << content;
        EXPECT_FALSE(server->deployment());
        startClient();
        EXPECT_TRUE(login("admin", "123456").hasErrors());
        EXPECT_FALSE(registerAccount("cara", "cara-pass-1").hasErrors()) << "the rest works";
        // Clears the accounts as well, so that "cara" can be registered again in the second round.
        removeBackendState();
    }
    // The unreadable settings are set aside under another name and are still there after the
    // clean-up in the loop.
    EXPECT_TRUE(fs::exists(serverFolder / "settings.json.damaged"));
}

TEST_F(Accounts, AccountsSurviveARestartOfTheBackend) {
    startClient();
    ASSERT_FALSE(registerAccount("dan", "dan-pass-1").hasErrors());
    // The new backend has only the server folder to go by, so the account must have been written
    // there.
    startBackend();
    startClient();
    EXPECT_FALSE(login("dan", "dan-pass-1").hasErrors());
    EXPECT_FALSE(playerInfo().hasErrors());
}

TEST_F(Accounts, PushRegistrationNeedsASignedInPlayer) {
    startClient();
    // Nobody has signed in on this client yet, so the request is refused.
    const auto refused = call(backend::Request::pushRegistration("FCM", "tok"));
    EXPECT_EQ(refused.errorData().getString("authentication"), "NOTAUTHORIZED");
    registerAccount("eve", "eve-pass-1");
    EXPECT_FALSE(call(backend::Request::pushRegistration("FCM", "tok-2")).hasErrors());
    // This login passes no push token, so the value returned is the one stored by the request
    // above.
    EXPECT_EQ(login("eve", "eve-pass-1").scriptData().getString("pushRegistrationId"), "tok-2");
}

TEST_F(Accounts, NoPlaintextPasswordOrGuestCredentialLiesInAnyFile) {
    const auto settings = localbackend::DeploymentSettings::loadOrCreate(serverFolder.path());
    // Starts the client offline, so that the requests below stay queued.
    startClient(false);
    // Queued offline: the durable sign-in requests wait in the client's data folder.
    client->send(backend::Request::registration("fay", "fay-Secret-77", "fay").markDurable(), nullptr);
    client->send(backend::Request::event("changePassword")
                     .with("oldPassword", "fay-Secret-77")
                     .with("newPassword", "fay-Newer-88")
                     .markDurable(),
                 nullptr);
    // Checked while the requests are still waiting, which is when their contents lie in the
    // client's folder.
    EXPECT_FALSE(clientFolder.anyFileContains("fay-Secret-77"));
    EXPECT_FALSE(clientFolder.anyFileContains("fay-Newer-88"));

    // Back online, the update lets the queued requests go out before the bootstrap sign-in.
    client->setOnline(true);
    client->update();
    const auto handout = login(settings->bootstrapUserName, settings->bootstrapPassword);
    const auto guestPassword = handout.scriptData().getString("password");
    ASSERT_TRUE(guestPassword);
    // The outcome is not checked; the attempt only passes the password through client and backend
    // once more before the folders are searched.
    login("fay", "fay-Secret-77");

    for (const std::string& secret : {std::string("fay-Secret-77"), *guestPassword}) {
        EXPECT_FALSE(clientFolder.anyFileContains(secret)) << secret;
        EXPECT_FALSE(serverFolder.anyFileContains(secret)) << secret;
    }
    // The only secret the backend keeps in the clear is its own deployment setting (owner-only file).
    EXPECT_FALSE(clientFolder.anyFileContains(settings->bootstrapPassword));
    // This is the prefix of an encoded Argon2id hash, so finding it shows that hashes were stored
    // and the searches above did not pass merely because nothing was written.
    EXPECT_TRUE(serverFolder.anyFileContains("$argon2id$"));
}

// Hashing prepared ahead (a server's worker pool) gives what hashing in place gives, and a check
// prepared against a hash that changed since is not used.
TEST_F(Accounts, PreparedHashingMatchesHashingInPlaceAndGoesStaleWithTheStoredHash) {
    startClient();
    const auto connection = server->connect();
    // Works out which hashing a request will need, does it now and hands the results to the
    // backend, which may use them when the request arrives.
    auto prepare = [&](const backend::Request& request) {
        const auto work = localbackend::passwordWork(*server, *connection, request);
        EXPECT_FALSE(work.empty()) << request.describe();
        server->passwords().provide(server->passwords().prepare(work));
    };

    prepare(backend::Request::registration("ann", "secret-ann-1", "ann"));
    const auto registered = registerAccount("ann", "secret-ann-1");
    // Drops leftover results between steps, so a later request cannot be answered from an earlier
    // preparation.
    server->passwords().forgetPrepared();
    ASSERT_FALSE(registered.hasErrors());

    // Prepared while the old password was stored; the password changes before the sign-in runs.
    prepare(backend::Request::authentication("ann", "secret-ann-2"));
    const auto changed = call(backend::Request::event("changePassword")
                                  .with("oldPassword", "secret-ann-1")
                                  .with("newPassword", "secret-ann-2"));
    EXPECT_EQ(changed.scriptData().getString("Response"), "SUCCESS");
    // The prepared check compared the new password with the old hash and did not match. Had it
    // been used, this login would be refused; success shows the check was made again against the
    // current hash.
    EXPECT_FALSE(login("ann", "secret-ann-2").hasErrors());
    server->passwords().forgetPrepared();

    // This time the preparation uses the current hash, and the old password must still be refused.
    prepare(backend::Request::authentication("ann", "secret-ann-1"));
    EXPECT_TRUE(login("ann", "secret-ann-1").hasErrors());
    server->passwords().forgetPrepared();

    // A guest account gets the prepared fresh password, and it signs in.
    const auto guestRequest = backend::Request::event("GetGuestUserCreds");
    prepare(guestRequest);
    const auto guest = call(backend::Request::event("GetGuestUserCreds"));
    server->passwords().forgetPrepared();
    const auto name = guest.scriptData().getString("userName");
    const auto password = guest.scriptData().getString("password");
    ASSERT_TRUE(name && password) << guest.body().json();
    EXPECT_FALSE(login(*name, *password).hasErrors());
    // A request that involves no password yields no work, so there is nothing to prepare for it.
    EXPECT_TRUE(localbackend::passwordWork(*server, *connection, backend::Request::event("GetPlayerInfo")).empty());
}
