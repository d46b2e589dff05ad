#pragma once
// One row of the create form's fee-rule list: the rule's number and its text. The rule text is the
// text of the cell's own object, looked up on first use and kept.

#include <string>

#include "CustomLayout/BaseLayoutCell.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace com::tarnwickgames::tournaments::v2 {

class EntryFeeItem : public CustomLayout::BaseLayoutCell {
public:
    EntryFeeItem() = default;
    EntryFeeItem(const EntryFeeItem&) = default;

    engine::Ref<engine::Text> numbertext;

    // Row `index` (from 0): "1.  " and so on in the number text, `rule` in the rule text; made active.
    void Initialize(int index, const std::string& rule);

protected:
    void remapReferences(const engine::ReferenceMap& map) override;

private:
    engine::Text* ruleText();
    engine::Ref<engine::Text> ruleText_;
};

}  // namespace com::tarnwickgames::tournaments::v2
