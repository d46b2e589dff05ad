#pragma once
// The special events module's scene object, and the function that builds the module's panel.

#include "ioc/SceneContextView.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::specialEvents {

class SpecialEventsBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

// Builds the module under `parent` (or at the scene root): the canvas "SpecialEventsCanvas" whose view
// "SpecialEventsScreen" holds the hidden panel "Body" with "HomeButton" and the list "SpecialEventsList"
// of cells "SpecialEventCell" (texts "Name", "Rule1".."Rule3", "Value", the image "Icon" and the button
// "MoreButton"). Build it inside the main-menu scene, after the root context.
engine::GameObject& buildSpecialEventsModule(engine::GameObject* parent = nullptr);

}  // namespace com::tarnwickgames::specialEvents
