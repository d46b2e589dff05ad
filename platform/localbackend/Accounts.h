#pragma once
// Accounts of the embedded backend (state "accounts", by login name): sign-in with a password, the
// bootstrap account that hands out guest credentials, registration, push registration and the
// guest-credential event. Passwords are kept as password hashes only.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/Request.h"
#include "localbackend/PasswordHasher.h"

namespace localbackend {

class LocalBackend;
class LocalConnection;

// Registers the authentication, registration and push-registration requests, "GetGuestUserCreds" and the
// account events "changePassword" (old/new password; "Response" "SUCCESS"), "SavePushRegistrationID"
// ("deviceID"), "UpdatePlayerInfo" / "SetPlayerInfo" (profile fields kept with the account) and
// "ValidateQuorvOTP" (no one-time passwords are issued here: always refused).
void registerAccountHandlers(LocalBackend& backend);

// The hashing `request` will ask for when it runs on `connection` in the backend's state as it is now
// (a sign-in's check of the stored hash, a registration's new hash, a guest account's fresh password,
// a password change), for doing it ahead (PasswordHasher::prepare). Empty for every other request.
PasswordHasher::Work passwordWork(LocalBackend& backend, const LocalConnection& connection,
                                  const backend::Request& request);

// Answers of the authentication request (all in the answer body):
//   success:           "userId", "displayName", "newPlayer" (first sign-in of the account), and script data
//                      "pushRegistrationId", "pendingModuleTutorials", "alreadyLoggedIn", "playerInfoExists"
//   bootstrap account: script data "userName", "password" (fresh guest credentials), "isDailyBonusAvailable",
//                      "isGuestUser", "playTutorial", "userId"
//   failure:           error {"DETAILS": "UNRECOGNISED"}, script data {"playerInfoExists": the name is known}
// Registration: success "userId", "displayName", "newPlayer" true, script data {"Response": "success",
// "Message"}; failure error {"USERNAME": "TAKEN" or "INVALID", "Message"}. The registration panel's checks
// are repeated: a login name of 1 to 15 characters without control characters and not starting "guest-",
// a password of 6 to 128 characters.

// Creates a guest account with fresh credentials; returns {login name, password, user id}, or none
// when hashing failed.
struct GuestCredentials {
    std::string userName;
    std::string password;
    std::string userId;
};
std::optional<GuestCredentials> createGuestAccount(LocalBackend& backend);

}  // namespace localbackend
