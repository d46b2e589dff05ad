/*
 * Shows a notice when an earned-achievements message arrives; pressing its button dispatches the
 * list request and hides the notice. Enabling subscribes to the message and the button, disabling
 * drops both, so a disabled notice does not react. The two signals are kept between enables.
 */
#include "achievements/AchievementsClaimNotificatio.h"

#include "engine/Transform.h"
#include "ioc/Context.h"
#include "ioc/SceneView.h"
#include "log/Log.h"

namespace com::tarnwickgames::achievements::v2 {

void AchievementsClaimNotificatio::onEnable() {
    // Still null after an enable without a context, so the next enable looks again; the early
    // return also keeps the null earned signal from being used below.
    if (!getAchievementSignal) {
        ioc::Context* context = ioc::contextFor(gameObject());
        if (context == nullptr) {
            logging::warn("achievements: the earned notice has no context; it stays idle");
            return;
        }
        getAchievementSignal = context->injectionBinder().get<GetAchievementSignal>();
        achievementEarnedDataSignal = context->injectionBinder().get<AchievementEarnedDataSignal>();
    }
    earnedListener_ = achievementEarnedDataSignal->scoped(
        [this](const std::vector<AchievementEarnedData>& earned) { onEarned(earned); });
    if (AchievementBtn) {
        buttonListener_ = AchievementBtn->onClick.addListener([this] { onAchievementClicked(); });
        // Tells onDisable that buttonListener_ holds a real id; an enable that found no button
        // leaves nothing to remove.
        hooked_ = true;
    }
}

void AchievementsClaimNotificatio::onDisable() {
    earnedListener_ = {};
    if (hooked_ && AchievementBtn) AchievementBtn->onClick.removeListener(buttonListener_);
    hooked_ = false;
}

void AchievementsClaimNotificatio::onEarned(const std::vector<AchievementEarnedData>&) {
    if (!AchievementNotificationPoUp) return;
    engine::Transform& at = AchievementNotificationPoUp->transform();
    // Only the height changes; x and z stay as laid out.
    const engine::Vec3 p = at.localPosition();
    at.setLocalPosition({p.x, kShownHeight, p.z});
    AchievementNotificationPoUp->setActive(true);
}

void AchievementsClaimNotificatio::onAchievementClicked() {
    if (getAchievementSignal) getAchievementSignal->dispatch();
    if (AchievementNotificationPoUp) AchievementNotificationPoUp->setActive(false);
}

}  // namespace com::tarnwickgames::achievements::v2
