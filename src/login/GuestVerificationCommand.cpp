#include "login/GuestVerificationCommand.h"

#include "Utitlity/SaveSystem.h"
#include "backend/Client.h"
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
    client = in.tryGet<backend::Client>();
}

bool GuestVerificationCommand::takeUpSavedRegistration() {
    if (!client) return false;
    for (const auto& request : client->waitingDurableRequests()) {
        if (request.kind != backend::RequestKind::Registration || request.userName.empty()) continue;
        // A kill between the registration's answer and its credentials file: the saved request goes
        // again under its own id (the backend answers the repeat with its first answer), so the account
        // is the one it made. The credentials come from the request itself, as the answer never holds
        // the password; they are on disk before the sign-in, as after a registration that was not cut.
        data::PlayerData fresh;
        fresh.email = request.userName;
        fresh.userName = request.displayName;
        fresh.password = request.password;
        fresh.sfxEnable = fresh.musicEnable = true;
        if (!Utitlity::SaveSystem::SavePlayer(fresh)) return false;
        logging::info("a registration cut short by the last run is taken up; signing in as its account");
        signIn(request.userName, request.password);
        return true;
    }
    return false;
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

    // Newer than any earlier sign-in on this device.
    if (takeUpSavedRegistration()) return;

    if (prefs.getInt("AlreadyLogin") == 1) {
        onEnableLoginPanelSignal->dispatch(true);
        showLoginpanelSignal->dispatch();
        return;
    }

    Utitlity::SaveSystem::DeleteFilesWithExtension("*.dat");
    adminLoginReguestSignal->dispatch();
}

}  // namespace com::tarnwickgames::login
