#pragma once
// The banner module's bootstrap, and the functions that build the banner and the message toast.

#include <vector>

#include "ioc/SceneContextView.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::notification {

class NotificationBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

// Builds the banner module under `parent` (or at the scene root): the bootstrap and the canvas
// "NotificationCanvas" with the hidden banner "NotificationBanner" (its text and a close button).
// The banner goes with `servedScreens` (the sign-in canvases): it hides once none of them shows.
// The login module shares the banner's signal, so build it after the login module.
engine::GameObject& buildNotificationModule(engine::GameObject* parent = nullptr,
                                            const std::vector<engine::GameObject*>& servedScreens = {});

// Builds the message toast "FailureMessageCanvas" (hidden body "Toast" with its text) under
// `parent`, which must not be below a module bootstrap other than the root's: the root context
// mediates the toast.
engine::GameObject& buildFailureMessageView(engine::GameObject* parent = nullptr);

}  // namespace com::tarnwickgames::notification
