#pragma once
// The hint packs module's scene object, and the function that builds the module's panel.

#include "ioc/SceneContextView.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::hints::v2 {

class HintsBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

// Builds the module under `parent` (or at the scene root): the canvas "HintsCanvas" whose view
// "HintsScreen" holds the hidden panel "Body" with the texts "AvailableHints" and "Coins", the pack
// container "Packs" (its first child "Header"; the packs "HintPack0".. after it, each with the texts
// "PackId", "PackName", "PackValue" and the button "BuyButton"), the purchase popup "ResponsePopup"
// (its "Text"), the guest popup "LoginPopup" (its "LoginButton" and "RegisterButton") and
// "HomeButton". Build it inside the main-menu scene, after the root context.
engine::GameObject& buildHintsModule(engine::GameObject* parent = nullptr);

}  // namespace com::tarnwickgames::hints::v2
