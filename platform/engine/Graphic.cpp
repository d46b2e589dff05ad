/*
 * Finds a graphic's canvas by searching upwards, inactive objects included, and its rectangle.
 */
#include "engine/Graphic.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"

namespace engine {

Canvas* Graphic::canvas() const { return gameObject().getComponentInParent<Canvas>(true); }

RectTransform* Graphic::rectTransform() const { return gameObject().rectTransform(); }

}  // namespace engine
