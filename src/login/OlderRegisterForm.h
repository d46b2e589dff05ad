#pragma once
// Builds the older registration form on the 720 x 1280 reference canvas. The running client does not
// place it (the live registration panel replaces it); it exists so the form can be shown and driven.
//
// Object names under the returned view's object "OlderRegisterView":
//   RegisterPanel/{UserNameInput, EmailInput, PasswordInput, ConfirmPasswordInput, MobileInput,
//                  ReferralRow/ReferralCodeInput, RegisterButton, ValidationText}
//   OtpPanel/{OtpInput, SubmitButton, SkipButton}   (hidden until a registration succeeds)
//   ResponseText

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::login {

class OlderRegisterView;

// Builds the form under `parent` (a module bootstrap, so the view finds its context) and returns its view.
OlderRegisterView& buildOlderRegisterForm(engine::GameObject& parent);

}  // namespace com::tarnwickgames::login
