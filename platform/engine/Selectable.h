#pragma once
// Base of the widgets that take input. It is interactable when its own flag is set and every
// CanvasGroup above it (up to one that ignores its parents) is interactable. A press selects it.

#include "engine/Behaviour.h"
#include "engine/Graphic.h"
#include "engine/PointerHandlers.h"
#include "engine/Ref.h"

namespace engine {

class Selectable : public Behaviour, public IPointerDownHandler, public ISelectHandler {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool v) { interactable_ = v; }
    // Own flag, enabled and active, and allowed by the canvas groups above.
    bool isInteractable() const;
    // The graphic that shows its state (may be unset).
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void setTargetGraphic(Graphic* g) { targetGraphic_ = g; }
    // Makes it the event system's selected object.
    void select();
    bool isSelected() const;

    void onPointerDown(PointerEventData& event) override;
    void onSelect() override {}
    void onDeselect() override {}
    void remapReferences(const ReferenceMap& map) override;

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;

private:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
};

}  // namespace engine
