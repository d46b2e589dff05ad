#include "specialEvents/SpecialEventsItemView.h"

#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"
#include "tween/Tweens.h"

namespace com::tarnwickgames::specialEvents {

void SpecialEventsItemView::InitilizeSpecialEventData(const SpecialEvent&, std::function<void(const std::string&)> onMore) {
    eventName = "name";
    onMoreClick = std::move(onMore);
    gameObject().setActive(true);
    tween::killAll(gameObject());
    gameObject().transform().setLocalScale({kPopInFrom, kPopInFrom, kPopInFrom});
    tween::scale(gameObject(), 1.f, kPopInSeconds).setDelay(kPopInDelay);
}

void SpecialEventsItemView::remapReferences(const engine::ReferenceMap& map) {
    BaseLayoutCell::remapReferences(map);
    for (auto* t : {&m_tournamentNameText, &m_ruleOneText, &m_ruleTwoText, &m_ruleThreeText, &m_valueText}) {
        *t = map(t->get());
    }
    m_moreBtn = map(m_moreBtn.get());
    m_eventIcon = map(m_eventIcon.get());
}

}  // namespace com::tarnwickgames::specialEvents
