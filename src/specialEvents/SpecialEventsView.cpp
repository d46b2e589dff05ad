/*
 * Feeds the recycling list control from a copy of the latest events: UpdateView stores the copy
 * and reloads, and setCellContent fills a cell by its index in that copy.
 */
#include "specialEvents/SpecialEventsView.h"

#include "common/Log.h"
#include "engine/GameObject.h"
#include "specialEvents/SpecialEventsItemView.h"

namespace com::tarnwickgames::specialEvents {

void SpecialEventsView::awake() {
    UIView::awake();
    if (customVerticalLayout) customVerticalLayout->setListener(this);
}

void SpecialEventsView::UpdateView(const std::vector<SpecialEvent>& data) {
    // The copy must be in place before the reload, because the row count and the cells are read
    // from it; it is kept even without a list control.
    events_ = data;
    if (!customVerticalLayout) return;
    if (!customVerticalLayout->isAwake()) customVerticalLayout->wake();
    customVerticalLayout->setListener(this);
    customVerticalLayout->reload();
}

void SpecialEventsView::setCellContent(CustomLayout::BaseLayoutCell& cell, int index) {
    if (!events_ || index < 0 || static_cast<std::size_t>(index) >= events_->size()) return;
    auto* item = cell.gameObject().getComponent<SpecialEventsItemView>();
    if (item == nullptr) return;
    item->InitilizeSpecialEventData((*events_)[static_cast<std::size_t>(index)],
                                    [this](const std::string& name) { onMoreClick(name); });
}

void SpecialEventsView::onMoreClick(const std::string& achievementName) { common::Log::Print(achievementName); }

}  // namespace com::tarnwickgames::specialEvents
