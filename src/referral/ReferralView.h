#pragma once
// The referral panel: the player's code and how many players joined with it, one row per gift tier,
// and the cancel action (button, or the back key on Android while the panel is up) that returns to
// the main menu.

#include <memory>
#include <optional>
#include <vector>

#include "common/ButtonHooks.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "ioc/SceneView.h"
#include "referral/Referral.h"
#include "referral/ReferralItemView.h"
#include "uirootmanager/CanvasUI.h"

namespace com::tarnwickgames::referral {

class ReferralView : public ioc::SceneView {
public:
    ReferralView() = default;
    ReferralView(const ReferralView&) = delete;

    engine::Ref<ReferralItemView> ReferralItemViewTemplate;
    engine::Ref<ReferralItemView> referralItemView;  // the row made last
    engine::Ref<engine::Button> CancelButton;
    engine::Ref<engine::GameObject> ReferralItemContainer;  // its first child survives every clearing
    engine::Ref<engine::Text> YourReferralNameText, YourReferralCountText;
    engine::Ref<engine::GameObject> ReferralObject;
    std::vector<Referral> storedReferraldDataList;
    // Set by the mediator: the UI root's canvas switch.
    std::shared_ptr<uirootmanager::ShowUICanvasSignal> showUICanvasSignal;
    float rowSpacing = 150.f;

    // Empties the stored tiers.
    void Initialize() { storedReferraldDataList.clear(); }
    // Adds one row per tier; a tier is reachable while users joined less claims made covers it.
    void ShowReferraldDataView(std::optional<int> refarralClaims, std::optional<int> rfUserrCount,
                               const std::vector<Referral>& tiers);
    // Plays "ButtonClick" and shows the main-menu canvas alone.
    void Cancel();

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    common::ButtonHooks hooks_;
};

}  // namespace com::tarnwickgames::referral
