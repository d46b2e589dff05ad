/*
 * Collects key, pointer and text events in arrival order until beginFrame hands them over as one
 * batch. applyKey then turns key events into held, pressed and released states, so it must follow
 * beginFrame, which clears the last two.
 */
#include "engine/Input.h"

namespace engine {

void Input::keyDown(Key key) { queue_.push_back({Event::Kind::KeyDown, key, {}, {}}); }

void Input::keyUp(Key key) { queue_.push_back({Event::Kind::KeyUp, key, {}, {}}); }

void Input::pointerDown(float x, float y) { queue_.push_back({Event::Kind::PointerDown, Key::Back, {x, y}, {}}); }

void Input::pointerMove(float x, float y) { queue_.push_back({Event::Kind::PointerMove, Key::Back, {x, y}, {}}); }

void Input::pointerUp(float x, float y) { queue_.push_back({Event::Kind::PointerUp, Key::Back, {x, y}, {}}); }

void Input::tap(float x, float y) {
    pointerDown(x, y);
    pointerUp(x, y);
}

// With 2 steps from x 0 to 10, the moves land on 5 and 10, then the pointer lifts at 10.
void Input::drag(Vec2 from, Vec2 to, int steps) {
    if (steps < 1) steps = 1;
    pointerDown(from.x, from.y);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const Vec2 p = from + (to - from) * t;
        pointerMove(p.x, p.y);
    }
    pointerUp(to.x, to.y);
}

void Input::typeText(std::string_view text) {
    queue_.push_back({Event::Kind::Text, Key::Back, {}, std::string(text)});
}

std::vector<Input::Event> Input::beginFrame() {
    for (std::size_t i = 0; i < static_cast<std::size_t>(Key::Count); ++i) {
        pressed_[i] = false;
        released_[i] = false;
    }
    std::vector<Event> events = std::move(queue_);
    queue_.clear();
    return events;
}

// Repeated downs of a held key don't count as new presses. Down and up in one frame set both
// pressed and released.
void Input::applyKey(Key key, bool down) {
    const std::size_t i = index(key);
    if (down && !held_[i]) pressed_[i] = true;
    if (!down && held_[i]) released_[i] = true;
    held_[i] = down;
}

}  // namespace engine
