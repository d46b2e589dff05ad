#pragma once
// The settings module's signals, singletons of its own context.

#include <string>

#include "data/UpdatePlayerProfile.h"
#include "ioc/Signal.h"
#include "settings/ChangePasswordData.h"

namespace com::tarnwickgames::settings::v2 {

// The settings panel's update-profile button: opens the profile form.
struct GetUpdatePlayerProfileSignal : ioc::Signal<> {};
// A profile update to send: starts UpdateProfileCommand.
struct GetUpdatePlayerProfileDataSignal : ioc::Signal<UpdatePlayerProfile> {};
// The update's answer: message, then response.
struct UpdatePlayerProfileDataResponseSignal : ioc::Signal<std::string, std::string> {};
// A checked password change: starts ChangePasswordCommand.
struct ChangePassWordRequestSignal : ioc::Signal<ChangePasswordData> {};
// The change's answer: response, then message.
struct ChangePasswordResponseSignal : ioc::Signal<std::string, std::string> {};
// A confirmed sign-out: starts LogoutCommand.
struct LogoutSiganl : ioc::Signal<> {};

}  // namespace com::tarnwickgames::settings::v2
