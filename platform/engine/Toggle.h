#pragma once
// An on/off switch: a click flips it and raises onValueChanged; its graphic (the check mark)
// is enabled exactly while it is on.

#include "engine/Event.h"
#include "engine/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    // Sets the state; raises onValueChanged when it changed.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    Graphic* graphic() const { return graphic_.get(); }
    void setGraphic(Graphic* g);
    Event<bool> onValueChanged;

    void onPointerClick(PointerEventData& event) override;
    void remapReferences(const ReferenceMap& map) override;

private:
    void showState();
    bool isOn_ = false;
    Ref<Graphic> graphic_;
};

}  // namespace engine
