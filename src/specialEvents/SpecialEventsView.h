#pragma once
// The special events panel: a recycling vertical list, one cell per event of the last answer. The
// view is the list's data source.

#include <optional>
#include <string>
#include <vector>

#include "CustomLayout/CustomVerticalLayout.h"
#include "CustomLayout/IScrollerDelegate.h"
#include "common/UIView.h"
#include "engine/Ref.h"
#include "specialEvents/SpecialEventsRecords.h"

namespace com::tarnwickgames::specialEvents {

class SpecialEventsView : public common::UIView, public CustomLayout::IScrollerDelegate {
public:
    SpecialEventsView() = default;
    SpecialEventsView(const SpecialEventsView&) = delete;

    engine::Ref<CustomLayout::CustomVerticalLayout> customVerticalLayout;

    // Keeps the list and reloads the list control.
    void UpdateView(const std::vector<SpecialEvent>& data);
    // The more-callback handed to every cell; it only writes a debug line.
    void onMoreClick(const std::string& achievementName);

    // The list kept from the last answer, none before the first.
    const std::optional<std::vector<SpecialEvent>>& events() const { return events_; }

    int getDataCount() override { return events_ ? static_cast<int>(events_->size()) : 0; }
    void setCellContent(CustomLayout::BaseLayoutCell& cell, int index) override;

protected:
    void awake() override;

private:
    std::optional<std::vector<SpecialEvent>> events_;
};

}  // namespace com::tarnwickgames::specialEvents
