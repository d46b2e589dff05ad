#pragma once
// The referral module's scene object, and the function that builds the module's panel.

#include "ioc/SceneContextView.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::referral {

class ReferralBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

// Builds the module under `parent` (the UI root's "ReferralCanvas", which the REFERRAL canvas value
// shows; or the scene root): the bootstrap whose view "ReferralScreen" holds the panel
// "ReferralPanel" with the texts "ReferralCode" and "ReferralUsers", the "CancelButton" and the
// container "Tiers" (its first child the hidden row template "TierRow": image "Icon", texts "Gift",
// "Members", button "ClaimButton" with its "Text", popup "ClaimPopup" with "Text" and
// "CloseButton"). Build it after the root context and the UI root.
engine::GameObject& buildReferralModule(engine::GameObject* parent = nullptr);

}  // namespace com::tarnwickgames::referral
