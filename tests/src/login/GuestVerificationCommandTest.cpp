/*
 * Checks how the client decides to sign in at start-up. Raising OnVerifyGuestUserSignal makes the
 * command look at what the device holds, and the fixture records which signals it raises in turn:
 * a player login, the login panel or a login with the bootstrap account. A saved credentials file
 * comes before the old preference entries, those come before the AlreadyLogin flag, and the
 * bootstrap account is asked when none of them is there. The table covers these choices, and the
 * tests after it follow the bootstrap answer, the migration and a registration that is still
 * unanswered.
 */
#include "login/GuestVerificationCommand.h"

#include <gtest/gtest.h>

#include <fstream>

#include "LoginFixture.h"
#include "async/IGameStateHandler.h"
#include "log/Log.h"

namespace {

using namespace com::tarnwickgames;
using Utitlity::SaveSystem;

// Damaged is kept apart from None because the two lead to different outcomes: without a file the
// old preference entries are tried, while an unreadable file leads straight to the login panel
// even when those entries exist.
enum class File { None, Record, Damaged };

struct Row {
    const char* name;
    File file;
    bool newPlayer;
    const char* legacyEmail;
    const char* legacyPassword;
    int alreadyLogin;
    // Expected.
    std::vector<bool> panels;
    int showLoginPanels;
    int adminLogins;
    // An empty string is not the same as no value: LegacyPasswordOnly expects a login to go out
    // with an empty name.
    std::optional<std::string> loginEmail;  // a Player login with this name
    // True when the planted .dat file must be gone afterwards, which the table expects just for
    // the start that asks the bootstrap account.
    bool datDeleted;
    std::optional<bool> savedNewPlayer;  // the file's record afterwards; none = no readable record
};

class GuestVerificationTest : public logintest::ScriptedLoginFixture, public ::testing::WithParamInterface<Row> {};

TEST_P(GuestVerificationTest, DecidesHowToSignIn) {
    const Row& row = GetParam();
    // Planted so that a deletion can be seen. Unanswered requests are kept in files with this
    // extension, so the command must leave them alone when it signs in an existing account.
    std::ofstream(folder / "data" / "old-queue.dat") << "x";
    if (row.file == File::Record) {
        data::PlayerData record;
        record.email = "rec@example.com";
        record.password = "rec-pass";
        record.newPlayer = row.newPlayer;
        ASSERT_TRUE(SaveSystem::SavePlayer(record));
    } else if (row.file == File::Damaged) {
        std::ofstream(SaveSystem::FullPath()) << "garbage";
    }
    // An empty column leaves the key out of the preferences altogether, instead of storing an
    // empty value.
    if (*row.legacyEmail) prefs().setString("UserEmail", row.legacyEmail);
    if (*row.legacyPassword) prefs().setString("Userpassword", row.legacyPassword);
    prefs().setInt("AlreadyLogin", row.alreadyLogin);
    // Starts from a different state, so that finding LoginState afterwards proves that the command
    // changed it.
    get<async::IGameStateHandler>()->SetState(gamemodels::States::GameState);

    loginGet<login::OnVerifyGuestUserSignal>()->dispatch();

    EXPECT_EQ(get<async::IGameStateHandler>()->CurrentState(), gamemodels::States::LoginState);
    EXPECT_EQ(panels, row.panels);
    EXPECT_EQ(showLoginPanels, row.showLoginPanels);
    EXPECT_EQ(adminLogins, row.adminLogins);
    if (row.loginEmail) {
        ASSERT_EQ(logins.size(), 1u);
        EXPECT_EQ(logins[0].email, *row.loginEmail);
        EXPECT_EQ(logins[0].type, common::LoginType::Player);
        EXPECT_EQ(logins[0].platForm, "FCM");
        // The login counts as automatic, which matters when it is refused: the login form is then
        // brought back.
        EXPECT_FALSE(logins[0].byHand);
        EXPECT_EQ(transport->last().kind, backend::RequestKind::Authentication);  // sent before the raise returned
    } else {
        EXPECT_TRUE(logins.empty());
    }
    // The left side is true when the file is gone, to match the meaning of datDeleted.
    EXPECT_EQ(!std::filesystem::exists(folder / "data" / "old-queue.dat"), row.datDeleted);
    const auto saved = SaveSystem::LoadPlayer();
    // The login has not been answered at this point. For NewPlayerClearedFirst the file went in
    // with newPlayer true and must already read false, so the flag is cleared without waiting for
    // the backend.
    EXPECT_EQ(saved ? std::optional<bool>(saved->newPlayer) : std::nullopt, row.savedNewPlayer);
    if (row.adminLogins == 1) {
        EXPECT_EQ(transport->last().userName, bootstrapName);
    }
    // Rows that end at the login panel must not have sent anything.
    if (row.adminLogins == 0 && !row.loginEmail) {
        EXPECT_TRUE(transport->sent().empty());
    }
}

// LegacyPasswordOnly shows the precedence: AlreadyLogin is 1, but the stored password is found
// first, so a login goes out and no panel is raised. DamagedFileShowsThePanel and
// AlreadyLoginShowsThePanel both enable the panel, but just the second also raises
// ShowLoginpanelSignal, hence the 0 and the 1. The row names become test names, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, GuestVerificationTest,
    ::testing::Values(
        Row{"RecordSignsIn", File::Record, false, "", "", 0, {}, 0, 0, "rec@example.com", false, false},
        Row{"NewPlayerClearedFirst", File::Record, true, "", "", 0, {}, 0, 0, "rec@example.com", false, false},
        Row{"FileBeatsLegacyAndAlreadyLogin", File::Record, false, "old@x", "old-pw", 1, {}, 0, 0, "rec@example.com",
            false, false},
        Row{"DamagedFileShowsThePanel", File::Damaged, false, "old@x", "old-pw", 0, {true}, 0, 0, std::nullopt, false,
            std::nullopt},
        Row{"LegacyMigrates", File::None, false, "old@x", "old-pw", 0, {}, 0, 0, "old@x", false, false},
        Row{"LegacyPasswordOnly", File::None, false, "", "old-pw", 1, {}, 0, 0, "", false, false},
        Row{"AlreadyLoginShowsThePanel", File::None, false, "", "", 1, {true}, 1, 0, std::nullopt, false, std::nullopt},
        Row{"FirstStartAsksTheBootstrapAccount", File::None, false, "", "", 0, {}, 0, 1, std::nullopt, true,
            std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });


}  // namespace

