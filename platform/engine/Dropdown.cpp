/*
 * Keeps the chosen index and the caption label in step with the option list. Each change of
 * options, index or caption label ends in refreshShownValue(), whose unchecked lookup relies on
 * value_ being a valid index, or 0 with no options. Only setValue(), and choose() through it,
 * raises onValueChanged.
 */
#include "engine/Dropdown.h"

#include <algorithm>

#include "engine/ReferenceMap.h"

namespace engine {

int Dropdown::clamped(int index) const {
    // An empty list would give std::clamp an upper bound of -1, below its lower one. With 3
    // options, 7 becomes 2 and -1 becomes 0.
    if (options_.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::setOptions(std::vector<Option> options) {
    options_ = std::move(options);
    value_ = clamped(value_);
    refreshShownValue();
}

void Dropdown::addOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) options_.push_back({t, std::nullopt});
    refreshShownValue();
}

void Dropdown::clearOptions() {
    options_.clear();
    value_ = 0;
    refreshShownValue();
}

void Dropdown::setValue(int index) {
    const int next = clamped(index);
    if (next == value_) return;
    value_ = next;
    refreshShownValue();
    onValueChanged.invoke(value_);
}

void Dropdown::setValueWithoutNotify(int index) {
    value_ = clamped(index);
    refreshShownValue();
}

void Dropdown::setCaptionText(Text* t) {
    caption_ = t;
    refreshShownValue();
}

void Dropdown::refreshShownValue() {
    if (Text* c = caption_.get()) c->setText(options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)].text);
}

void Dropdown::show() {
    if (isInteractable()) expanded_ = true;
}

void Dropdown::hide() { expanded_ = false; }

void Dropdown::choose(int index) {
    if (!isInteractable()) return;
    // Picking the option already chosen raises no event but still closes the list.
    setValue(index);
    hide();
}

void Dropdown::onPointerClick(PointerEventData&) {
    if (!isInteractable()) return;
    if (expanded_) hide();
    else show();
}

void Dropdown::remapReferences(const ReferenceMap& map) {
    Selectable::remapReferences(map);
    caption_ = map(caption_);
}

}  // namespace engine
