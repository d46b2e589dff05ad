/*
 * Copies the hint's wire fields into a plain value.
 */
#include "mainmenu/HintObject.h"

namespace com::tarnwickgames::mainmenu {

HintObject HintObject::fromDocument(const backend::Document& document) {
    HintObject hint;
    hint.hint = document.getString("hint").value_or("");
    hint.hintCard = document.getString("hintCard").value_or("");
    // A count of 0 can mean a missing field as well as a sent 0.
    hint.hintCount = document.getInt("hintCount").value_or(0);
    hint.hintCost = document.getInt("hintCost").value_or(0);
    return hint;
}

}  // namespace com::tarnwickgames::mainmenu
