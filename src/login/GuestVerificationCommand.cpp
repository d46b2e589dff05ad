#include "login/GuestVerificationCommand.h"

#include "Utitlity/SaveSystem.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "ioc/Injector.h"
#include "log/Log.h"
#include "login/LoginDefaults.h"

namespace com::tarnwickgames::login {

void GuestVerificationCommand::inject(ioc::Injector& in) {
    gameStateHandler = in.get<async::IGameStateHandler>();
    onEnableLoginPanelSignal = in.get<OnEnableLoginPanelSignal>();
    showLoginpanelSignal = in.get<ShowLoginpanelSignal>();
    adminLoginReguestSignal = in.get<AdminLoginReguestSignal>();
    loginRequestSignal = in.get<LoginRequestSignal>();
}

void GuestVerificationCommand::signIn(const std::string& email, const std::string& password) {
    loginRequestSignal->dispatch(makeLogin(email, password, common::LoginType::Player));
}

void GuestVerificationCommand::execute() {
    gameStateHandler->SetState(gamemodels::States::LoginState);

    if (Utitlity::SaveSystem::IsCredentialsFileExist()) {
        auto record = Utitlity::SaveSystem::LoadPlayer();
        if (!record) {
            logging::warn("stored credentials unreadable; showing the login panel");
            onEnableLoginPanelSignal->dispatch(true);
            return;
        }
        if (record->newPlayer) {
            record->newPlayer = false;
            Utitlity::SaveSystem::SavePlayer(*record);
        }
        signIn(record->email.value_or(""), record->password.value_or(""));
        return;
    }

    engine::Preferences& prefs = engine::Runtime::current().preferences();
    const std::string legacyEmail = prefs.getString("UserEmail");
    const std::string legacyPassword = prefs.getString("Userpassword");
    if (!legacyEmail.empty() || !legacyPassword.empty()) {
        data::PlayerData record;
        record.email = legacyEmail;
        record.password = legacyPassword;
        record.sfxEnable = record.musicEnable = record.dailyBonusAvailable = record.tutorialAvailable = true;
        record.newPlayer = false;
        signIn(legacyEmail, legacyPassword);
        // The file takes over: the legacy password must not stay readable in the preferences, and
        // a later sign-out must not bring the old account back through a second migration.
        if (Utitlity::SaveSystem::SavePlayer(record)) {
            prefs.deleteKey("UserEmail");
            prefs.deleteKey("Userpassword");
        }
        prefs.setFloat("SFX_volume", 1.f);
        prefs.setFloat("Music_volume", 1.f);
        logging::info("legacy sign-in migrated to the credentials file");
        return;
    }

    if (prefs.getInt("AlreadyLogin") == 1) {
        onEnableLoginPanelSignal->dispatch(true);
        showLoginpanelSignal->dispatch();
        return;
    }

    Utitlity::SaveSystem::DeleteFilesWithExtension("*.dat");
    adminLoginReguestSignal->dispatch();
}

}  // namespace com::tarnwickgames::login
