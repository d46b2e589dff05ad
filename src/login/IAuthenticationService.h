#pragma once
// The gateway between the sign-in commands and the backend's account functions. Each operation
// with a promise completes it exactly once; the caller attaches its handler before calling.

#include <string>

#include "common/v2/BaseService.h"
#include "login/AccountRecords.h"
#include "login/Login.h"
#include "login/Register.h"

namespace com::tarnwickgames::login {

class IAuthenticationService : public common::v2::IBaseService {
public:
    // Signs in with a login name and password; on success stores the identity and registers the push token.
    virtual void Login(const common::Login& login, common::v2::ResponsePromise promise) = 0;
    // Signs in with the bootstrap account, whose answer hands out guest credentials.
    virtual void AdminLogin(common::v2::ResponsePromise promise) = 0;
    // Asks for guest credentials with "GetGuestUserCreds".
    virtual void GetGuestUser(common::v2::ResponsePromise promise) = 0;
    // Registers an account; a failure hands on the error data.
    virtual void Register(const common::Register& data, common::v2::ResponsePromise promise) = 0;
    // Validates a one-time password; the outcome is dropped.
    virtual void Otp(const common::Otp& otp) = 0;
    // Does nothing and never completes the promise (kept for the older profile form).
    virtual void PlayerProfileInfo(const common::PlayerProfileInfo& data, common::v2::ResponsePromise promise) = 0;
    // Saves a push registration id with "SavePushRegistrationID".
    virtual void DeviceId(const std::string& deviceId) = 0;
    // Sends "UpdatePlayerInfo"; the answer is dropped.
    virtual void UpdatePlayerProfileInfo(const common::UpdatePlayerProfile& record) = 0;
    // Sends "changePassword"; the answer is dropped.
    virtual void ChangePasssword(const std::string& oldPassword, const std::string& newPassword) = 0;
};

}  // namespace com::tarnwickgames::login
