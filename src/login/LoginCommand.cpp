/*
 * Carries one sign-in from request to follow-up. The request goes to the authentication service,
 * and its answer comes back through one of two handlers that still hold the login data that was
 * sent. A refusal ends in a toast and, for automatic logins, the login panel. An accepted login
 * saves a registered player's credentials, prepares the tutorial state and finally requests the
 * player record.
 */
#include "login/LoginCommand.h"

#include "Utitlity/SaveSystem.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "log/Log.h"
#include "login/TutorialPreference.h"

namespace com::tarnwickgames::login {

void LoginCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    authenticationService = in.get<IAuthenticationService>();
    sendFailureMessageSignal = in.get<notification::SendFailureMessageSignal>();
    alreadyLoggedInSignal = in.get<AlreadyLoggedInSignal>();
    getPlayerInfoRequestSignal = in.get<main::GetPlayerInfoRequestSignal>();
    onEnableLoginPanelSignal = in.get<OnEnableLoginPanelSignal>();
    player = in.get<data::IPlayer>();
}

void LoginCommand::execute(common::Login loginData) {
    common::v2::ResponsePromise promise;
    // The handlers are attached before Login is called, as the service requires. They capture the
    // login data by value because the answer may arrive after execute has returned.
    await(
        promise, [this, loginData](const common::v2::ServiceResponse& r) { onSuccess(loginData, r.responseData); },
        [this, loginData](const common::v2::ServiceResponse& r) { onFailure(loginData, r.responseData); },
        {.checkSessionExpiry = false, .spinner = true});
    authenticationService->Login(loginData, promise);
}

void LoginCommand::onFailure(const common::Login& loginData, const backend::Document& answer) {
    // An answer without this flag counts as an unknown account, so the general message is shown;
    // only an explicit true gives the wrong-password text.
    const bool known = answer.getBool("playerInfoExists").value_or(false);
    player->setIsRegisterSucess(false);
    logging::warn("login refused");
    sendFailureMessageSignal->dispatch(known ? wrongPassword : invalidCredentials);
    // The player typed it: the panel stays as it is. An automatic login had no form on screen.
    if (!loginData.byHand) onEnableLoginPanelSignal->dispatch(true);
}

void LoginCommand::onSuccess(const common::Login& loginData, const backend::Document& answer) {
    // This answer arrives as a success but must not count as one: returning here leaves the saved
    // credentials, the preferences and the player record untouched.
    if (answer.getBool("alreadyLoggedIn").value_or(false)) {
        alreadyLoggedInSignal->dispatch();
        return;
    }
    if (loginData.type == common::LoginType::Player) {
        // The saved record is rebuilt, not edited, so only the sound switches and user name copied
        // from the old one survive. With no saved record, those three take the PlayerData
        // defaults. Guest logins skip this block and leave the file as it is.
        const data::PlayerData old = Utitlity::SaveSystem::LoadPlayer().value_or(data::PlayerData{});
        data::PlayerData fresh;
        fresh.email = loginData.email;
        fresh.password = loginData.password;
        fresh.pushRegId = answer.getString("pushRegistrationId");
        fresh.musicEnable = old.musicEnable;
        fresh.sfxEnable = old.sfxEnable;
        fresh.userName = old.userName;
        fresh.dailyBonusAvailable = true;
        fresh.tutorialAvailable = false;
        Utitlity::SaveSystem::SavePlayer(fresh);
    }

    // Stays at its default when the answer has no such entry or an unreadable one; the login goes
    // on either way.
    data::TutorialModules modules;
    if (answer.has("pendingModuleTutorials")) {
        if (auto read = data::TutorialModules::fromJson(answer.view())) {
            modules = std::move(*read);
        } else {
            logging::warn("login answer: unreadable \"pendingModuleTutorials\"; none kept");
        }
    }

    engine::Preferences& prefs = engine::Runtime::current().preferences();
    // Runs only while the tutorial preference is unset, so later logins do not reset these flags
    // or volumes.
    if (TutorialPreference::isUnset(prefs)) {
        TutorialPreference::seed(prefs);
        for (const char* key : {"isCongratulated", "isMatchCompleted", "isDeckTutorial"}) prefs.setString(key, "false");
        // A fresh install would otherwise play silent: an absent volume reads 0.
        if (!prefs.hasKey("SFX_volume")) prefs.setFloat("SFX_volume", 1.f);
        if (!prefs.hasKey("Music_volume")) prefs.setFloat("Music_volume", 1.f);
    }
    // Read after the seeding, so a first login sees the seeded value, and before storeAfterLogin,
    // which takes it as input.
    const bool playTutorial = TutorialPreference::read(prefs);
    player->PendingTutorialModules(modules);
    prefs.setString("ModuleTutorial", "");
    prefs.setInt("isPlayChallenge", -1);
    TutorialPreference::storeAfterLogin(prefs, playTutorial);
    // Comes last so that the tutorial modules and preferences are in place before the player
    // record is asked for.
    getPlayerInfoRequestSignal->dispatch();
}

}  // namespace com::tarnwickgames::login
