// Whole starts of the client on the embedded backend: guest play from a fresh data folder, and a
// registered account signed in again from the credentials file at the next start.

#include <gtest/gtest.h>

#include "SignInScene.h"
#include "async/IGameStateHandler.h"
#include "log/Log.h"
#include "spalsh/EnableSplashSignal.h"
#include "login/IAuthenticationInfo.h"

namespace {

using namespace com::tarnwickgames;
using Utitlity::SaveSystem;

class SignInEndToEndTest : public logintest::SignInScene {};

TEST_F(SignInEndToEndTest, AFreshDataFolderSignsInAsAGuestAndLoadsThePlayerRecord) {
    logging::Capture log;
    start();
    frames();
    EXPECT_EQ(loginResponses, std::vector<bool>{true});
    EXPECT_FALSE(get<data::IPlayer>()->meta().playerId.empty());
    EXPECT_EQ(get<login::IAuthenticationInfo>()->playerId, get<data::IPlayer>()->meta().playerId);
    EXPECT_FALSE(SaveSystem::IsCredentialsFileExist());  // guest credentials are never kept
    EXPECT_EQ(runtime->preferences().getString("playTutorial"), "False");
    EXPECT_FALSE(visible("LoginCanvas"));
    EXPECT_FALSE(visible("RegisterCanvas"));
    EXPECT_TRUE(toasts.empty());

    // No credential of the run reached the log: not the bootstrap password, not the guest's.
    const auto settings = nlohmann::json::parse(std::ifstream(folder / "server" / "settings.json"));
    const std::string bootstrapPassword = settings["bootstrapPassword"].get<std::string>();
    EXPECT_FALSE(log.mentions(bootstrapPassword));
    for (const auto& entry : log.entries()) EXPECT_EQ(entry.text.find("guest-"), std::string::npos) << entry.text;
}

TEST_F(SignInEndToEndTest, ARegisteredPlayerIsSignedInFromTheFileAtTheNextStart) {
    start();
    frames();
    const std::string guestId = get<data::IPlayer>()->meta().playerId;
    ASSERT_FALSE(guestId.empty());

    // A guest's offer to register, as the other screens make it.
    SaveSystem::DeleteFilesWithExtension("*.dat");
    get<login::OnEnableRegisterPanelSignal>()->dispatch(true);
    ASSERT_TRUE(visible("RegisterCanvas/RegisterView"));
    typeRegistration("ada_lovelace", "analytic-1", "analytic-1");
    frames(20);
    const std::string playerId = get<login::IAuthenticationInfo>()->playerId;
    EXPECT_NE(playerId, guestId);
    EXPECT_EQ(get<data::IPlayer>()->meta().playerId, playerId);
    EXPECT_EQ(loginResponses, (std::vector<bool>{true, true}));
    const auto saved = SaveSystem::LoadPlayer();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->email, "ada_lovelace");
    EXPECT_FALSE(saved->newPlayer);  // cleared by the decision that signed the account in

    stop();
    start();
    frames();
    EXPECT_EQ(loginResponses, std::vector<bool>{true});
    EXPECT_EQ(get<login::IAuthenticationInfo>()->playerId, playerId);
    EXPECT_EQ(get<data::IPlayer>()->meta().playerId, playerId);
    EXPECT_FALSE(visible("LoginCanvas"));
}

TEST_F(SignInEndToEndTest, AnAcceptedRegistrationClosesTheFormAndARefusedOneKeepsIt) {
    start();
    frames();
    struct Row {
        const char* user;
        bool accepted;
    };
    // The second registration of the same name is refused by the backend.
    for (const Row& row : {Row{"grace_h", true}, Row{"grace_h", false}}) {
        SCOPED_TRACE(std::string(row.user) + (row.accepted ? " accepted" : " refused"));
        SaveSystem::DeleteFilesWithExtension("*.dat");
        get<login::OnEnableRegisterPanelSignal>()->dispatch(true);
        ASSERT_TRUE(visible("RegisterCanvas/RegisterView"));
        const std::size_t before = loginResponses.size();
        typeRegistration(row.user, "cobol-59", "cobol-59");
        frames(20);
        EXPECT_EQ(loginResponses.size(), before + (row.accepted ? 1u : 0u));
        EXPECT_EQ(visible("RegisterCanvas"), !row.accepted);
        EXPECT_EQ(visible("RegisterCanvas/RegisterView"), !row.accepted);
        get<login::OnEnableRegisterPanelSignal>()->dispatch(false);
    }
}

TEST_F(SignInEndToEndTest, ADeviceThatHadARegisteredPlayerShowsTheLoginPanel) {
    start([](engine::Preferences& prefs) { prefs.setInt("AlreadyLogin", 1); });
    frames();
    EXPECT_TRUE(loginResponses.empty());
    EXPECT_TRUE(visible(loginForm));
    EXPECT_EQ(get<async::IGameStateHandler>()->CurrentState(), gamemodels::States::LoginState);
}

TEST_F(SignInEndToEndTest, ARelogAfterALongPauseSignsInFromTheFileOrElseShowsTheForm) {
    start();
    frames();
    std::vector<std::pair<spalsh::SplashType, bool>> splashes;
    listeners.push_back(get<spalsh::EnableSplashSignal>()->scoped(
        [&](const spalsh::SplashType& t, const bool& show) { splashes.emplace_back(t, show); }));

    // A guest has no record: the loader goes away and the form is there to sign in with.
    runtime->preferences().setInt("ReLogin", 1);
    get<login::OnEnableLoginPanelSignal>()->dispatch(true);
    frames();
    EXPECT_EQ(runtime->preferences().getInt("ReLogin"), 0);
    EXPECT_TRUE(visible(loginForm));
    EXPECT_FALSE(visible("LoginCanvas/LoginView/BGImage"));
    ASSERT_FALSE(splashes.empty());
    EXPECT_EQ(splashes.back(), std::make_pair(spalsh::SplashType::SplashLoader, false));
    EXPECT_EQ(loginResponses, std::vector<bool>{true});

    // A registered player with a record is signed in again behind the background.
    get<login::OnEnableRegisterPanelSignal>()->dispatch(true);
    typeRegistration("alan_t", "enigma-42", "enigma-42");
    frames(20);
    ASSERT_EQ(loginResponses, (std::vector<bool>{true, true}));
    runtime->preferences().setInt("ReLogin", 1);
    get<login::OnEnableLoginPanelSignal>()->dispatch(true);
    EXPECT_TRUE(visible("LoginCanvas/LoginView/BGImage"));
    EXPECT_FALSE(visible(loginForm));
    frames(20);
    EXPECT_EQ(loginResponses, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(visible("LoginCanvas"));
}

}  // namespace
