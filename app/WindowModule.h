#pragma once
// The window, the off-screen picture and the sound device, as the executable sees them. Their code and
// the SDL libraries under it live in a module of their own (libstumpwell_window.so beside the
// executable), opened only by a run that needs one, so a headless run maps none of them. The module
// resolves the engine and the log against the executable: one copy of each in the process.
//
//   app::WindowModule* machine = app::openWindowModule();   // nullptr: headless and silent

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Runtime;
class Text;
}  // namespace engine

namespace app {

struct WindowOptions {
    int width = 405;  // a phone held upright
    int height = 720;
    std::string title = "Stumpwell";
};

// The size a label is drawn at, in screen pixels.
struct TextExtent {
    int width = 0;
    int height = 0;
};

// A picture of the screen as it was drawn, kept to be saved later.
class Frame {
public:
    virtual ~Frame() = default;
    // Writes a PNG file (the folder must exist); false when it cannot, logged.
    virtual bool savePng(const std::filesystem::path& file) const = 0;
};

// A window a person plays in, or a picture drawn in memory: shows the engine's UI as it stands and
// feeds mouse, touch and keys to the engine's input.
class Window {
public:
    virtual ~Window() = default;
    // A window on the machine's display (not an off-screen picture).
    virtual bool windowed() const = 0;
    // Hands the waiting events to the engine's input; false once the window was closed.
    virtual bool handleEvents() = 0;
    virtual void draw() = 0;
    // Draws only when the picture would differ from the last one drawn (or the window was uncovered);
    // false when nothing was drawn.
    virtual bool drawChanges() = 0;
    // Shows what draw() drew (a window only).
    virtual void present() = 0;
    // The screen area of the last frame drawn (call between draw() and present()).
    virtual std::unique_ptr<Frame> capture() const = 0;
    // The size `text` is drawn at, with the fonts the window draws with; nothing for an empty label
    // or without the font.
    virtual std::optional<TextExtent> measureText(const engine::Text& text) const = 0;
};

class WindowModule {
public:
    virtual ~WindowModule() = default;
    // A resizable window; nothing when it cannot be opened (the reason in `why`).
    virtual std::unique_ptr<Window> openWindow(engine::Runtime& runtime, const WindowOptions& options,
                                               std::string& why) = 0;
    // A picture of `width` x `height` in memory: no display needed.
    virtual std::unique_ptr<Window> openOffscreen(engine::Runtime& runtime, int width, int height, std::string& why) = 0;
    // Opens the sound device and plugs it into the runtime's audio; false (silent, logged) without one.
    virtual bool attachSound(engine::Runtime& runtime) = 0;
};

// Raised whenever the interfaces above change, so a module left from another build is refused.
inline constexpr int windowModuleVersion = 4;
inline constexpr const char* windowModuleFile = "libstumpwell_window.so";
inline constexpr const char* windowModuleEntry = "stumpwell_window_module";

// Whether the environment names a display to open a window on (DISPLAY or WAYLAND_DISPLAY).
bool displayNamed();

// Opens the module from the running executable's own folder, once per process; nullptr, said in one log
// line, when it is not there or does not open. It stays loaded until the process ends.
WindowModule* openWindowModule();

}  // namespace app

// The module's one entry point: its window module when built against `version` of the interfaces, else
// nullptr. The module lives as long as the process.
extern "C" app::WindowModule* stumpwell_window_module(int version);
