#pragma once
// The sign-in notification banner: shows a text and stays until the scene's controls close it.

#include <string>

#include "engine/Ref.h"
#include "engine/Text.h"
#include "ioc/SceneView.h"

namespace com::tarnwickgames::notification {

class NotificationView : public ioc::SceneView {
public:
    NotificationView() = default;
    // Built by code once; never copied from a template.
    NotificationView(const NotificationView&) = delete;

    engine::Ref<engine::Text> notificationText;
    // Hide the banner once it has registered (it shows on request only).
    bool hideOnWake = true;

    // Empty set-up hook.
    void Initialize() {}
    // Shows `msg`, replacing any text shown.
    void ShowNotification(const std::string& msg);

protected:
    void awake() override;
};

}  // namespace com::tarnwickgames::notification
