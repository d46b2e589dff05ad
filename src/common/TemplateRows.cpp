/*
 * Places each row from the template's own position and its index alone, so rows can be added
 * without measuring those already there.
 */
#include "common/TemplateRows.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace com::tarnwickgames::common {

engine::GameObject& addTemplateRow(const engine::GameObject& rowTemplate, engine::GameObject& container, int index,
                                   float spacing) {
    engine::GameObject& row = engine::GameObject::instantiate(rowTemplate, &container, false);
    if (engine::RectTransform* rect = row.rectTransform()) {
        engine::Vec2 at = rect->anchoredPosition();
        // A template at y -40 with spacing 100 puts index 2 at -240; index 0 stays on the
        // template's place.
        at.y -= spacing * static_cast<float>(index);
        rect->setAnchoredPosition(at);
    }
    return row;
}

}  // namespace com::tarnwickgames::common
