/*
 * Rebuilds the panel's rows from a list of reachable achievements and routes a tap on a row back
 * to the menu. RechableDataView clears the old rows, places the container, then copies the
 * template once per entry, filling and positioning the copy before it is activated. An empty list
 * leaves no rows but still activates the container.
 */
#include "achievementMissions/ApplicableAchievementsView.h"

#include <algorithm>

#include "common/AnalyticsFunctions.h"
#include "common/AudioManager.h"
#include "common/ResourceProvide.h"
#include "engine/RectTransform.h"

namespace com::tarnwickgames::achievementMissions::v2 {

using mainmenu::v2::CanvasType;

void ApplicableAchievementsView::onEnable() {
    UIView::onEnable();
    hooks_.hook(achievementsCloseButton, [this] { OnAchievementCloseClicked(); });
    common::AnalyticsFunctions::TriggerAnalyticsEvent("load_achievements_mission_scene", "username", userName);
}

void ApplicableAchievementsView::onDisable() {
    hooks_.clear();
    UIView::onDisable();
}

void ApplicableAchievementsView::RechableDataView(const std::vector<game::v2::AchievementReachableObject>& list) {
    common::ResourceProvide::AddSpriteSheet("UI_Mainmenu");
    engine::GameObject* container = applicableAchievementsContainer.get();
    if (container == nullptr) return;
    for (std::size_t i = 1; i < container->childCount(); ++i) container->child(i).destroy();
    // Three entries put the container at x 147.53, two put it at 6.
    const float x = list.size() >= kManyRows ? kManyRowsX : kFewRowsX;
    container->transform().setLocalPosition({x, kContainerY, transform().localPosition().z});
    game::v2::AchievementReachableItemView* row = rechableItemView.get();
    // Without a template the method stops here, with the old rows already destroyed and the
    // container not activated.
    if (row == nullptr) return;
    const engine::RectTransform* area = container->rectTransform();
    const float top = area != nullptr ? area->sizeDelta().y / 2.f : 0.f;
    // The container sits right of the middle for a long list; each row moves back as far as it must
    // to stay inside the panel (the panel's rect, local to its centre, in the container's terms).
    const engine::GameObject* panel = container->parent();
    const engine::RectTransform* panelArea = panel != nullptr ? panel->rectTransform() : nullptr;
    // Gives a row's x relative to the container. For a panel from -360 to 360, a row 600 wide and
    // x 147.53, the limits are -195.53 and -99.53, so 0 is clamped to -99.53 and the row's right
    // edge lands at 348, 12 inside the panel.
    const auto rowX = [&](float width) {
        if (panelArea == nullptr) return 0.f;
        const engine::Rect inside = panelArea->rect();
        const float lowest = inside.x + kRowMargin + width / 2.f - x;
        const float highest = inside.xMax() - kRowMargin - width / 2.f - x;
        // A row too wide for both margins makes lowest exceed highest, a range std::clamp does not
        // accept, so it stays at 0.
        return lowest > highest ? 0.f : std::clamp(0.f, lowest, highest);
    };
    for (std::size_t i = 0; i < list.size(); ++i) {
        engine::GameObject& copy = engine::GameObject::instantiate(row->gameObject(), container, false);
        if (auto* item = copy.getComponent<game::v2::AchievementReachableItemView>()) {
            item->Initialize(list[i], [this] { onRechableAchievementClick(); });
        }
        // One under the other from the container's top, inside the panel.
        if (engine::RectTransform* place = copy.rectTransform()) {
            const float height = place->sizeDelta().y;
            // With a container 600 high and rows 100 high, top is 300, the first row's centre is
            // at 250 and the second's at 134, a step of height plus gap.
            place->setAnchoredPosition({rowX(place->sizeDelta().x), top - height / 2.f - static_cast<float>(i) * (height + kRowGap)});
        }
        copy.setActive(true);
    }
    container->setActive(true);
}

void ApplicableAchievementsView::onRechableAchievementClick() {
    if (matchInfo) matchInfo->setIsPlaying(false);
    common::AudioManager::PlaySound("ButtonClick");
    if (matchInfo) matchInfo->setIsMatchSummary(false);
    OnShow(false);
    if (uICanvcasTypeSignal) {
        // MainMenu is dispatched first so that Achievements is the last panel asked for.
        uICanvcasTypeSignal->dispatch(CanvasType::MainMenu, true);
        uICanvcasTypeSignal->dispatch(CanvasType::Achievements, true);
    }
}

void ApplicableAchievementsView::OnAchievementCloseClicked() { OnShow(false); }

}  // namespace com::tarnwickgames::achievementMissions::v2
