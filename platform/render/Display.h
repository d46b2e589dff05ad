#pragma once
// What a person sees and touches: a window (or an off-screen picture) that shows the engine's UI
// and feeds the mouse, touch and keys to the engine's input. The phone-shaped screen is fitted into
// the window keeping its aspect (bars on the other sides), and the engine's screen is that size,
// so the canvas scale factor scales the reference canvas to it.
//
//   auto display = render::Display::openWindow(runtime, {}, why);
//   while (display->handleEvents()) { runtime.step(dt); display->draw(); display->present(); }

#include <memory>
#include <optional>
#include <string>

#include "render/Letterbox.h"
#include "render/Picture.h"
#include "render/TextCache.h"

namespace engine {
class Runtime;
class Text;
}  // namespace engine

namespace render {

class Display {
public:
    struct WindowOptions {
        int width = 405;  // a phone held upright
        int height = 720;
        std::string title = "Stumpwell";
    };

    // A resizable window on the machine's display; nothing when it cannot be opened (the reason in `why`).
    static std::unique_ptr<Display> openWindow(engine::Runtime& runtime, const WindowOptions& options, std::string& why);
    // A picture of `width` x `height` in memory (SDL's dummy video driver, the software renderer):
    // no display needed. Its events come only from SDL's queue (tests push them there).
    static std::unique_ptr<Display> openOffscreen(engine::Runtime& runtime, int width, int height, std::string& why);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Hands the waiting events to the engine's input (pointer, back key, text, Backspace and Enter);
    // false once the window was closed.
    bool handleEvents();
    // Draws the UI as it stands now.
    void draw();
    // Draws it only when it would look different from the last frame drawn, or the window was uncovered
    // or resized; false when nothing was drawn (then there is nothing new to present).
    bool drawChanges();
    // Shows what draw() drew (a window only).
    void present();
    // The screen area of the last frame drawn (call between draw() and present()).
    Picture capture() const;
    // The size `text` is drawn at (its font, size and wrap width), in screen pixels; nothing for an
    // empty label or without the font.
    std::optional<TextCache::Size> measureText(const engine::Text& text) const;
    // The screen's place in the window, in window pixels from the top-left corner.
    PixelRect screenArea() const;
    bool windowed() const;
    // Textures and label textures held (for tests and diagnostics).
    std::size_t cachedTextures() const;
    std::size_t cachedTexts() const;

private:
    struct Parts;
    explicit Display(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> parts_;
};

}  // namespace render
