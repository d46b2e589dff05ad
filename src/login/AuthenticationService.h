#pragma once
// The authentication service over the backend client. Answers only through the callers' promises.

#include <memory>

#include "common/v2/BaseService.h"
#include "login/BootstrapAccount.h"
#include "login/IAuthenticationInfo.h"
#include "login/IAuthenticationService.h"

namespace com::tarnwickgames::login {

class AuthenticationService : public common::v2::BaseService<IAuthenticationService> {
public:
    void inject(ioc::Injector& in);

    void Login(const common::Login& login, common::v2::ResponsePromise promise) override;
    void AdminLogin(common::v2::ResponsePromise promise) override;
    void GetGuestUser(common::v2::ResponsePromise promise) override;
    void Register(const common::Register& data, common::v2::ResponsePromise promise) override;
    void Otp(const common::Otp& otp) override;
    void PlayerProfileInfo(const common::PlayerProfileInfo& data, common::v2::ResponsePromise promise) override;
    void DeviceId(const std::string& deviceId) override;
    void UpdatePlayerProfileInfo(const common::UpdatePlayerProfile& record) override;
    void ChangePasssword(const std::string& oldPassword, const std::string& newPassword) override;

    // The six-character attribution token of a successful bootstrap login.
    static constexpr const char* bootstrapAttributionToken = "b7k2qa";

private:
    // Sends `request` and completes `promise` with its answer; `onAnswer` sees the raw answer first.
    void sendTo(backend::Request request, common::v2::FailureDocument failure, common::v2::ResponsePromise promise,
                std::function<void(const backend::Response&)> onAnswer = {});
    // Sends an event whose answer nobody reads.
    void sendAndDrop(backend::Request request);

    std::shared_ptr<backend::Client> client_;
    std::shared_ptr<IAuthenticationInfo> authenticationInfo_;
    DeploymentSettingsFile settingsFile_;
};

}  // namespace com::tarnwickgames::login
