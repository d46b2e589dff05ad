#pragma once
// The daily bonus module's scene object, and the function that builds the module's panel.

#include "ioc/SceneContextView.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::dailybonus::v2 {

class DailyBonusBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

// The number of day cells of the panel: six plain days and the week's last day.
inline constexpr int kDayCells = 7;

// Builds the module under `parent` (or at the scene root): the canvas "DailyBonusCanvas" whose view
// "DailyBonusScreen" holds the hidden panel "Body" with the cells "Day0".."Day6" (texts "Reward",
// "Type", "Day"; images "Claimed", "Available", "Lock"), "Timer", "ClaimButton", "CloseButton",
// "Coins" and the popup "RewardPopup" (its "Text", "CoinImage", "Card" and "CloseButton"), and the
// marker "BonusWaiting" on the corner of `markerHolder` (the hub's Daily bonus button, so that the
// marker shows with the hub only), or of the view when there is none. Build it inside the main-menu
// scene, after the root context.
engine::GameObject& buildDailyBonusModule(engine::GameObject* parent = nullptr,
                                          engine::GameObject* markerHolder = nullptr);

}  // namespace com::tarnwickgames::dailybonus::v2
