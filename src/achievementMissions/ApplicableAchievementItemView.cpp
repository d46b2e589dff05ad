/*
 * Fills a row from one record and, while the row is enabled, ties its button to the signal that
 * opens the achievements panel. onEnable adds the click hook and onDisable clears it, so the two
 * must stay paired. The trophy, the texts and the signal are tested before use, and an unset one
 * is skipped.
 */
#include "achievementMissions/ApplicableAchievementItemView.h"

#include <string>

#include "common/AnalyticsFunctions.h"
#include "common/AudioManager.h"
#include "common/ExtensionMethods.h"
#include "engine/ReferenceMap.h"

namespace com::tarnwickgames::achievementMissions::v2 {

void ApplicableAchievementItemView::Initialize(const ApplicableAchievementsData& data) {
    if (engine::Image* trophy = achievementTrophy.get()) {
        common::ExtensionMethods::SetSprite(*trophy, "UI_Mainmenu", "Achievements-" + data.icon);
    }
    if (achievementName) achievementName->setText(data.displayName);
    if (achievementDescription) achievementDescription->setText(data.description);
    // A reward of 50 reads "50 Coins".
    if (Coins) Coins->setText(std::to_string(data.rewards) + " Coins");
    common::AnalyticsFunctions::TriggerAnalyticsEvent("AchievementsMission", "appUsage", "AchievementsMission");
}

void ApplicableAchievementItemView::onEnable() {
    UIView::onEnable();
    hooks_.hook(OnAchievementsButton, [this] {
        common::AudioManager::PlaySound("ButtonClick");
        if (uICanvcasTypeSignal) uICanvcasTypeSignal->dispatch(mainmenu::v2::CanvasType::Achievements, true);
    });
}

void ApplicableAchievementItemView::onDisable() {
    hooks_.clear();
    UIView::onDisable();
}

// A widget reference added to the class needs a line here as well, or it would bypass the map and
// keep its old target.
void ApplicableAchievementItemView::remapReferences(const engine::ReferenceMap& map) {
    UIView::remapReferences(map);
    achievementTrophy = map(achievementTrophy.get());
    achievementName = map(achievementName.get());
    achievementDescription = map(achievementDescription.get());
    Coins = map(Coins.get());
    OnAchievementsButton = map(OnAchievementsButton.get());
}

}  // namespace com::tarnwickgames::achievementMissions::v2
