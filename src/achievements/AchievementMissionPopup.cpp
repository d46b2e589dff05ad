/*
 * Feeds the mission popup's list from its own copy of the missions and ties the popup's visibility
 * to whether there are any. The list reads the count and contents back through the delegate
 * methods, so the data has to be stored before a reload.
 */
#include "achievements/AchievementMissionPopup.h"

#include "achievements/AchievementMissionItemView.h"
#include "engine/GameObject.h"

namespace com::tarnwickgames::achievements::v2 {

void AchievementMissionPopup::awake() {
    UIView::awake();
    if (m_scroller) m_scroller->setListener(this);
}

void AchievementMissionPopup::onDestroy() {
    // The list must not call back into a destroyed delegate.
    if (m_scroller) m_scroller->setListener(nullptr);
    UIView::onDestroy();
}

void AchievementMissionPopup::onEnable() {
    UIView::onEnable();
    hooks_.hook(m_closeButton, [this] { OnShow(false); });
}

void AchievementMissionPopup::onDisable() {
    hooks_.clear();
    UIView::onDisable();
}

void AchievementMissionPopup::Initialize(const std::vector<ApplicableAchievementsData>& missions) {
    data = missions;
    // Visibility is set even when there is no list widget: two missions show the popup, none hides
    // it.
    OnShow(!data.empty());
    if (!m_scroller) return;
    // Initialize can run before the list has awoken, so it is woken first and given its listener
    // again before the reload.
    if (!m_scroller->isAwake()) m_scroller->wake();
    m_scroller->setListener(this);
    m_scroller->reload();
}

void AchievementMissionPopup::setCellContent(CustomLayout::BaseLayoutCell& cell, int index) {
    auto* item = cell.gameObject().getComponent<AchievementMissionItemView>();
    // A cell without the item component, or an index outside the current data, is left untouched.
    if (item == nullptr || index < 0 || index >= getDataCount()) return;
    item->Initialize(data[static_cast<std::size_t>(index)]);
}

}  // namespace com::tarnwickgames::achievements::v2
