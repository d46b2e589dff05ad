#pragma once
// What the screen shows, in the one walk that drawing and the pointer share: every graphic under an
// enabled canvas in drawing order (canvases by sorting order, then the hierarchy's order, so the
// last one lies on top), with the alpha its canvas groups give it, the scroll viewports that clip
// it and whether it takes the pointer. A point outside a graphic's clip neither shows it nor hits it,
// so a list row scrolled out of its viewport cannot be tapped.
//
//   const engine::DrawList drawn(runtime);
//   for (const engine::DrawnGraphic& item : drawn.items()) draw(item);
//   engine::GameObject* top = drawn.hitAt(point);

#include <optional>
#include <vector>

#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace engine {

class GameObject;
class Graphic;
class Runtime;

struct DrawnGraphic {
    const Graphic* graphic = nullptr;
    float alpha = 1.f;               // the product of its canvas groups' alphas (0: not seen, still hit)
    std::optional<Rect> clip;        // screen pixels it is clipped to; none: the whole screen
    int sortingOrder = 0;            // of its root canvas
    bool takesPointer = false;       // a raycast target not under a group that lets the pointer through

    // Whether the point lies in what the graphic shows (its rectangle within its clip).
    bool covers(Vec2 point) const;
};

class DrawList {
public:
    explicit DrawList(Runtime& runtime);

    // In drawing order: the last lies on top.
    const std::vector<DrawnGraphic>& items() const { return items_; }
    // The objects that take the pointer at `point`, front to back, each once.
    std::vector<GameObject*> hitsAt(Vec2 point) const;
    GameObject* hitAt(Vec2 point) const;
    // A digest of everything a drawing of the list shows (each graphic's place, clip, alpha, colour,
    // picture or text): equal digests draw the same picture, so an unchanged screen need not be drawn.
    std::size_t fingerprint() const;

private:
    std::vector<DrawnGraphic> items_;
    std::size_t layout_ = 0;  // a digest of the placement of every object walked
};

}  // namespace engine
