// The settings panel: preparation by player type, volumes, invitation and sign-out.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "SettingsFixture.h"
#include "Utitlity/SaveSystem.h"
#include "engine/FileWriter.h"
#include "settings/SettingsView.h"

namespace {

using namespace com::tarnwickgames;
using settingstest::SettingsFixture;

// These cases need nothing beyond the fixture; the class gives them a test suite name of their
// own.
class SettingsPanel : public SettingsFixture {};

// One started module serves all four rows. Only the preferences and the player record change
// between them, so a row passes only if the panel is prepared again at each opening and not once
// when the module is built.
TEST_F(SettingsPanel, GuestsAndRegisteredPlayersArePreparedWithTheirStoredVolumes) {
    struct Case {
        std::string playerType;
        // An empty optional means that the key is absent before the opening, which is a different
        // case from a stored zero.
        std::optional<float> sfx, music;  // stored before the panel opens
        const char* caption;
        bool profileButton;
        float sfxShown, musicShown;
    };
    const std::vector<Case> cases{
        {"STORE_GUEST_PLAYER", 0.4f, 0.7f, "Register", false, 0.4f, 0.7f},
        {"STORES_FREE_PLAYER", 0.4f, 0.7f, "Sign Out", true, 0.4f, 0.7f},
        {"store_guest_player", 0.2f, std::nullopt, "Sign Out", true, 0.2f, 0.f},  // case matters
        {"STORES_FREE_PLAYER", std::nullopt, std::nullopt, "Sign Out", true, 0.f, 0.f},
    };
    start("STORES_FREE_PLAYER");
    for (const Case& c : cases) {
        // Without these deletions the third row would still find the music volume of 0.7 from the
        // second row, where it expects 0.
        prefs().deleteKey("SFX_volume");
        prefs().deleteKey("Music_volume");
        if (c.sfx) prefs().setFloat("SFX_volume", *c.sfx);
        if (c.music) prefs().setFloat("Music_volume", *c.music);
        get<data::IPlayer>()->fill({{"playerId", "p-1"}, {"playerType", c.playerType}, {"displayName", "Ada"}});
        open();
        EXPECT_TRUE(shown(std::string(panel)));
        EXPECT_EQ(text(std::string(panel) + "LogoutButton/Text"), c.caption) << c.playerType;
        EXPECT_EQ(object(std::string(panel) + "UpdateProfileButton").getComponent<engine::Button>()->interactable(),
                  c.profileButton) << c.playerType;
        EXPECT_FLOAT_EQ(slider(std::string(panel) + "SfxSlider").value(), c.sfxShown) << c.playerType;
        EXPECT_FLOAT_EQ(slider(std::string(panel) + "MusicSlider").value(), c.musicShown) << c.playerType;
        // The stored volumes stay what they were: a guest is no longer pushed to the maximum.
        EXPECT_FLOAT_EQ(prefs().getFloat("SFX_volume"), c.sfxShown) << c.playerType;
        EXPECT_FLOAT_EQ(prefs().getFloat("Music_volume"), c.musicShown) << c.playerType;
        // Closing goes through the same signal with false, so the next row starts from a hidden
        // panel.
        get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(mainmenu::v2::CanvasType::Settings, false);
        EXPECT_FALSE(shown(std::string(panel)));
    }
}

TEST_F(SettingsPanel, AVolumeMovedIsStoredAndReachesTheAudioAtOnce) {
    start("STORES_FREE_PLAYER");
    open();
    // No frame runs between moving the slider and the checks below, so the preference and the
    // audio source must both change inside setValue.
    slider(std::string(panel) + "MusicSlider").setValue(0.3f);
    EXPECT_FLOAT_EQ(prefs().getFloat("Music_volume"), 0.3f);
    // The helper returns -1 when the sound table has no such source, so a missing source fails
    // here and can't be taken for a quiet one.
    EXPECT_FLOAT_EQ(musicSourceVolume(), 0.3f);
    slider(std::string(panel) + "SfxSlider").setValue(0.6f);
    EXPECT_FLOAT_EQ(prefs().getFloat("SFX_volume"), 0.6f);
    // Written to the preferences file at the end of the frame, so the next start has them.
    frames(1);
    // A second Preferences object on the same directory reads what reached the disk, while prefs()
    // could answer from memory.
    engine::Preferences reread(runtime.application().persistentDataPath());
    EXPECT_FLOAT_EQ(reread.getFloat("Music_volume"), 0.3f);
    EXPECT_FLOAT_EQ(reread.getFloat("SFX_volume"), 0.6f);
    EXPECT_EQ(text(std::string(panel) + "ReferralCodeText"), "RC42");
    EXPECT_EQ(text(std::string(panel) + "VersionText"), runtime.application().version());
}

// The text is asked of the class itself, with no start() before it. The expected string ends after
// a line break and a space, which is where the link is to follow.
TEST_F(SettingsPanel, TheInvitationCarriesTheReferralCodeBeforeTheStoreLink) {
    EXPECT_EQ(settings::v2::SettingsView::invitation("RC42"),
              "Hi,\nI loved playing Stumpwell game.Its a multiplayer Cricket Card based strategy game.\n\n"
              "Lets install this game and we can play online and have fun.\n"
              "Use the following Code while registering: RC42.\n\n"
              "If you have not installed Stumpwell, install using this link:\n ");
}

// Leaves what a signed-in device holds: the credentials file, a saved request and another file.
void leaveSignInFiles(const std::filesystem::path& data) {
    data::PlayerData record;
    record.email = "ada@example.com";
    record.password = "s3cret-pass";
    ASSERT_TRUE(Utitlity::SaveSystem::SavePlayer(record));
    std::ofstream(data / "queued-1.dat") << "x";
    std::ofstream(data / "notes.txt") << "x";
}

// The whole sign-out is judged by one sequence of events, since the order is what matters: the
// logout goes out first, the files are gone when the login panel is asked for, and the menu is
// unloaded last.
TEST_F(SettingsPanel, ConfirmedSignOutSendsLogoutThenForgetsTheDeviceShowsTheLoginPanelAndUnloads) {
    start("STORES_FREE_PLAYER");
    const auto data = runtime.application().persistentDataPath();
    leaveSignInFiles(data);
    // moduleSignal looks up an object of the settings scene, so it can be used only after start().
    listeners.push_back(moduleSignal<settings::v2::LogoutSiganl>()->scoped([this] { events.emplace_back("logout"); }));
    // The fixture's own listener on this signal was added earlier, which is why "login panel on"
    // stands before the "files" entry. Looking at the disk inside the signal shows the state at
    // that very moment and not at the end of the test.
    listeners.push_back(get<login::OnEnableLoginPanelSignal>()->scoped([this, data](const bool&) {
        engine::FileWriter::shared().flush();  // the deletion is handed to the writer in order with the saves
        events.push_back(std::string("files ") + (Utitlity::SaveSystem::IsCredentialsFileExist() ? "kept" : "gone") +
                         (std::filesystem::exists(data / "queued-1.dat") ? "/dat kept" : "/dat gone"));
    }));
    open();
    press(std::string(panel) + "LogoutButton");
    EXPECT_TRUE(shown(std::string(panel) + "LogoutConfirmation"));
    EXPECT_TRUE(events.empty());  // nothing happens before Yes
    press(std::string(panel) + "LogoutConfirmation/Popup/YesButton");
    EXPECT_EQ(events, (std::vector<std::string>{"logout", "login panel on", "files gone/dat gone", "menu unloaded"}));
    EXPECT_TRUE(std::filesystem::exists(data / "notes.txt"));
    // The module goes with the menu scene before the answer comes; the late answer finds nothing.
    engine::GameObject::find("SettingsBootStrap")->destroyImmediate();
    frames();
    // The backend signed the connection out.
    EXPECT_EQ(call(backend::Request::event("GetPlayerInfo")).errorData().getString("authentication"), "NOTAUTHORIZED");
}

// Two runs share one module: a registered player who answers No, then the same record turned into
// a guest. The event list is still empty after the first run, so the second can compare the
// complete sequence.
TEST_F(SettingsPanel, NoClosesTheConfirmationAndAGuestIsSentToRegisterWithoutALogout) {
    start("STORES_FREE_PLAYER");
    open();
    press(std::string(panel) + "LogoutButton");
    press(std::string(panel) + "LogoutConfirmation/Popup/NoButton");
    frames(20);  // the popup shrinks away, then its holder goes
    EXPECT_FALSE(shown(std::string(panel) + "LogoutConfirmation"));
    EXPECT_TRUE(events.empty());

    // Files are put in place for the guest too, because this path must also remove the credentials
    // although no logout is sent.
    leaveSignInFiles(runtime.application().persistentDataPath());
    // This listener is here to stay silent: a logout sent for a guest would add an entry and break
    // the comparison below.
    listeners.push_back(moduleSignal<settings::v2::LogoutSiganl>()->scoped([this] { events.emplace_back("logout"); }));
    get<data::IPlayer>()->fill({{"playerId", "p-1"}, {"playerType", "STORE_GUEST_PLAYER"}});
    open();
    press(std::string(panel) + "LogoutButton");
    EXPECT_EQ(events, (std::vector<std::string>{"register panel on", "menu unloaded"}));
    EXPECT_FALSE(Utitlity::SaveSystem::IsCredentialsFileExist());
    EXPECT_FALSE(shown(std::string(panel) + "LogoutConfirmation"));
}

TEST_F(SettingsPanel, TheContextBuildsEverythingItBinds) {
    start("STORES_FREE_PLAYER");
    ioc::Context* context = ioc::contextFor(object("SettingsCanvas/SettingsScreen"));
    ASSERT_NE(context, nullptr);
    EXPECT_TRUE(context->validate().empty());
}

}  // namespace
