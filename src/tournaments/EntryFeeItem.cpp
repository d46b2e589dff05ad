/*
 * Fills one list row from a rule and its position, and keeps the row's two text references right
 * when the row is copied.
 */
#include "tournaments/EntryFeeItem.h"

#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"

namespace com::tarnwickgames::tournaments::v2 {

engine::Text* EntryFeeItem::ruleText() {
    if (!ruleText_) ruleText_ = gameObject().getComponent<engine::Text>();
    return ruleText_.get();
}

void EntryFeeItem::Initialize(int index, const std::string& rule) {
    // Either text may be absent and is then skipped; the row is made active all the same.
    if (numbertext) numbertext->setText(std::to_string(index + 1) + ".  ");
    if (engine::Text* text = ruleText()) text->setText(rule);
    gameObject().setActive(true);
}

void EntryFeeItem::remapReferences(const engine::ReferenceMap& map) {
    BaseLayoutCell::remapReferences(map);
    numbertext = map(numbertext.get());
    // A copy finds its own object's text on first use.
    ruleText_ = nullptr;
}

}  // namespace com::tarnwickgames::tournaments::v2
