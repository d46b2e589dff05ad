#pragma once
// Device input entry points. Tests and the desktop window feed the same calls; the events
// are queued and handled at the start of the next frame, in the order they came.
// Keys are polled per frame: held, pressed this frame, released this frame.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Vec2.h"

namespace engine {

enum class Key { Back, Enter, Backspace, Tab, Count };

class Input {
public:
    // One queued input event.
    struct Event {
        enum class Kind { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp, Text };
        Kind kind;
        Key key = Key::Back;
        Vec2 position{};
        std::string text;
    };

    void keyDown(Key key);
    void keyUp(Key key);
    // Held during this frame.
    bool getKey(Key key) const { return held_[index(key)]; }
    // Went down / up since the previous frame.
    bool getKeyDown(Key key) const { return pressed_[index(key)]; }
    bool getKeyUp(Key key) const { return released_[index(key)]; }

    // Pointer in screen pixels, origin at the lower-left corner.
    void pointerDown(float x, float y);
    void pointerMove(float x, float y);
    void pointerUp(float x, float y);
    // A press and release at one point.
    void tap(float x, float y);
    void tap(Vec2 p) { tap(p.x, p.y); }
    // A press at `from`, moves in `steps` to `to`, release at `to`.
    void drag(Vec2 from, Vec2 to, int steps = 4);
    // Text typed into the focused input field (UTF-8).
    void typeText(std::string_view text);

    Vec2 pointerPosition() const { return pointerPosition_; }
    bool pointerHeld() const { return pointerHeld_; }

private:
    friend class Runtime;
    friend class EventSystem;
    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    // Clears the per-frame key flags and hands over the queued events.
    std::vector<Event> beginFrame();
    void applyKey(Key key, bool down);

    std::vector<Event> queue_;
    bool held_[static_cast<std::size_t>(Key::Count)] = {};
    bool pressed_[static_cast<std::size_t>(Key::Count)] = {};
    bool released_[static_cast<std::size_t>(Key::Count)] = {};
    Vec2 pointerPosition_{};
    bool pointerHeld_ = false;
};

}  // namespace engine
