#pragma once
// The root scene's holder of the friend-request pop-up and achievement notice. Its mediator's push
// handlers are not attached: the friends module answers those pushes.

#include "ioc/SceneView.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::main {

class BackendMessageListenerView : public ioc::SceneView {
public:
    // Scene objects: the friend-request pop-up and the achievement notice.
    engine::GameObject* friendRequestPoUp = nullptr;
    engine::GameObject* achievementNotification = nullptr;

    // Points a copy at its own children.
    void remapReferences(const engine::ReferenceMap& m) override;
};

}  // namespace com::tarnwickgames::main
