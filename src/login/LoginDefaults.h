#pragma once
// Values every login request takes from the device: the platform name and the stored push token.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "login/Login.h"

namespace com::tarnwickgames::login {

// The device OS name sent as "deviceOS" (GlobalUtilities::GetPlatformName: "FCM" on Android).
std::string platformName();
// The preference "PushRegistrationToken" ("" until a token arrived).
std::string pushRegistrationToken();
// A login with the platform name and the current push token.
common::Login makeLogin(std::string email, std::string password, common::LoginType type);
// A stable stand-in for a user name in analytics events ("u-" and 16 hex digits of a hash).
std::string pseudonym(std::string_view userName);
// Logs an analytics event through AnalyticsFunctions (one or two parameters). A "username" parameter is sent as
// its pseudonym: the analytics file is a log, and user names stay out of logs.
void analyticsEvent(const std::string& name, std::vector<std::pair<std::string, std::string>> parameters = {});
// Tracks an attribution milestone through the device, when there is one.
void attributionEvent(const std::string& token);

}  // namespace com::tarnwickgames::login
