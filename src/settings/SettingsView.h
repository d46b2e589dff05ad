#pragma once
// The settings panel: effects and music volume sliders (kept in "SFX_volume" and "Music_volume" and
// applied to the audio at once), the application version, the referral code with the invitation
// share, the help page, the update-profile button (registered players), and sign-out with a yes/no
// confirmation; for a guest the same button reads "Register" and leads to the registration panel.
// Views are not injected: the mediator hands over the shared signals and the player model.

#include <memory>
#include <string>

#include "async/AsyncSignals.h"
#include "common/ButtonHooks.h"
#include "common/UIView.h"
#include "data/IPlayer.h"
#include "engine/Button.h"
#include "engine/Ref.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "login/LoginSignals.h"
#include "settings/SettingsSignals.h"

namespace com::tarnwickgames::settings::v2 {

class SettingsView : public common::UIView {
public:
    SettingsView() = default;
    SettingsView(const SettingsView&) = delete;

    // The invitation; every "XXXX" becomes the player's referral code.
    static constexpr const char* kInvitationTemplate =
        "Hi,\nI loved playing Stumpwell game.Its a multiplayer Cricket Card based strategy game.\n\n"
        "Lets install this game and we can play online and have fun.\n"
        "Use the following Code while registering: XXXX.\n\n"
        "If you have not installed Stumpwell, install using this link:\n ";
    // The game's help page.
    static constexpr const char* kHelpLink = "https://help.example.com/stumpwell/wiki";

    struct Links {
        std::shared_ptr<login::OnEnableLoginPanelSignal> onEnableLoginPanelSignal;
        std::shared_ptr<async::LoadSceneSignal> loadSceneSignal;
        std::shared_ptr<login::OnEnableRegisterPanelSignal> onEnableRegisterPanelSignal;
        std::shared_ptr<GetUpdatePlayerProfileSignal> getUpdatePlayerProfileSignal;
        std::shared_ptr<LogoutSiganl> logoutSiganl;
        std::shared_ptr<data::IPlayer> playerData;
    };
    void link(Links links) { links_ = std::move(links); }

    engine::Ref<engine::Button> m_helpBtn, m_logoutBtn, m_yesBtn, m_noButton, m_updateProfileBtn, m_shareButton;
    // The confirmation's box; its parent is the holder switched on and off.
    engine::Ref<engine::GameObject> m_logoutPopup;
    engine::Ref<engine::Slider> m_sfxSlider, m_musicSlider;
    engine::Ref<engine::Text> m_logOutText, m_VersionText, m_ReferralCodeText;

    std::string m_playerType;  // the player type last prepared for
    std::string m_playername;  // sent as "username" with every event of the panel

    void ShowPlayerName(const std::string& displayName, const std::string& code);
    // Prepares the panel for a guest ("STORE_GUEST_PLAYER", exactly) or a registered player.
    void onShowRegisterForGuest(const std::string& currentplayerType);
    // Switches the confirmation holder off.
    void closeConfirmation();

    void onHelpClick();
    void onLogOutClick();
    void onYesClick();
    void onNoClick();
    void onProfileClick();
    void onShareClick();
    void onSfxValueChanged(float value);
    void onMusicValueChanged(float value);
    void onCloseClick();
    void onBackButtonClicked() override;

    // The invitation text for `referralCode`.
    static std::string invitation(const std::string& referralCode);

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void analytics(const std::string& eventName) const;
    bool isGuest() const;
    // Deletes what a sign-out leaves behind: the credentials file and the saved request files.
    static void forgetSignIn();

    Links links_;
    common::ButtonHooks hooks_;
    engine::ListenerId sfxHook_{};
    engine::ListenerId musicHook_{};
};

}  // namespace com::tarnwickgames::settings::v2
