/*
 * Turns account operations into backend requests and brings their outcomes back through promises.
 * Login, the bootstrap login, guest credentials and registration go through sendTo, which
 * completes the promise with the converted answer, or with an empty failure when there is no
 * client or sending throws. Events without a reader go through sendAndDrop, where trouble reaches
 * only the log. inject has to run first, as it supplies the client, the identity store and the
 * settings path the other methods use. Only Login writes the identity store.
 */
#include "login/AuthenticationService.h"

#include <exception>

#include "common/GameCodeAttribute.h"
#include "common/GameConstants.h"
#include "login/LoginDefaults.h"
#include "log/Log.h"

namespace com::tarnwickgames::login {
namespace {

using common::GameConstants;
using common::v2::FailureDocument;
using common::v2::ResponsePromise;
using common::v2::ServiceResponse;
using common::v2::ServiceStatus;

// The failure carries an empty document and is dispatched at once, so a caller's handler can run
// while its service call is still on the stack.
void failNow(ResponsePromise& promise) { promise.dispatch(ServiceResponse{backend::Document(), ServiceStatus::Fail}); }

// Sends an event whose answer nobody reads; a failure is logged.
void sendDropped(backend::Client* client, backend::Request request) {
    // A free function on a raw pointer, so that Login's answer handler can use it without holding
    // the service. The handler given to send below does not keep the pointer.
    if (client == nullptr) {
        logging::error("no backend client: " + request.describe() + " is not sent");
        return;
    }
    try {
        common::prepareRequest(request);
        // Taken before the request is moved away, because the answer handler still needs the
        // description for its warning.
        const std::string what = request.describe();
        client->send(std::move(request), [what](const backend::Response& answer) {
            if (answer.hasErrors()) logging::warn("account event failed: " + what);
        });
    } catch (const std::exception& e) {
        logging::error(std::string("account event could not be sent: ") + e.what());
    }
}

}  // namespace

void AuthenticationService::inject(ioc::Injector& in) {
    BaseService::inject(in);
    client_ = in.tryGet<backend::Client>();
    authenticationInfo_ = in.get<IAuthenticationInfo>();
    // A bound value wins over standard(). The path is settled here once, while the file behind it
    // is read anew on each AdminLogin.
    auto configured = in.tryGet<DeploymentSettingsFile>();
    settingsFile_ = configured ? *configured : DeploymentSettingsFile::standard();
}

void AuthenticationService::sendTo(backend::Request request, FailureDocument failure, ResponsePromise promise,
                                   std::function<void(const backend::Response&)> onAnswer) {
    if (!client_) {
        logging::error("no backend client: " + request.describe() + " is not sent");
        failNow(promise);
        return;
    }
    try {
        common::prepareRequest(request);
        // The handler captures no pointer to the service, so it does not depend on the service
        // still existing when the answer comes. The promise is copied rather than moved, which
        // leaves the catch block below a promise it can still fail.
        client_->send(std::move(request), [promise, failure, onAnswer = std::move(onAnswer)](
                                              const backend::Response& answer) mutable {
            if (onAnswer) onAnswer(answer);
            promise.dispatch(common::v2::toServiceResponse(answer, failure));
        });
    } catch (const std::exception& e) {
        logging::error(std::string("account request could not be sent: ") + e.what());
        failNow(promise);
    }
}

void AuthenticationService::sendAndDrop(backend::Request request) { sendDropped(client_.get(), std::move(request)); }

void AuthenticationService::Login(const common::Login& login, ResponsePromise promise) {
    auto request = backend::Request::authentication(login.email, login.password);
    request.with("deviceOS", login.platForm)
        .with("gamecode", GameConstants::GameCode)
        .with("pushRegistrationId", login.token);
    // The identity is stored before the caller hears of the success; the push token goes after it.
    auto info = authenticationInfo_;
    ResponsePromise inner;
    // The weak pointer keeps this handler from prolonging the client's life; if the client is gone
    // by the time of the answer, the token is simply not sent. The token is copied because `login`
    // is only a reference that may not outlive the call.
    inner.then([promise, token = login.token, client = std::weak_ptr<backend::Client>(client_)](
                   const ServiceResponse& response) mutable {
        promise.dispatch(response);
        if (response.status != ServiceStatus::Success || token.empty()) return;
        if (auto live = client.lock()) sendDropped(live.get(), backend::Request::pushRegistration("FCM", token));
    });
    sendTo(std::move(request), FailureDocument::ScriptData, inner, [info](const backend::Response& answer) {
        // An unsent or failed request leaves the stored identity as it was. A user id or display
        // name missing from a good answer is stored as an empty string.
        if (!answer.wasSent() || answer.hasErrors() || !info) return;
        info->SetAuthenticationInfo(AuthenticationInfo(answer.userId().value_or(""),
                                                       answer.displayName().value_or(""), answer.newPlayer()));
    });
}

void AuthenticationService::AdminLogin(ResponsePromise promise) {
    // Without a usable account no request goes out and the promise fails at once; load has already
    // logged the reason.
    const auto account = BootstrapAccount::load(settingsFile_.path);
    if (!account) {
        failNow(promise);
        return;
    }
    auto request = backend::Request::authentication(account->userName, account->password);
    request.with("deviceOS", platformName())
        .with("gameCode", GameConstants::GameCode)
        .with("pushRegistrationId", pushRegistrationToken());
    ResponsePromise inner;
    // The attribution event comes after the caller's handlers and only on success. Unlike Login,
    // this path passes no onAnswer to sendTo, so the stored identity stays untouched.
    inner.then([promise](const ServiceResponse& response) mutable {
        promise.dispatch(response);
        if (response.status == ServiceStatus::Success) attributionEvent(bootstrapAttributionToken);
    });
    sendTo(std::move(request), FailureDocument::ScriptData, inner);
}

void AuthenticationService::GetGuestUser(ResponsePromise promise) {
    auto request = backend::Request::event("GetGuestUserCreds");
    request.with("gameCode", GameConstants::GameCode);
    sendTo(std::move(request), FailureDocument::ScriptData, promise);
}

void AuthenticationService::Register(const common::Register& data, ResponsePromise promise) {
    // The email goes out twice, as an argument of the registration itself and as "emailId". An
    // absent mobile number becomes an empty string, so "phoneNumber" is present either way.
    auto request = backend::Request::registration(data.email, data.password, data.userName);
    request.with("gamecode", GameConstants::GameCode)
        .with("redeemcode", data.reedemCode)
        .with("deviceId", data.deviceId)
        .with("appVersion", data.appVersion)
        .with("type", data.type)
        .with("emailId", data.email)
        .with("phoneNumber", data.mobile.value_or(""));
    sendTo(std::move(request), FailureDocument::ErrorData, promise);
}

void AuthenticationService::Otp(const common::Otp& otp) {
    auto request = backend::Request::event("ValidateQuorvOTP");
    request.with("otp", otp.otp).with("gameName", GameConstants::GameCode);
    sendAndDrop(std::move(request));
}

void AuthenticationService::PlayerProfileInfo(const common::PlayerProfileInfo&, ResponsePromise) {}

void AuthenticationService::DeviceId(const std::string& deviceId) {
    auto request = backend::Request::event("SavePushRegistrationID");
    request.with("deviceID", deviceId);
    sendAndDrop(std::move(request));
}

void AuthenticationService::UpdatePlayerProfileInfo(const common::UpdatePlayerProfile& record) {
    auto request = backend::Request::event("UpdatePlayerInfo");
    request.with("type", record.type)
        .with("battingStyle", record.battingStyle)
        .with("bowlingStyle", record.bowlingStyle)
        .with("phoneNumber", record.phoneNumber)
        .with("emailId", record.emailId)
        .with("gameCode", GameConstants::GameCode)
        .with("icon", record.profileIcon);
    sendAndDrop(std::move(request));
}

void AuthenticationService::ChangePasssword(const std::string& oldPassword, const std::string& newPassword) {
    auto request = backend::Request::event("changePassword");
    request.with("oldPassword", oldPassword).with("newPassword", newPassword);
    // The caller gets no outcome: an answer with errors leads only to a warning in the log.
    sendAndDrop(std::move(request));
}

}  // namespace com::tarnwickgames::login
