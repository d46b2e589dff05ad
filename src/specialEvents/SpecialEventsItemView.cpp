/*
 * Writes one event into a list cell and restarts the cell's pop-in. The same cell can be filled
 * again for another event, so each fill has to replace what the last one left behind.
 */
#include "specialEvents/SpecialEventsItemView.h"

#include <string>
#include <string_view>

#include "common/ResourceProvider.h"
#include "common/ShellWidgets.h"
#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"
#include "tween/Tweens.h"

namespace com::tarnwickgames::specialEvents {

namespace {

constexpr std::string_view kIcon = "TP_Sprites/UI_Sprites/Mainmenu/Part2/Mainmenu/New/Tutorial/tournament";

void fill(const engine::Ref<engine::Text>& label, const std::string& text, int largest, int smallest) {
    if (engine::Text* t = label.get()) common::shellui::setFittingText(*t, text, largest, smallest);
}

// The prize a player reads first: the best reward as the event words it, else the event's own value.
std::string prize(const SpecialEvent& event) {
    if (!event.rewards.values.empty()) return event.rewards.values.front();
    // Zero or less counts as no prize. Without reward values, a value of 200 with type "coins"
    // reads "200 coins", and just "200" when the type is empty.
    if (event.value <= 0) return "";
    return std::to_string(event.value) + (event.rewards.type.empty() ? "" : " " + event.rewards.type);
}

}  // namespace

void SpecialEventsItemView::InitilizeSpecialEventData(const SpecialEvent& specialEvent,
                                                      std::function<void(const std::string&)> onMore) {
    // Each cell shows its own event: name, up to three rules and the prize.
    fill(m_tournamentNameText, specialEvent.name, 30, 20);
    const engine::Ref<engine::Text>* rules[] = {&m_ruleOneText, &m_ruleTwoText, &m_ruleThreeText};
    for (std::size_t i = 0; i < 3; ++i) {
        // All three labels are written, since a reused cell still holds the old rules: an event
        // with two rules clears the third label.
        fill(*rules[i], i < specialEvent.rules.size() ? specialEvent.rules[i] : std::string(), 20, 16);
    }
    fill(m_valueText, prize(specialEvent), 26, 16);
    // Looked up only while the icon has no sprite, so refills skip it; if the lookup fails, the
    // next fill tries again. White replaces the box colour, which would tint the sprite.
    if (engine::Image* icon = m_eventIcon.get(); icon != nullptr && !icon->sprite()) {
        if (auto sprite = common::ResourceProvider::GetResource(kIcon)) {
            icon->setSprite(sprite);
            icon->setColor({1.f, 1.f, 1.f, 1.f});
        }
    }
    eventName = "name";
    onMoreClick = std::move(onMore);
    gameObject().setActive(true);
    // A refill can come during an earlier pop-in; that tween must end before the scale is reset,
    // or both would drive it.
    tween::killAll(gameObject());
    gameObject().transform().setLocalScale({kPopInFrom, kPopInFrom, kPopInFrom});
    tween::scale(gameObject(), 1.f, kPopInSeconds).setDelay(kPopInDelay);
}

// A copied cell starts with the template's references, and unless they are mapped it would write
// into the template's widgets. A new reference field needs its own mapping here.
void SpecialEventsItemView::remapReferences(const engine::ReferenceMap& map) {
    BaseLayoutCell::remapReferences(map);
    for (auto* t : {&m_tournamentNameText, &m_ruleOneText, &m_ruleTwoText, &m_ruleThreeText, &m_valueText}) {
        *t = map(t->get());
    }
    m_moreBtn = map(m_moreBtn.get());
    m_eventIcon = map(m_eventIcon.get());
}

}  // namespace com::tarnwickgames::specialEvents
