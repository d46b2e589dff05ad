#pragma once
// Routes pointer input to the UI and keeps the selected object.
//
// Hit-testing (engine::DrawList, the walk drawing uses): every enabled Graphic with raycastTarget
// under an enabled Canvas whose world rectangle, within the scroll viewports that clip it, contains
// the point is a hit, except under a CanvasGroup that does not block raycasts. Hits are ordered
// front to back: higher canvas sortingOrder first, then later in the hierarchy's drawing order (a
// later sibling is drawn over an earlier one).
//
// Event order of one gesture:
//   move:    exit (objects left, innermost first), enter (objects entered, innermost first);
//            while pressed: begin drag once the pointer moved dragThreshold pixels from the
//            press, then drag on every move.
//   press:   the move's enter/exit; down on the first down handler from the hit upward (or the
//            click handler when there is none); initialize-potential-drag on the first drag
//            handler from the hit upward.
//   release: the move's events; up to the pressed object; click to it if the release is over
//            the same click handler and no drag began; if dragging, drop on the first drop
//            handler from the object under the pointer upward; then end drag to the dragged
//            object, only if the event still names it (a drop handler may release it).
// A press also deselects the selected object unless the press lands on it.

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PointerEventData.h"
#include "engine/PointerHandlers.h"

namespace engine {

class Runtime;

class EventSystem {
public:
    explicit EventSystem(Runtime& runtime) : runtime_(runtime) {}

    GameObject* currentSelected() const { return selected_.get(); }
    // Selects an object (nullptr: none), telling the old and the new one.
    void setSelected(GameObject* object);

    // Pixels the pointer must move from the press before a drag begins. Default 10.
    float dragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float px) { dragThreshold_ = px < 0.f ? 0.f : px; }
    // Longest gap between presses counted as one series of clicks. Default 0.3 s.
    float multiClickTime() const { return multiClickTime_; }

    // Objects hit at a screen point, front to back.
    std::vector<GameObject*> raycastAll(Vec2 screenPoint) const;
    GameObject* raycast(Vec2 screenPoint) const;
    // The pointer's current event state.
    const PointerEventData& pointer() const { return pointer_; }
    bool isPointerOverGameObject() const { return pointer_.pointerCurrentRaycast.get() != nullptr; }

    // The first object from `start` upward with an enabled component implementing H.
    template <class H>
    static GameObject* handlerOf(GameObject* start);
    // Calls `fn` on every enabled component of `object` implementing H; false when none.
    template <class H>
    static bool execute(GameObject* object, const std::function<void(H&)>& fn);

private:
    friend class Runtime;
    void process(std::vector<Input::Event> events, Input& input);
    void move(Vec2 p, bool processDrag);
    void press(Vec2 p);
    void release(Vec2 p);
    void enterAndExit(GameObject* entered);
    // Focuses the field after `from` in its form (the nearest ancestor holding another shown field).
    void focusNextField(const GameObject& from);

    Runtime& runtime_;
    Ref<GameObject> selected_;
    PointerEventData pointer_;
    Ref<GameObject> lastPress_;
    bool pressed_ = false;
    float dragThreshold_ = 10.f;
    float multiClickTime_ = 0.3f;
};

template <class H>
bool EventSystem::execute(GameObject* object, const std::function<void(H&)>& fn) {
    if (!object) return false;
    std::vector<Ref<Component>> targets;
    for (std::size_t i = 0; i < object->componentCount(); ++i) {
        Component& c = object->component(i);
        if (!dynamic_cast<H*>(&c)) continue;
        if (auto* b = dynamic_cast<Behaviour*>(&c); b && !b->isActiveAndEnabled()) continue;
        targets.emplace_back(&c);
    }
    for (auto& t : targets) {
        if (Component* c = t.get()) fn(*dynamic_cast<H*>(c));
    }
    return !targets.empty();
}

template <class H>
GameObject* EventSystem::handlerOf(GameObject* start) {
    for (GameObject* o = start; o; o = o->parent()) {
        for (std::size_t i = 0; i < o->componentCount(); ++i) {
            Component& c = o->component(i);
            if (!dynamic_cast<H*>(&c)) continue;
            if (auto* b = dynamic_cast<Behaviour*>(&c); b && !b->isActiveAndEnabled()) continue;
            return o;
        }
    }
    return nullptr;
}

}  // namespace engine
