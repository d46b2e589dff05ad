/*
 * Drives the settings panel: button presses become signals, links, shares and analytics events,
 * and slider moves become stored volumes. The mediator supplies the signals, the player's name and
 * the player's type; that type decides whether the sign-out button asks for confirmation or leads
 * to registration. Listeners are added in onEnable and removed in onDisable, so a hidden view
 * reacts to nothing. Both ways out of the account pause the music, forget the local sign-in, open
 * a login-side panel and unload the main menu, in that order.
 */
#include "settings/SettingsView.h"

#include "Utitlity/SaveSystem.h"
#include "common/AnalyticsFunctions.h"
#include "common/AudioManager.h"
#include "common/GameConstants.h"
#include "common/ShareSocial.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "tween/Tweens.h"

namespace com::tarnwickgames::settings::v2 {
namespace {

engine::Preferences& prefs() { return engine::Runtime::current().preferences(); }

void playClick() { common::AudioManager::PlaySound("ButtonClick"); }

void pauseMenuMusic() {
    if (auto* audio = common::AudioManager::instance()) audio->Pause("Mainmenu");
}

}  // namespace

std::string SettingsView::invitation(const std::string& referralCode) {
    std::string text = kInvitationTemplate;
    // Searching resumes behind the inserted code, so a code that itself contains the placeholder
    // is not replaced again and the loop ends. In "Use XXXX now" the code "AB12" goes in at 4 and
    // the search continues at 8. An empty code simply removes the placeholder.
    for (std::size_t at = text.find("XXXX"); at != std::string::npos; at = text.find("XXXX", at + referralCode.size())) {
        text.replace(at, 4, referralCode);
    }
    return text;
}

void SettingsView::ShowPlayerName(const std::string& displayName, const std::string& code) {
    m_playername = displayName;
    if (m_ReferralCodeText) m_ReferralCodeText->setText(code);
}

bool SettingsView::isGuest() const { return m_playerType == common::GameConstants::GUEST; }

void SettingsView::onShowRegisterForGuest(const std::string& currentplayerType) {
    m_playerType = currentplayerType;
    // For a guest the profile button goes dead and the sign-out button changes its text;
    // onLogOutClick makes the matching choice from the same stored type.
    if (m_updateProfileBtn) m_updateProfileBtn->setInteractable(!isGuest());
    if (m_logOutText) m_logOutText->setText(isGuest() ? "Register" : "Sign Out");
    // Guests keep their volumes too: both sliders show the stored values (their change handlers
    // store and apply a value that differs from the slider's).
    if (m_sfxSlider) m_sfxSlider->setValue(prefs().getFloat(common::AudioManager::SfxVolumeKey));
    if (m_musicSlider) m_musicSlider->setValue(prefs().getFloat(common::AudioManager::MusicVolumeKey));
}

void SettingsView::closeConfirmation() {
    // Switches off the popup's parent, the dark overlay, which hides both. The popup's own scale
    // is left as it is.
    if (m_logoutPopup && m_logoutPopup->parent() != nullptr) m_logoutPopup->parent()->setActive(false);
}

void SettingsView::onEnable() {
    UIView::onEnable();
    if (m_VersionText) m_VersionText->setText(engine::Runtime::current().application().version());
    hooks_.hook(m_helpBtn, [this] { onHelpClick(); });
    hooks_.hook(m_logoutBtn, [this] { onLogOutClick(); });
    hooks_.hook(m_yesBtn, [this] { onYesClick(); });
    hooks_.hook(m_noButton, [this] { onNoClick(); });
    hooks_.hook(m_updateProfileBtn, [this] { onProfileClick(); });
    hooks_.hook(m_shareButton, [this] { onShareClick(); });
    // The id is kept because onDisable needs it to remove this listener again.
    if (m_sfxSlider) sfxHook_ = m_sfxSlider->onValueChanged.addListener([this](float v) { onSfxValueChanged(v); });
    if (m_musicSlider) {
        musicHook_ = m_musicSlider->onValueChanged.addListener([this](float v) { onMusicValueChanged(v); });
    }
}

void SettingsView::onDisable() {
    hooks_.clear();
    if (m_sfxSlider) m_sfxSlider->onValueChanged.removeListener(sfxHook_);
    if (m_musicSlider) m_musicSlider->onValueChanged.removeListener(musicHook_);
    sfxHook_ = {};
    musicHook_ = {};
    // Without this, a confirmation open at the time would still be showing when the view comes
    // back.
    closeConfirmation();
    UIView::onDisable();
}

// Repeats the unhooking because the callbacks capture this view; a slider that outlived it would
// otherwise call into a destroyed object.
void SettingsView::onDestroy() {
    hooks_.clear();
    if (m_sfxSlider) m_sfxSlider->onValueChanged.removeListener(sfxHook_);
    if (m_musicSlider) m_musicSlider->onValueChanged.removeListener(musicHook_);
    UIView::onDestroy();
}

void SettingsView::analytics(const std::string& eventName) const {
    common::AnalyticsFunctions::TriggerAnalyticsEvent(eventName, "username", m_playername);
}

void SettingsView::forgetSignIn() {
    Utitlity::SaveSystem::Clear();
    Utitlity::SaveSystem::DeleteFilesWithExtension("*.dat");
}

void SettingsView::onHelpClick() {
    playClick();
    engine::Runtime::current().application().openURL(kHelpLink);
    analytics("click_help_link");
}

void SettingsView::onLogOutClick() {
    playClick();
    analytics("click_signout");
    if (!isGuest()) {
        if (!m_logoutPopup) return;
        // The overlay goes on before the animation starts, since the popup cannot be seen while
        // its parent is inactive.
        if (engine::GameObject* holder = m_logoutPopup->parent()) holder->setActive(true);
        tween::scale(*m_logoutPopup, engine::Vec3{1.f, 1.f, 1.f}, 0.15f);
        return;
    }
    // A guest registers instead: no sign-out request, straight to the registration panel.
    pauseMenuMusic();
    forgetSignIn();
    if (links_.onEnableRegisterPanelSignal) links_.onEnableRegisterPanelSignal->dispatch(true);
    // Requested last, because this view lives in the main-menu scene that is to be unloaded.
    if (links_.loadSceneSignal) links_.loadSceneSignal->dispatch(async::SceneType::MainMenu, async::SceneLoadType::Unload);
}

// Unlike the guest's way out, this sends the sign-out request and ends at the login panel instead
// of registration.
void SettingsView::onYesClick() {
    playClick();
    pauseMenuMusic();
    // The request is handed to the backend client first; the local sign-out does not wait for it.
    if (links_.logoutSiganl) links_.logoutSiganl->dispatch();
    forgetSignIn();
    if (links_.onEnableLoginPanelSignal) links_.onEnableLoginPanelSignal->dispatch(true);
    if (links_.loadSceneSignal) links_.loadSceneSignal->dispatch(async::SceneType::MainMenu, async::SceneLoadType::Unload);
    // The name comes from the view's own copy, so the event still carries it after the sign-in has
    // been forgotten.
    analytics("click_signout_confirmation");
}

void SettingsView::onNoClick() {
    playClick();
    if (!m_logoutPopup) return;
    // The overlay stays until the popup has shrunk. The callback runs 0.15 seconds later, so it
    // captures the reference and not the view, and tests it again in case the popup is gone by
    // then.
    tween::scale(*m_logoutPopup, engine::Vec3{0.f, 0.f, 0.f}, 0.15f).onComplete([popup = m_logoutPopup] {
        if (popup && popup->parent() != nullptr) popup->parent()->setActive(false);
    });
}

void SettingsView::onProfileClick() {
    playClick();
    if (links_.getUpdatePlayerProfileSignal) links_.getUpdatePlayerProfileSignal->dispatch();
    analytics("click_update_profile");
}

void SettingsView::onShareClick() {
    playClick();
    // Read from the player at the press, not from the label. With no player linked the code is
    // empty and the message goes out without one.
    const std::string code = links_.playerData ? links_.playerData->meta().referralCode : std::string();
    common::ShareSocial::agent().ShareMessage(invitation(code));
}

void SettingsView::onSfxValueChanged(float value) {
    // Stored before OnSFX is called, as that call is given no value. With no audio manager the
    // volume is still kept.
    prefs().setFloat(common::AudioManager::SfxVolumeKey, value);
    if (auto* audio = common::AudioManager::instance()) audio->OnSFX();
}

void SettingsView::onMusicValueChanged(float value) {
    prefs().setFloat(common::AudioManager::MusicVolumeKey, value);
    if (auto* audio = common::AudioManager::instance()) audio->OnMusic();
}

// The back button does the same as closing, click sound included.
void SettingsView::onBackButtonClicked() {
    UIView::onBackButtonClicked();
    onCloseClick();
}

void SettingsView::onCloseClick() {
    playClick();
    OnShow(false);
}

}  // namespace com::tarnwickgames::settings::v2
