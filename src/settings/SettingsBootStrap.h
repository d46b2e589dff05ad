#pragma once
// The settings module's scene object, and the function that builds the settings panel with the
// profile and password forms.

#include "ioc/SceneContextView.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::settings::v2 {

class SettingsBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

// Builds the module under `parent` (or at the scene root): the bootstrap and the canvas
// "SettingsCanvas" with the view "SettingsScreen" (hidden panel "Body": volume sliders, version,
// referral code, invite, help, update-profile and sign-out buttons, the sign-out confirmation) and
// the view "ProfileForm" (hidden panel "Form": roles, hands, mobile number, e-mail, picture picker,
// message box and password form). Build it inside the main-menu scene, after the root context and
// the login module.
engine::GameObject& buildSettingsModule(engine::GameObject* parent = nullptr);

}  // namespace com::tarnwickgames::settings::v2
