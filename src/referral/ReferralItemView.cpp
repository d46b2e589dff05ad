/*
 * Fills one gift tier row and runs its claim popup. Show keeps a copy of the tier and writes its
 * values to the widgets; a later press of the claim button takes the popup's message from that
 * copy. The button handlers are hooked in onEnable and dropped in onDisable. Widgets are tested
 * before they are written, so a row that lacks some of them still fills the rest.
 */
#include "referral/ReferralItemView.h"

#include <string>

#include "common/ResourceName.h"
#include "common/ResourceProvider.h"
#include "engine/ReferenceMap.h"
#include "log/Log.h"

namespace com::tarnwickgames::referral {

namespace {
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.f};
constexpr std::string_view kFolder = "Sprites/Referral/";

// The tier's icon; a name that is no plain resource name never reaches the path.
std::optional<engine::Sprite> iconFor(const std::string& imageName) {
    if (common::isPlainResourceName(imageName)) {
        // A plain name without a sprite falls through to the default: "Gold" tries
        // Sprites/Referral/Gold, then Sprites/Referral/Gift.
        if (auto sprite = common::ResourceProvider::GetResource(std::string(kFolder) + imageName)) return sprite;
    } else if (!imageName.empty()) {
        // Only a non-empty rejected name is logged; an empty one takes the default silently.
        logging::warn("referral: an icon name that is no plain name is not looked up");
    }
    return common::ResourceProvider::GetResource(std::string(kFolder) + "Gift");
}
}  // namespace

void ReferralItemView::Show(const Referral& tier, bool isReachable) {
    // The copy has to be kept because OnClaimClick runs later and has no tier passed to it.
    referral = tier;
    if (SponserIcon) SponserIcon->setSprite(iconFor(tier.ImageName()));
    if (ReferraGiftText) ReferraGiftText->setText(tier.ReferralGift());
    // An unknown count leaves the text blank, while a known zero shows "0".
    if (MemenbersCountText) MemenbersCountText->setText(tier.ReferralCount() ? std::to_string(*tier.ReferralCount()) : "");
    if (ClaimButton) ClaimButton->setInteractable(isReachable);
    if (ClaimButtonText) ClaimButtonText->setColor(isReachable ? engine::Color::white() : kGrey);
}

void ReferralItemView::OnClaimClick() {
    if (ClaimPopUpText) ClaimPopUpText->setText(referral.Message());
    if (CliamPopUp) CliamPopUp->setActive(true);
}

void ReferralItemView::OnClaimCloseClick() {
    if (CliamPopUp) CliamPopUp->setActive(false);
}

void ReferralItemView::onEnable() {
    hooks_.hook(ClaimButton, [this] { OnClaimClick(); });
    hooks_.hook(ClaimClose, [this] { OnClaimCloseClick(); });
}

void ReferralItemView::onDisable() { hooks_.clear(); }

// The copy constructor takes over the source row's references, and each one is replaced here by
// what the map returns for it. A new Ref member needs its own line here, or it keeps the copied
// value.
void ReferralItemView::remapReferences(const engine::ReferenceMap& map) {
    engine::Behaviour::remapReferences(map);
    SponserIcon = map(SponserIcon.get());
    for (auto* t : {&ReferraGiftText, &MemenbersCountText, &ClaimButtonText, &ClaimPopUpText}) *t = map(t->get());
    ClaimButton = map(ClaimButton.get());
    ClaimClose = map(ClaimClose.get());
    CliamPopUp = map(CliamPopUp.get());
}

}  // namespace com::tarnwickgames::referral
