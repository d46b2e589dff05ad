/*
 * Follows a login request from the signal to its effects on preferences, credentials file, player
 * model and screen. login() raises the request, then succeed() or refuse() answers whatever the
 * transport sent last and delivers it, so they belong directly after login(). A successful player
 * login writes the credentials and then asks for the player record, while a guest login does the
 * same without the file. A refusal ends in a toast, and an account that is signed in elsewhere
 * ends in a popup with nothing stored.
 */
#include "login/LoginCommand.h"

#include <gtest/gtest.h>

#include "LoginFixture.h"
#include "data/IPlayer.h"
#include "engine/FileWriter.h"
#include "engine/SafeFile.h"
#include "login/TutorialPreference.h"

namespace {

using namespace com::tarnwickgames;
using Utitlity::SaveSystem;

class LoginCommandTest : public logintest::ScriptedLoginFixture {
protected:
    void login(common::LoginType type, bool byHand = false) {
        // The empty push token keeps the service from sending a push registration after the login.
        common::Login l{"ada@example.com", "s3cret-pass", "FCM", "", type};
        l.byHand = byHand;
        loginGet<login::LoginRequestSignal>()->dispatch(l);
    }
    void succeed(nlohmann::json scriptData) {
        transport->answer(transport->last().id, {{"userId", "u-1"}, {"displayName", "Ada"}, {"newPlayer", false},
                                                 {"scriptData", std::move(scriptData)}});
        deliver();
    }
    void refuse(nlohmann::json scriptData) {
        transport->answerError(transport->last().id, {{"DETAILS", "UNRECOGNISED"}}, std::move(scriptData));
        deliver();
    }
};

TEST_F(LoginCommandTest, AFirstLoginSetsTheTutorialFlagsAndAsksForThePlayerRecord) {
    login(common::LoginType::Guest);
    succeed({{"pendingModuleTutorials", {"Deck", "Match"}}, {"alreadyLoggedIn", false}});
    // playTutorial is written with a capital letter and the flags below in lower case. Both
    // comparisons are exact, so the two spellings must not be unified in one place alone.
    EXPECT_EQ(prefs().getString("playTutorial"), "False");
    for (const char* key : {"isCongratulated", "isMatchCompleted", "isDeckTutorial"}) {
        EXPECT_EQ(prefs().getString(key), "false") << key;
    }
    EXPECT_EQ(prefs().getString("ModuleTutorial"), "");
    EXPECT_EQ(prefs().getInt("isPlayChallenge"), -1);
    EXPECT_FLOAT_EQ(prefs().getFloat("SFX_volume"), 1.f);
    EXPECT_EQ(get<data::IPlayer>()->pendingTutorialModules(), (std::vector<std::string>{"Deck", "Match"}));
    EXPECT_EQ(playerInfoRequests, 1);
    EXPECT_EQ(splashes.front(), (Splash{spalsh::SplashType::Spinner, true}));
    // A guest login writes no credentials.
    EXPECT_FALSE(SaveSystem::IsCredentialsFileExist());
}

TEST_F(LoginCommandTest, AStoredTutorialFlagIsReadIgnoringCaseAndWrittenCapitalised) {
    struct Case {
        const char* stored;
        const char* written;
    };
    // Case is ignored when reading, so "TRUE" is written back as "True" and counts as pending. A
    // value that is not some spelling of true, such as "yes", becomes "False".
    for (const Case& c : {Case{"true", "True"}, Case{"TRUE", "True"}, Case{"True", "True"}, Case{"False", "False"},
                          Case{"yes", "False"}}) {
        prefs().setString("playTutorial", c.stored);
        prefs().setString("isDeckTutorial", "done");
        login(common::LoginType::Guest);
        succeed({{"alreadyLoggedIn", false}});
        EXPECT_EQ(prefs().getString("playTutorial"), c.written) << c.stored;
        EXPECT_EQ(prefs().getString("isDeckTutorial"), "done");  // only a first login resets it
        EXPECT_EQ(login::TutorialPreference::isPending(), std::string(c.written) == "True");
    }
}

TEST_F(LoginCommandTest, APlayerLoginRewritesTheRecordKeepingNameAndSoundSwitches) {
    // The old record differs from the new login in name and password and has several flags set, so
    // that kept and replaced fields can be told apart.
    data::PlayerData old;
    old.userName = "Ada L";
    old.email = "old@x";
    old.password = "old";
    old.sfxEnable = true;
    old.musicEnable = false;
    old.newPlayer = true;
    old.guestPlayer = true;
    old.tutorialAvailable = true;
    ASSERT_TRUE(SaveSystem::SavePlayer(old));
    login(common::LoginType::Player);
    succeed({{"pushRegistrationId", "push-5"}, {"alreadyLoggedIn", false}});
    // Fields not set here stay at their defaults, and the whole record is compared. The test
    // therefore also requires newPlayer, guestPlayer and tutorialAvailable to end at their
    // defaults, although the old record had them set.
    data::PlayerData expected;
    expected.userName = "Ada L";
    expected.email = "ada@example.com";
    expected.password = "s3cret-pass";
    expected.pushRegId = "push-5";
    expected.sfxEnable = true;
    expected.dailyBonusAvailable = true;
    EXPECT_EQ(SaveSystem::LoadPlayer(), expected);
}

TEST_F(LoginCommandTest, TheCredentialsAreOnDiskBeforeTheClientActsOnTheSignIn) {
    // A kill at the first step after the answer must find the record: nothing of it still waits in
    // the file writer when the player record is asked for.
    std::optional<engine::ReadStatus> onDisk;
    // Starts as true, so the check below fails unless the listener has really seen an empty queue.
    bool waiting = true;
    // The file is inspected inside the listener, at the moment the player record is asked for. A
    // check after succeed() would come too late, as the writer could have caught up during the
    // remaining frames.
    record<main::GetPlayerInfoRequestSignal>([&] {
        waiting = engine::FileWriter::shared().pending(SaveSystem::FullPath()).has_value();
        onDisk = engine::readSmallFile(SaveSystem::FullPath()).status;
    });
    login(common::LoginType::Player);
    succeed({{"pushRegistrationId", "push-5"}, {"alreadyLoggedIn", false}});
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(*onDisk, engine::ReadStatus::Read);
    EXPECT_FALSE(waiting);
    // The fallback to an empty record turns a missing file into a failed comparison instead of
    // access to an empty optional.
    EXPECT_EQ(SaveSystem::LoadPlayer().value_or(data::PlayerData{}).email, "ada@example.com");
}

TEST_F(LoginCommandTest, AnAccountSignedInElsewhereOnlyRaisesThePopup) {
    login(common::LoginType::Player);
    // The backend accepts this login, so the flag in the script data alone must stop the client
    // before it writes anything or asks for the player record.
    succeed({{"alreadyLoggedIn", true}});
    EXPECT_EQ(alreadyLoggedIn, 1);
    EXPECT_EQ(playerInfoRequests, 0);
    EXPECT_FALSE(SaveSystem::IsCredentialsFileExist());
    EXPECT_FALSE(prefs().hasKey("playTutorial"));
}

TEST_F(LoginCommandTest, ARefusedLoginToastsAndBringsBackTheFormOnlyForAutomaticLogins) {
    struct Case {
        nlohmann::json scriptData;
        bool byHand;
        const char* toast;
        std::vector<bool> panels;
    };
    // Only a playerInfoExists of true gives "wrong password"; false, a missing value and the
    // string "yes", which is not a boolean, all give the general message. The form is brought back
    // for the two automatic logins and left alone for the two made by hand.
    const Case cases[] = {
        {{{"playerInfoExists", true}}, true, "wrong password", {}},
        {{{"playerInfoExists", false}}, true, "Invalid UserName or Password", {}},
        {nlohmann::json::object(), false, "Invalid UserName or Password", {true}},
        {{{"playerInfoExists", "yes"}}, false, "Invalid UserName or Password", {true}},
    };
    for (const Case& c : cases) {
        toasts.clear();
        panels.clear();
        login(common::LoginType::Player, c.byHand);
        refuse(c.scriptData);
        EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
        EXPECT_EQ(panels, c.panels);
        EXPECT_FALSE(get<data::IPlayer>()->isRegisterSucess());
    }
    EXPECT_EQ(playerInfoRequests, 0);
    EXPECT_FALSE(SaveSystem::IsCredentialsFileExist());
    // Four logins were refused in a row, and none may leave its command running.
    EXPECT_EQ(loginContext->commandBinder().runningCount(), 0u);
}

TEST_F(LoginCommandTest, ALoginThatCannotBeSentFailsLikeWrongCredentials) {
    transport->failNextSend();
    login(common::LoginType::Guest);
    deliver();
    EXPECT_EQ(toasts, std::vector<std::string>{"Invalid UserName or Password"});
    // login() defaults to an automatic login, so the form comes back here as it does after a
    // refusal.
    EXPECT_EQ(panels, std::vector<bool>{true});
}

}  // namespace
