/*
 * Turns queued input events into handler calls on UI objects. process() updates the Input state
 * first, then sends keys and text to the focused field of the selected object and pointer events
 * to press(), move() and release(). Those three share pointer_, which carries one gesture from
 * press to release: press() records the objects involved, move() decides when a drag starts, and
 * release() delivers the outcome and clears the record. Handlers can change the selection or the
 * gesture while they run, so state is read again between calls.
 */
#include "engine/EventSystem.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/DrawList.h"
#include "engine/InputField.h"
#include "engine/Runtime.h"

namespace engine {

void EventSystem::setSelected(GameObject* object) {
    GameObject* old = selected_.get();
    if (old == object) return;
    // Stored before either callback, so onDeselect already sees the new selection. If onDeselect
    // selects something else, the check below skips onSelect for an object that is no longer
    // selected.
    selected_ = object;
    execute<ISelectHandler>(old, [](ISelectHandler& h) { h.onDeselect(); });
    if (selected_.get() == object) execute<ISelectHandler>(object, [](ISelectHandler& h) { h.onSelect(); });
}

std::vector<GameObject*> EventSystem::raycastAll(Vec2 point) const { return DrawList(runtime_).hitsAt(point); }

GameObject* EventSystem::raycast(Vec2 point) const { return DrawList(runtime_).hitAt(point); }

void EventSystem::process(std::vector<Input::Event> events, Input& input) {
    for (auto& e : events) {
        switch (e.kind) {
        case Input::Event::Kind::KeyDown:
        case Input::Event::Kind::KeyUp: {
            const bool down = e.kind == Input::Event::Kind::KeyDown;
            // The key state follows both presses and releases; the field handling below acts on
            // presses alone.
            input.applyKey(e.key, down);
            if (!down) break;
            InputField* field = selected_ ? selected_->getComponent<InputField>() : nullptr;
            if (!field || !field->isFocused()) break;
            if (e.key == Key::Backspace) field->backspace();
            if (e.key == Key::Tab) focusNextField(field->gameObject());
            if (e.key == Key::Enter) {
                // The field is left before the button is pressed or the focus moves on.
                field->deactivate();
                // The form's own button when the field names one (a person's Enter sends the form).
                if (Button* submit = field->submitButton()) submit->press();
                else focusNextField(field->gameObject());
            }
            break;
        }
        case Input::Event::Kind::Text: {
            InputField* field = selected_ ? selected_->getComponent<InputField>() : nullptr;
            if (field && field->isFocused()) field->appendText(e.text);
            break;
        }
        case Input::Event::Kind::PointerDown:
            input.pointerPosition_ = e.position;
            input.pointerHeld_ = true;
            press(e.position);
            break;
        case Input::Event::Kind::PointerMove:
            input.pointerPosition_ = e.position;
            move(e.position, true);
            break;
        case Input::Event::Kind::PointerUp:
            input.pointerPosition_ = e.position;
            input.pointerHeld_ = false;
            release(e.position);
            break;
        }
    }
}

namespace {

// Collects depth first, a parent before its children, which sets the order Tab follows. An
// inactive object hides its whole subtree, and a field that is not interactable is passed over
// while its children are still searched.
void shownFields(GameObject& object, std::vector<InputField*>& out) {
    if (!object.activeInHierarchy()) return;
    if (auto* field = object.getComponent<InputField>(); field != nullptr && field->isInteractable()) out.push_back(field);
    for (std::size_t i = 0; i < object.childCount(); ++i) shownFields(object.child(i), out);
}

}  // namespace

void EventSystem::focusNextField(const GameObject& from) {
    for (GameObject* form = from.parent(); form != nullptr; form = form->parent()) {
        std::vector<InputField*> fields;
        shownFields(*form, fields);
        // A lone field has nowhere to go, so the search widens to the next ancestor.
        if (fields.size() < 2) continue;
        const auto at = std::find_if(fields.begin(), fields.end(), [&](InputField* f) { return &f->gameObject() == &from; });
        if (at == fields.end()) return;
        // Wraps around: with fields A, B and C, leaving C goes back to A.
        InputField* next = std::next(at) == fields.end() ? fields.front() : *std::next(at);
        setSelected(&next->gameObject());
        return;
    }
}

void EventSystem::enterAndExit(GameObject* entered) {
    GameObject* old = pointer_.pointerEnter.get();
    if (old == entered) return;
    // The deepest object that both chains share stays entered.
    GameObject* common = nullptr;
    for (GameObject* a = old; a && !common; a = a->parent()) {
        for (GameObject* b = entered; b; b = b->parent()) {
            if (a == b) {
                common = a;
                break;
            }
        }
    }
    // Both chains are recorded before any handler runs, as a handler may destroy or reparent
    // objects in them. Going from a button's label to its icon exits the label and enters the
    // icon, while the button gets neither call. With nothing under the pointer the whole old chain
    // exits.
    std::vector<Ref<GameObject>> left, joined;
    for (GameObject* t = old; t && t != common; t = t->parent()) left.emplace_back(t);
    for (GameObject* t = entered; t && t != common; t = t->parent()) joined.emplace_back(t);
    pointer_.pointerEnter = entered;
    for (auto& t : left) execute<IPointerExitHandler>(t.get(), [&](IPointerExitHandler& h) { h.onPointerExit(pointer_); });
    for (auto& t : joined) execute<IPointerEnterHandler>(t.get(), [&](IPointerEnterHandler& h) { h.onPointerEnter(pointer_); });
}

void EventSystem::move(Vec2 p, bool processDrag) {
    // A release or press at the pointer's place refreshes what is under it but drags nothing.
    const bool moved = p != pointer_.position;
    // Has to be taken before the position is overwritten on the next line.
    pointer_.delta = p - pointer_.position;
    pointer_.position = p;
    GameObject* hit = raycast(p);
    pointer_.pointerCurrentRaycast = hit;
    enterAndExit(hit);
    if (!processDrag || !pressed_ || !moved) return;
    GameObject* dragged = pointer_.pointerDrag.get();
    if (!dragged) return;
    if (!pointer_.dragging) {
        // Measured from the press, not from the last move, so slow movement adds up. With a
        // threshold of 10 and a press at (0,0), a move to (6,0) does nothing, while (6,8) is
        // exactly 10 away and starts the drag.
        const float travelled = (p - pointer_.pressPosition).length();
        if (pointer_.useDragThreshold && travelled < dragThreshold_) return;
        // From here on the release cannot count as a click, even if it ends over the object that
        // was pressed.
        pointer_.eligibleForClick = false;
        execute<IBeginDragHandler>(dragged, [&](IBeginDragHandler& h) { h.onBeginDrag(pointer_); });
        pointer_.dragging = true;
    }
    // Read again because onBeginDrag may have dropped the dragged object. The move that begins a
    // drag also delivers its first onDrag.
    if (GameObject* d = pointer_.pointerDrag.get()) {
        execute<IDragHandler>(d, [&](IDragHandler& h) { h.onDrag(pointer_); });
    }
}

void EventSystem::press(Vec2 p) {
    // Refreshes the object under the pointer, which everything below starts from; without it a
    // press with no earlier move would use a stale hit.
    move(p, false);
    pressed_ = true;
    pointer_.pressPosition = p;
    pointer_.delta = {};
    pointer_.eligibleForClick = true;
    pointer_.dragging = false;
    // Reset on each press, before onInitializePotentialDrag, so a handler can turn the threshold
    // off for this gesture alone.
    pointer_.useDragThreshold = true;
    GameObject* hit = pointer_.pointerCurrentRaycast.get();

    // Pressing elsewhere than the selected object clears the selection.
    GameObject* selectable = handlerOf<ISelectHandler>(hit);
    if (selectable != selected_.get()) setSelected(nullptr);

    GameObject* pressedObject = handlerOf<IPointerDownHandler>(hit);
    GameObject* clickHandler = handlerOf<IPointerClickHandler>(hit);
    // An object that handles only clicks still becomes the pressed object, so its clicks are
    // counted too.
    if (pressedObject) execute<IPointerDownHandler>(pressedObject, [&](IPointerDownHandler& h) { h.onPointerDown(pointer_); });
    else pressedObject = clickHandler;

    const double now = runtime_.time().unscaledTime();
    // Each press is compared with the one before it, not with the first of the series. At 0.3 s,
    // presses on one object at 1.0, 1.2 and 1.4 s count 1, 2, 3; a gap of 0.3 s or more, another
    // object or no object starts again at 1.
    if (pressedObject && lastPress_.get() == pressedObject && now - pointer_.clickTime < multiClickTime_) ++pointer_.clickCount;
    else pointer_.clickCount = 1;
    pointer_.clickTime = now;
    lastPress_ = pressedObject;

    pointer_.pointerPress = pressedObject;
    pointer_.rawPointerPress = hit;
    pointer_.pointerClick = clickHandler;
    pointer_.pointerDrag = handlerOf<IDragHandler>(hit);
    if (GameObject* d = pointer_.pointerDrag.get()) {
        execute<IInitializePotentialDragHandler>(d, [&](IInitializePotentialDragHandler& h) {
            h.onInitializePotentialDrag(pointer_);
        });
    }
}

void EventSystem::release(Vec2 p) {
    // With no press on record there is no gesture to finish, so only enter and exit are updated.
    if (!pressed_) {
        move(p, false);
        return;
    }
    // Delivers the last stretch of a drag before it ends, and finds what lies under the release
    // point.
    move(p, true);
    GameObject* hit = pointer_.pointerCurrentRaycast.get();
    execute<IPointerUpHandler>(pointer_.pointerPress.get(), [&](IPointerUpHandler& h) { h.onPointerUp(pointer_); });
    GameObject* clickHandler = handlerOf<IPointerClickHandler>(hit);
    GameObject* pressedClick = pointer_.pointerClick.get();
    // Compares click handlers rather than the objects hit, so pressing a button's label and
    // releasing on its icon is still a click.
    if (pressedClick && pressedClick == clickHandler && pointer_.eligibleForClick) {
        execute<IPointerClickHandler>(pressedClick, [&](IPointerClickHandler& h) { h.onPointerClick(pointer_); });
    }
    if (pointer_.dragging && pointer_.pointerDrag.get()) {
        // Looked up afresh, since the up handler may have changed what is under the pointer.
        if (GameObject* target = handlerOf<IDropHandler>(pointer_.pointerCurrentRaycast.get())) {
            execute<IDropHandler>(target, [&](IDropHandler& h) { h.onDrop(pointer_); });
        }
    }
    if (pointer_.dragging) {
        if (GameObject* d = pointer_.pointerDrag.get()) {
            execute<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.onEndDrag(pointer_); });
        }
    }
    // Cleared only after the last handler, because the handlers above read the gesture from
    // pointer_.
    pressed_ = false;
    pointer_.dragging = false;
    pointer_.eligibleForClick = false;
    pointer_.pointerPress = nullptr;
    pointer_.rawPointerPress = nullptr;
    pointer_.pointerClick = nullptr;
    pointer_.pointerDrag = nullptr;
}

}  // namespace engine