namespace {

// For cases that go on to answer requests or need a starting state that the table has no column
// for.
class GuestVerificationDetailTest : public logintest::ScriptedLoginFixture {};

TEST_F(GuestVerificationDetailTest, AMigrationMovesTheLegacyPasswordIntoTheFile) {
    prefs().setString("UserEmail", "old@x");
    prefs().setString("Userpassword", "old-pw");
    loginGet<login::OnVerifyGuestUserSignal>()->dispatch();
    // Both keys must be gone, so that the password is left in one place and the next start finds
    // the file instead.
    EXPECT_FALSE(prefs().hasKey("UserEmail"));
    EXPECT_FALSE(prefs().hasKey("Userpassword"));
    EXPECT_FLOAT_EQ(prefs().getFloat("SFX_volume"), 1.f);
    EXPECT_FLOAT_EQ(prefs().getFloat("Music_volume"), 1.f);
    const auto saved = Utitlity::SaveSystem::LoadPlayer();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->email, "old@x");
    EXPECT_EQ(saved->password, "old-pw");
    EXPECT_FALSE(saved->userName);
    // The old entries hold no such switches, so a migrated record starts with all four on.
    EXPECT_TRUE(saved->sfxEnable && saved->musicEnable && saved->dailyBonusAvailable && saved->tutorialAvailable);
    EXPECT_EQ(logins.at(0).password, "old-pw");
}

