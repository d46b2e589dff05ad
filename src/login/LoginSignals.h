#pragma once
// Signals of the login module. Shared ones are bound by the login context for every module.

#include <string>

#include "backend/Document.h"
#include "common/ServiceResponse.h"
#include "engine/SceneManager.h"
#include "ioc/Signal.h"
#include "login/AccountRecords.h"
#include "login/FormData.h"
#include "login/Login.h"
#include "login/Register.h"

namespace com::tarnwickgames::login {

// The end of a sign-in: true once the player record has arrived. Shared.
struct LoginResponseSignal : ioc::Signal<bool> {};

// Every sign-in: runs LoginCommand.
struct LoginRequestSignal : ioc::Signal<common::Login> {};
// The account is signed in elsewhere: the already-logged-in popup shows.
struct AlreadyLoggedInSignal : ioc::Signal<> {};
// The login panel's checked form: runs LoginFormValidationCommand.
struct OnValidateLoginFormSignal : ioc::Signal<FormDataPtr> {};
// Shows (true) or hides the login panel and its canvas. Shared.
struct OnEnableLoginPanelSignal : ioc::Signal<bool> {};
// Switches the login canvas off and on again.
struct ShowLoginpanelSignal : ioc::Signal<> {};

// The start-up sign-in decision: runs GuestVerificationCommand. Shared.
struct OnVerifyGuestUserSignal : ioc::Signal<> {};
// The bootstrap login that hands out guest credentials: runs AdminLoginCommand.
struct AdminLoginReguestSignal : ioc::Signal<> {};
// The guest-credential event: runs GetGuestUserCommand (nothing raises it).
struct GetGuestUserRequestSignal : ioc::Signal<> {};

// Shows (true) or hides the registration panel and its canvas. Shared.
struct OnEnableRegisterPanelSignal : ioc::Signal<bool> {};
// The registration panel's checked form: runs RegisterFormValidationCommand.
struct OnValidateFormSignal : ioc::Signal<FormDataPtr> {};
// A registration: runs RegisterCommand.
struct RegisterRequestSignal : ioc::Signal<common::Register> {};
// A registration of the older login form: also runs RegisterCommand.
struct TutorialRegisterRequestSignal : ioc::Signal<common::Register> {};
// A first-generation registration answer; bound, never raised.
struct RegisterResponseSignal : ioc::Signal<common::ServiceResponse, backend::Document> {};

// A short notice banner (a sign-in step reached). Shared.
struct ShowNotificationSignal : ioc::Signal<std::string> {};

// Bound for the older forms; nothing in this module raises them.
struct GetLoginResponseSignal : ioc::Signal<bool> {};
struct OtpRequestSignal : ioc::Signal<common::Otp> {};
struct OtpResponseSignal : ioc::Signal<bool> {};
struct PlayerProfileInfoRequestSignal : ioc::Signal<common::PlayerProfileInfo> {};
struct PlayerProfileInfoResponseSignal : ioc::Signal<bool> {};
// A scene by name and the engine's load mode.
struct LoadSceneRequestSignal : ioc::Signal<std::string, engine::LoadSceneMode> {};
struct DeviceIdRequestSignal : ioc::Signal<std::string> {};

}  // namespace com::tarnwickgames::login
