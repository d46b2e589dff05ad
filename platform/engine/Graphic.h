#pragma once
// Base of the drawn widgets (Text, Image): a colour and whether the pointer can hit it.
// Only graphics under an enabled Canvas are drawn and hit.

#include "engine/Behaviour.h"
#include "engine/Color.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    // Hit by the pointer (and so blocking what lies behind it).
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool v) { raycastTarget_ = v; }
    // The nearest canvas above (or on) this object.
    Canvas* canvas() const;
    RectTransform* rectTransform() const;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