TEST_F(GuestVerificationDetailTest, TheBootstrapAnswerBecomesAGuestLoginThatWritesNoFile) {
    prefs().setString("PushRegistrationToken", "tok-3");
    loginGet<login::OnVerifyGuestUserSignal>()->dispatch();
    ASSERT_EQ(adminLogins, 1);
    transport->answerScript(transport->last().id, {{"userName", "guest-abc"}, {"password", "gpw"},
                                                   {"isDailyBonusAvailable", true}, {"isGuestUser", true},
                                                   {"playTutorial", true}, {"userId", "u-9"}});
    deliver();
    ASSERT_EQ(logins.size(), 1u);
    // Comparing the whole login also checks that the push token was taken from the preferences and
    // that the type is Guest, which is what keeps the credentials file from being written.
    EXPECT_EQ(logins[0], (common::Login{"guest-abc", "gpw", "FCM", "tok-3", common::LoginType::Guest}));
    EXPECT_EQ(transport->last().userName, "guest-abc");
    transport->answer(transport->last().id, {{"userId", "u-9"}, {"scriptData", {{"alreadyLoggedIn", false}}}});
    deliver();
    EXPECT_FALSE(Utitlity::SaveSystem::IsCredentialsFileExist());
    EXPECT_EQ(playerInfoRequests, 1);
}

TEST_F(GuestVerificationDetailTest, ARegistrationStillWaitingSignsInAsItsAccountInsteadOfAGuest) {
    // A kill after the registration went out, before its answer was acted on: the restart still holds it.
    for (const int alreadyLogin : {0, 1}) {
        SCOPED_TRACE(alreadyLogin);
        logins.clear();
        prefs().setInt("AlreadyLogin", alreadyLogin);
        auto registration = backend::Request::registration("new@example.com", "new-pw", "Newcomer");
        registration.markDurable();
        // Sent through the client directly and left unanswered, which gives the state that a
        // restart would find.
        client().send(std::move(registration), {});
        // Kept now because the dispatch below sends a login, and last() then returns that one.
        const auto registrationId = transport->last().id;
        std::ofstream(folder / "data" / "other.dat") << "x";

        loginGet<login::OnVerifyGuestUserSignal>()->dispatch();

        EXPECT_EQ(adminLogins, 0);
        EXPECT_TRUE(panels.empty());
        EXPECT_EQ(showLoginPanels, 0);
        ASSERT_EQ(logins.size(), 1u);
        EXPECT_EQ(logins[0].email, "new@example.com");
        EXPECT_EQ(logins[0].password, "new-pw");
        EXPECT_EQ(logins[0].type, common::LoginType::Player);
        EXPECT_TRUE(std::filesystem::exists(folder / "data" / "other.dat"));  // the saved requests stay
        const auto saved = Utitlity::SaveSystem::LoadPlayer();  // on disk before the sign-in went out
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->email, "new@example.com");
        EXPECT_EQ(saved->password, "new-pw");
        EXPECT_EQ(saved->userName, "Newcomer");
        // Answering the registration at the end of the round keeps it from still waiting when the
        // next round starts.
        transport->answer(registrationId, {{"userId", "u-new"}, {"newPlayer", true}});
        deliver();
        std::filesystem::remove(Utitlity::SaveSystem::FullPath());  // the next row starts without one
    }
}

TEST_F(GuestVerificationDetailTest, AFailedOrEmptyBootstrapAnswerShowsTheLoginPanel) {
    // The first round refuses the bootstrap login, the second accepts it but leaves out the
    // password. Both must end at the login panel, without a guest login built from half the
    // credentials.
    for (bool refused : {true, false}) {
        panels.clear();
        loginGet<login::OnVerifyGuestUserSignal>()->dispatch();
        if (refused) {
            transport->answerError(transport->last().id, {{"DETAILS", "UNRECOGNISED"}});
        } else {
            transport->answerScript(transport->last().id, {{"userName", "guest-abc"}});  // no password
        }
        deliver();
        EXPECT_EQ(panels, std::vector<bool>{true});
        EXPECT_TRUE(logins.empty());
    }
    // Commands stay running while they wait for an answer. A count of 0 in both contexts shows
    // that they were released on the refusal and on the incomplete answer alike.
    EXPECT_EQ(root().commandBinder().runningCount() + loginContext->commandBinder().runningCount(), 0u);
}

}  // namespace

namespace {

// Catches a missing or unbuildable binding here rather than at its first use. On failure just the
// first problem is printed.
TEST_F(GuestVerificationDetailTest, EveryBindingOfTheLoginContextCanBeBuilt) {
    const auto problems = loginContext->validate();
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
}

}  // namespace
