#pragma once
// One gift tier row: the tier's icon, gift and members needed, and the claim button that is
// pressable only while enough referrals are left; pressing it shows the tier's message in the row's
// popup (nothing goes to the backend).

#include "common/ButtonHooks.h"
#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "referral/Referral.h"

namespace com::tarnwickgames::referral {

class ReferralItemView : public engine::Behaviour {
public:
    ReferralItemView() = default;
    ReferralItemView(const ReferralItemView&) = default;

    engine::Ref<engine::Image> SponserIcon;
    engine::Ref<engine::Text> ReferraGiftText, MemenbersCountText, ClaimButtonText, ClaimPopUpText;
    engine::Ref<engine::Button> ClaimButton, ClaimClose;
    engine::Ref<engine::GameObject> CliamPopUp;
    Referral referral;

    void Initialize(const Referral& tier) { referral = tier; }
    // Fills the row for `tier`; `isReachable` decides whether its claim button can be pressed.
    void Show(const Referral& tier, bool isReachable);
    void OnClaimClick();
    void OnClaimCloseClick();

protected:
    void onEnable() override;
    void onDisable() override;
    void remapReferences(const engine::ReferenceMap& map) override;

private:
    common::ButtonHooks hooks_;
};

}  // namespace com::tarnwickgames::referral
