/*
 * Chooses the older form's starting state from stored preferences and, for a first-time guest,
 * builds and dispatches a registration. onRegister takes one of three paths, tested in order:
 * stored legacy credentials, no earlier tutorial request, or the plain form. The two answer
 * handlers pick the next screen or ask for player details; they use optionally bound signals and
 * log an error when one is absent.
 */
#include "login/OlderLoginMediator.h"

#include <chrono>
#include <ctime>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "ioc/Injector.h"
#include "log/Log.h"
#include "common/GameConstants.h"
#include "login/OlderGuestPassword.h"

namespace com::tarnwickgames::login {
namespace {

void show(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->setActive(shown);
}

// "yyyyMMddHHmmss" of the engine's wall clock, local time.
std::string stamp(engine::Runtime& runtime) {
    // The result has 14 digits, so with the terminating null it takes 15 of the buffer's 16
    // characters. 9 March 2024, 07:05:02 becomes "20240309070502".
    const std::time_t t = std::chrono::system_clock::to_time_t(runtime.time().now());
    std::tm local{};
    localtime_r(&t, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    return text;
}

}  // namespace

void OlderLoginMediator::inject(ioc::Injector& in) {
    // This signal is fetched with get, the later ones with tryGet: registerGuest dispatches it
    // without a null test, while the others are tested before use.
    tutorialRegisterRequestSignal_ = in.get<TutorialRegisterRequestSignal>();
    auto file = in.tryGet<DeploymentSettingsFile>();
    // Without a bound settings file the standard one applies, so settings_ is filled before
    // onRegister can need its path.
    settings_ = file ? *file : DeploymentSettingsFile::standard();
    player_ = in.tryGet<gamemodels::IPlayer>();
    loadSceneAsyncRequestSignal_ = in.tryGet<main::LoadSceneAsyncRequestSignal>();
    getPlayerInfoRequestSignal_ = in.tryGet<main::GetPlayerInfoRequestSignal>();
}

void OlderLoginMediator::OnLoginResponse(const common::ServiceResponse& response) {
    if (response.serviceResponse != common::EnumServiceResponse::SUCCESS) {
        logging::warn("OlderLoginMediator: sign-in answer was not a success; form kept");
        return;
    }
    // Both panels close before the player model is checked, so they stay hidden even when no next
    // screen can be chosen.
    show(view().loginPanel, false);
    show(view().registerPanel, false);
    if (!player_) {
        logging::error("OlderLoginMediator: no player model bound; cannot choose the next screen");
        return;
    }
    if (!player_->PlayerStyle()) {
        show(view().profilePanel, true);
    } else if (loadSceneAsyncRequestSignal_) {
        loadSceneAsyncRequestSignal_->dispatch(std::string(common::GameConstants::MainMenuScene), false);
    } else {
        logging::error("OlderLoginMediator: no scene loader signal bound; main menu not loaded");
    }
}

void OlderLoginMediator::OnGetLoginResponse(bool success) {
    if (!success) {
        view().ShowResponse("Invalid Username or Password", 1.f);
        return;
    }
    if (getPlayerInfoRequestSignal_) {
        getPlayerInfoRequestSignal_->dispatch();
    } else {
        logging::error("OlderLoginMediator: no player-info request signal bound");
    }
}

void OlderLoginMediator::onRegister() {
    engine::Runtime& runtime = view().runtime();
    engine::Preferences& prefs = runtime.preferences();
    // Either key alone is enough, and its value is not read. This test comes first, so stored
    // credentials keep a guest registration from starting.
    if (prefs.hasKey("UserEmail") || prefs.hasKey("Userpassword")) {
        prefs.setInt("GuestUser", 1);
        prefs.setInt("MainMemu", 0);
        if (prefs.getInt("isTutorialSkipped") == 1) prefs.setInt("isTutorialSkipped", 0);
        show(view().loggingInText, true);
        return;
    }
    if (prefs.getString("isTutorialRequest").empty()) {
        registerGuest();
        return;
    }
    // The form opens on exactly one panel: "register" in "logoutresponse" selects registration,
    // and any other value, or none, selects login.
    const bool registerFirst = prefs.getString("logoutresponse") == "register";
    show(view().registerPanel, registerFirst);
    show(view().loginPanel, !registerFirst);
    prefs.setFloat("Music_volume", 1.f);
    prefs.setFloat("SFX_volume", 1.f);
    prefs.setInt("MainMemu", 0);
    prefs.setInt("GuestUser", 1);
}

void OlderLoginMediator::registerGuest() {
    // The password is loaded before any preference or text changes, so a missing setting leaves
    // the view and the stored state as they were.
    const auto password = loadOlderGuestPassword(settings_.path);
    if (!password) return;  // logged; the live sign-in signs the guest in instead
    engine::Runtime& runtime = view().runtime();
    // The e-mail is "guest" plus the time stamp, without a domain. The stamp counts whole seconds,
    // so two registrations within one second would carry the same e-mail; the device id is sent
    // separately.
    common::Register guest{.userName = "Guest",
                           .email = "guest" + stamp(runtime),
                           .mobile = std::nullopt,
                           .password = *password,
                           .reedemCode = "",
                           .iconName = std::nullopt,
                           .deviceId = runtime.application().deviceUniqueIdentifier(),
                           .appVersion = runtime.application().version(),
                           .type = "STORE_GUEST_PLAYER"};
    show(view().loadingText, true);
    engine::Preferences& prefs = runtime.preferences();
    prefs.setString("isTutorial", "isTutorial");
    prefs.setFloat("Music_volume", 1.f);
    prefs.setFloat("SFX_volume", 1.f);
    prefs.setInt("isFirstTutorial", 0);
    prefs.setInt("GuestUser", 0);
    prefs.setInt("Register", 1);
    // Dispatched last, so whatever handles the registration already finds the preferences above
    // written.
    tutorialRegisterRequestSignal_->dispatch(guest);
}

}  // namespace com::tarnwickgames::login
