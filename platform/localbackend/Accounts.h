#pragma once
// Accounts of the embedded backend (state "accounts", by login name): sign-in with a password, the
// bootstrap account that hands out guest credentials, registration, push registration and the
// guest-credential event. Passwords are kept as password hashes only.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace localbackend {

class LocalBackend;

// Registers the authentication, registration and push-registration requests and "GetGuestUserCreds".
void registerAccountHandlers(LocalBackend& backend);

// Answers of the authentication request (all in the answer body):
//   success:           "userId", "displayName", "newPlayer" (first sign-in of the account), and script data
//                      "pushRegistrationId", "pendingModuleTutorials", "alreadyLoggedIn", "playerInfoExists"
//   bootstrap account: script data "userName", "password" (fresh guest credentials), "isDailyBonusAvailable",
//                      "isGuestUser", "playTutorial", "userId"
//   failure:           error {"DETAILS": "UNRECOGNISED"}, script data {"playerInfoExists": the name is known}
// Registration: success "userId", "displayName", "newPlayer" true, script data {"Response": "success",
// "Message"}; failure error {"USERNAME": "TAKEN" or "INVALID", "Message"}.

// Creates a guest account with fresh credentials; returns {login name, password, user id}, or none
// when hashing failed.
struct GuestCredentials {
    std::string userName;
    std::string password;
    std::string userId;
};
std::optional<GuestCredentials> createGuestAccount(LocalBackend& backend);

}  // namespace localbackend
