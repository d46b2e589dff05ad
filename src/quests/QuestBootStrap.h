#pragma once
// The quests module's scene object, and the function that builds the module's panel.

#include "ioc/SceneContextView.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::quests {

class QuestBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

// Builds the module under `parent` (or at the scene root): the canvas "QuestCanvas" whose view
// "QuestScreen" holds the shown panel "QuestPanel" (its "BackButton" and the container "Quests" of
// rows "QuestRow": texts "Title", "Description", "Target", the slider "Progress" and the button
// "ClaimButton") and the hidden "RewardPopup" (image "RewardImage", text "RewardValue",
// "CloseButton"). The panel asks for the quests as soon as it wakes. Build it after the root context.
engine::GameObject& buildQuestModule(engine::GameObject* parent = nullptr);

}  // namespace com::tarnwickgames::quests
