#pragma once
// One cell of the special events list: filling it writes its event's name, first three rules and prize
// into its texts (each at a size that fits) and pops it in with a short scale tween. The more button
// is not hooked.

#include <functional>
#include <string>

#include "CustomLayout/BaseLayoutCell.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "specialEvents/SpecialEventsRecords.h"

namespace com::tarnwickgames::specialEvents {

class SpecialEventsItemView : public CustomLayout::BaseLayoutCell {
public:
    SpecialEventsItemView() = default;
    SpecialEventsItemView(const SpecialEventsItemView&) = default;

    engine::Ref<engine::Text> m_tournamentNameText, m_ruleOneText, m_ruleTwoText, m_ruleThreeText, m_valueText;
    engine::Ref<engine::Button> m_moreBtn;
    engine::Ref<engine::Image> m_eventIcon;
    std::string eventName;
    std::function<void(const std::string&)> onMoreClick;

    void InitilizeSpecialEventData(const SpecialEvent& specialEvent, std::function<void(const std::string&)> onMore);

    static constexpr float kPopInFrom = 0.6f;
    static constexpr float kPopInSeconds = 0.45f;
    static constexpr float kPopInDelay = 0.15f;

protected:
    void remapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace com::tarnwickgames::specialEvents
