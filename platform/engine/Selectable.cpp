/*
 * Decides whether a widget may take input by walking from its own object up through the parents'
 * canvas groups. Selection is kept in the event system, not in the widget, so a press only asks
 * for it when that walk allows.
 */
#include "engine/Selectable.h"

#include "engine/CanvasGroup.h"
#include "engine/EventSystem.h"
#include "engine/ReferenceMap.h"
#include "engine/Runtime.h"

namespace engine {

bool Selectable::isInteractable() const {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        for (CanvasGroup* g : o->getComponents<CanvasGroup>()) {
            if (!g->isActiveAndEnabled()) continue;
            if (!g->interactable()) return false;
            // Ends the walk for later groups on this same object as well as for the ancestors; a
            // disabled group never gets here, so its flag has no effect.
            if (g->ignoreParentGroups()) return true;
        }
    }
    return true;
}

void Selectable::select() { runtime().eventSystem().setSelected(&gameObject()); }

bool Selectable::isSelected() const { return runtime().eventSystem().currentSelected() == &gameObject(); }

void Selectable::onPointerDown(PointerEventData&) {
    if (isInteractable()) select();
}

void Selectable::remapReferences(const ReferenceMap& map) { targetGraphic_ = map(targetGraphic_); }

}  // namespace engine
