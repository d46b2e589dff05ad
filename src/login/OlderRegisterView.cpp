#include "login/OlderRegisterView.h"

#include "common/GameConstants.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Text.h"
#include "log/Log.h"

namespace com::tarnwickgames::login {

void OlderRegisterView::OnOtpSubmitClicked() {
    if (otpField == nullptr || otpField->text().empty()) {
        logging::warn("OlderRegisterView: OTP submit with an empty field ignored");
        ShowMessage("Enter the OTP", 1.f);
        return;
    }
    otpSubmitted.dispatch(common::Otp{otpField->text()});
}

void OlderRegisterView::OnOtpSkipClicked() {
    gameObject().setActive(false);
    loginRequested.dispatch();
}

void OlderRegisterView::ShowReferralRow(std::string_view gameCode) {
    if (referralRow != nullptr) referralRow->setActive(gameCode == common::GameConstants::GameCode);
}

void OlderRegisterView::ShowMessage(std::string text, float seconds) {
    startRoutine(message(std::move(text), seconds));
}

engine::Routine OlderRegisterView::message(std::string text, float seconds) {
    if (responseText != nullptr) {
        responseText->setText(std::move(text));
        responseText->gameObject().setActive(true);
    }
    co_await engine::seconds(seconds);
    if (responseText != nullptr) responseText->gameObject().setActive(false);
}

void OlderRegisterView::onEnable() {
    ioc::SceneView::onEnable();
    if (otpSubmitButton != nullptr)
        hooks_.emplace_back(otpSubmitButton, otpSubmitButton->onClick.addListener([this] { OnOtpSubmitClicked(); }));
    if (otpSkipButton != nullptr)
        hooks_.emplace_back(otpSkipButton, otpSkipButton->onClick.addListener([this] { OnOtpSkipClicked(); }));
}

void OlderRegisterView::onDisable() {
    for (auto& [button, id] : hooks_) {
        if (engine::Button* b = button.get()) b->onClick.removeListener(id);
    }
    hooks_.clear();
    ioc::SceneView::onDisable();
}

}  // namespace com::tarnwickgames::login
