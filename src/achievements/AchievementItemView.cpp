/*
 * Fills one achievement row from a record and passes a press of its claim button on to the
 * callback given with that record. Initialize writes the texts, progress, claim state and stars,
 * stores the name and callback, then starts the entry animation. The button is hooked while the
 * row is enabled, and onClaimClick uses whatever name and callback the latest fill stored. Widget
 * references are checked before use, so a template may leave some of them unset.
 */
#include "achievements/AchievementItemView.h"

#include <algorithm>

#include "common/AudioManager.h"
#include "common/ResourceProvide.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/ReferenceMap.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "tween/Tweens.h"

namespace com::tarnwickgames::achievements::v2 {

namespace {
// AchievementView adds and removes the sheet of this same name, so the two constants have to stay
// equal for the trophy sprites to be found.
constexpr std::string_view kSheet = "UI_Mainmenu";
constexpr float kEntrySeconds = 0.45f;
constexpr float kEntryDelay = 0.15f;

// Switches the button's whole game object, not just its ability to be pressed; an unset reference
// is skipped.
void show(const engine::Ref<engine::Button>& button, bool visible) {
    if (engine::Button* b = button.get()) b->gameObject().setActive(visible);
}
}  // namespace

void AchievementItemView::Initialize(const Achievement& a, std::function<void(const std::string&)> claimAction) {
    if (m_achievementTrophy) {
        if (auto sprite = common::ResourceProvide::GetSprite(kSheet, "Achievements-" + a.icon)) {
            m_achievementTrophy->setSprite(*sprite);
        }
    }
    if (m_achievementNameText) m_achievementNameText->setText(a.displayName);
    if (m_achievementDescriptionText) m_achievementDescriptionText->setText(a.description);
    if (m_achievementRewardText) m_achievementRewardText->setText(std::to_string(a.rewards));
    if (m_achievementTargetValueText) {
        // The current count is highlighted and the target follows the closing tags: a count of 3
        // with a target of 10 reads as 3/10 with the 3 bold and yellow.
        m_achievementTargetValueText->setText("<color=yellow><b>" + std::to_string(a.currentCount) + "</b></color>/" +
                                              std::to_string(a.achievementvalue));
    }
    if (m_achievementTargetLevelValueText) {
        m_achievementTargetLevelValueText->setText("level <color=yellow><b>" + std::to_string(a.currentlevel) +
                                                   "</b></color>/" + std::to_string(a.levels));
    }
    if (m_achievementsProgress) {
        // The range is set on every fill because each achievement has its own target: with a
        // target of 10 and a count of 3, the slider runs from 0 to 10 and stands at 3.
        m_achievementsProgress->setRange(0.f, static_cast<float>(a.achievementvalue));
        m_achievementsProgress->setValue(static_cast<float>(a.currentCount));
        m_achievementsProgress->gameObject().setActive(true);
    }
    // With a count of 0 the fill area is switched off, so an unstarted achievement shows no fill
    // at all.
    if (m_sliderFillArea) m_sliderFillArea->setActive(a.currentCount > 0);

    // The claim state is set whole: a recycled row showed another achievement before.
    if (a.isAvailableToClaim) {
        show(m_cliamBtn, true);
        show(m_AchievementClaimButton, true);
        if (m_cliamBtn) m_cliamBtn->setInteractable(!a.isClaimed);
        if (m_AchievementClaimButton) m_AchievementClaimButton->setInteractable(!a.isClaimed);
        if (m_cliamText) m_cliamText->setText("Claim");
    } else if (a.isClaimed) {
        if (m_cliamText) m_cliamText->setText("Claimed");
        show(m_cliamBtn, false);
        show(m_AchievementClaimButton, false);
    } else {
        show(m_cliamBtn, false);
        show(m_AchievementClaimButton, false);
        if (m_cliamText) m_cliamText->setText("");
    }

    // At most as many stars as the row has; the others are switched off.
    const int stars = a.rewardtype == "finished" ? std::max(a.rewards, 0) : 0;
    for (std::size_t i = 0; i < starimages.size(); ++i) {
        if (starimages[i]) starimages[i]->gameObject().setActive(static_cast<int>(i) < stars);
    }

    if (auto* runtime = engine::Runtime::currentOrNull()) runtime->preferences().setString("AchievementName", a.name);
    // The claim is sent under this name, not under the displayName the player sees.
    m_achivementName = a.name;
    m_onClaimClick = std::move(claimAction);
    gameObject().setActive(true);

    // Entry animation: the row grows in from 0.6 after a short pause.
    tween::killAll(gameObject());
    gameObject().transform().setLocalScale({0.6f, 0.6f, 0.6f});
    tween::scale(gameObject(), 1.f, kEntrySeconds).setDelay(kEntryDelay);
}

// Without a stored callback the press only plays its sound. Otherwise the callback runs first, and
// then m_AchievementClaimButton is disabled and hidden until a later fill sets it again.
void AchievementItemView::onClaimClick() {
    common::AudioManager::PlaySound("ButtonClick");
    if (!m_onClaimClick) return;
    m_onClaimClick(m_achivementName);
    if (m_AchievementClaimButton) {
        m_AchievementClaimButton->setInteractable(false);
        show(m_AchievementClaimButton, false);
    }
}

// The hook captures this row, so onDisable clears it; enabling the row again sets it anew.
void AchievementItemView::onEnable() { hooks_.hook(m_cliamBtn, [this] { onClaimClick(); }); }

void AchievementItemView::onDisable() { hooks_.clear(); }

// Replaces each widget reference with what the map gives for it, after the base class has done its
// own. A new Ref member has to be added here too, or it would go on pointing at the old object.
// The stored name and callback are no references and stay as they are.
void AchievementItemView::remapReferences(const engine::ReferenceMap& map) {
    BaseLayoutCell::remapReferences(map);
    m_cliamBtn = map(m_cliamBtn.get());
    m_AchievementClaimButton = map(m_AchievementClaimButton.get());
    for (auto* t : {&m_achievementNameText, &m_achievementDescriptionText, &m_achievementTargetValueText,
                    &m_achievementRewardText, &m_achievementTargetLevelValueText, &m_cliamText}) {
        *t = map(t->get());
    }
    m_achievementsProgress = map(m_achievementsProgress.get());
    for (auto& s : starimages) s = map(s.get());
    m_achievementTrophy = map(m_achievementTrophy.get());
    m_sliderFillArea = map(m_sliderFillArea.get());
}

}  // namespace com::tarnwickgames::achievements::v2
