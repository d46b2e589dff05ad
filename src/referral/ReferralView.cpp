/*
 * Builds the tier rows and handles leaving the panel. An answer reaches ShowReferraldDataView,
 * which works out the referrals left and adds a filled row for each tier; the rows stay until
 * onDisable destroys them. The cancel button and the Android back key both end in Cancel.
 */
#include "referral/ReferralView.h"

#include "common/AudioManager.h"
#include "common/TemplateRows.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Runtime.h"

namespace com::tarnwickgames::referral {

void ReferralView::ShowReferraldDataView(std::optional<int> refarralClaims, std::optional<int> rfUserrCount,
                                         const std::vector<Referral>& tiers) {
    // Stored before the early return below, so the list is up to date even when no rows can be
    // built.
    storedReferraldDataList = tiers;
    // Worked out once and not reduced from row to row: 7 users and 2 claims leave 5, so tiers
    // needing 3 and 5 are both reachable.
    const std::optional<int> available = availableReferrals(refarralClaims, rfUserrCount);
    if (!ReferralItemViewTemplate || !ReferralItemContainer) return;
    for (const Referral& tier : tiers) {
        // The container's first child is not a row; the rows stack below the template's place.
        const auto index = static_cast<int>(ReferralItemContainer->childCount()) - 1;
        // With only the fixed first child the count is 1, so the first row gets index 0.
        engine::GameObject& made = common::addTemplateRow(ReferralItemViewTemplate->gameObject(),
                                                          *ReferralItemContainer, index, rowSpacing);
        auto* row = made.getComponent<ReferralItemView>();
        referralItemView = row;
        // The row is filled before it is switched on.
        row->Show(tier, reachable(available, tier));
        made.setActive(true);
    }
}

void ReferralView::Cancel() {
    common::AudioManager::PlaySound("ButtonClick");
    if (showUICanvasSignal) showUICanvasSignal->dispatch(uirootmanager::CanvasUI::MAINMENU);
}

void ReferralView::onEnable() {
    ioc::SceneView::onEnable();
    hooks_.hook(CancelButton, [this] { Cancel(); });
}

void ReferralView::onDisable() {
    hooks_.clear();
    if (engine::GameObject* container = ReferralItemContainer.get()) {
        // Starts at 1 to spare the fixed first child.
        for (std::size_t i = 1; i < container->childCount(); ++i) container->child(i).destroy();
    }
    ioc::SceneView::onDisable();
}

void ReferralView::update() {
    if (runtime().application().platform() != engine::RuntimePlatform::Android) return;
    // activeInHierarchy also covers a panel hidden through its parent, so the key does nothing
    // then.
    if (runtime().input().getKeyUp(engine::Key::Back) && ReferralObject && ReferralObject->activeInHierarchy()) Cancel();
}

}  // namespace com::tarnwickgames::referral
