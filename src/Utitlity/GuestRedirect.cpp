/*
 * Sends a guest to the login or registration panel after pausing the menu music and deleting
 * stored files, then asks for the main-menu scene to be unloaded.
 */
#include "Utitlity/GuestRedirect.h"

#include "Utitlity/SaveSystem.h"
#include "common/AudioManager.h"

namespace Utitlity {

namespace tw = com::tarnwickgames;

void GuestRedirect::Show(bool toRegister, tw::login::OnEnableLoginPanelSignal* loginPanel,
                         tw::login::OnEnableRegisterPanelSignal* registerPanel, tw::async::LoadSceneSignal* loadScene) {
    if (auto* audio = tw::common::AudioManager::instance()) audio->Pause("Mainmenu");
    // The pattern does not match "credentials.qvd", so the credentials record stays.
    SaveSystem::DeleteFilesWithExtension("*.dat");
    if (toRegister) {
        // Without a register signal no panel is shown; there is no fall back to login.
        if (registerPanel != nullptr) registerPanel->dispatch(true);
    } else if (loginPanel != nullptr) {
        loginPanel->dispatch(true);
    }
    if (loadScene != nullptr) loadScene->dispatch(tw::async::SceneType::MainMenu, tw::async::SceneLoadType::Unload);
}

}  // namespace Utitlity
