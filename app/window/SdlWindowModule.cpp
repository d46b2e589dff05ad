// The window module: the window, the off-screen picture and the sound device over SDL, handed to the
// executable through its one entry point. Built into libstumpwell_window.so with the window and sound
// layers; everything else it calls is the executable's.

#include <utility>

#include "WindowModule.h"
#include "render/Display.h"
#include "render/Picture.h"
#include "render/Video.h"
#include "sound/Mixer.h"

namespace app::window {
namespace {

// Owns the captured picture, moved in, so the caller can keep the frame and save it later through
// the Frame interface.
class PictureFrame final : public Frame {
public:
    explicit PictureFrame(render::Picture picture) : picture_(std::move(picture)) {}
    bool savePng(const std::filesystem::path& file) const override { return picture_.savePng(file); }

private:
    render::Picture picture_;
};

// Forwards the Window interface to a render::Display it solely owns. The calls dereference the
// pointer unchecked, so it must not be null; wrap() sees to that.
class DisplayWindow final : public Window {
public:
    explicit DisplayWindow(std::unique_ptr<render::Display> display) : display_(std::move(display)) {}
    bool windowed() const override { return display_->windowed(); }
    bool handleEvents() override { return display_->handleEvents(); }
    void draw() override { display_->draw(); }
    bool drawChanges() override { return display_->drawChanges(); }
    void present() override { display_->present(); }
    std::unique_ptr<Frame> capture() const override { return std::make_unique<PictureFrame>(display_->capture()); }
    std::optional<TextExtent> measureText(const engine::Text& text) const override {
        const auto size = display_->measureText(text);
        // The extent type is rebuilt field by field, and an absent measurement stays absent rather
        // than becoming a zero size.
        if (!size) return std::nullopt;
        return TextExtent{size->width, size->height};
    }

private:
    std::unique_ptr<render::Display> display_;
};

// Passes a failed opening on as null instead of a window around nothing; both open functions go
// through here.
std::unique_ptr<Window> wrap(std::unique_ptr<render::Display> display) {
    if (!display) return nullptr;
    return std::make_unique<DisplayWindow>(std::move(display));
}

// Keeps no state of its own, so one instance can serve every call. The why string is handed on to
// render::Display, and nothing is added to it here.
class SdlWindowModule final : public WindowModule {
public:
    std::unique_ptr<Window> openWindow(engine::Runtime& runtime, const WindowOptions& options, std::string& why) override {
        return wrap(render::Display::openWindow(runtime, {options.width, options.height, options.title}, why));
    }
    std::unique_ptr<Window> openOffscreen(engine::Runtime& runtime, int width, int height, std::string& why) override {
        return wrap(render::Display::openOffscreen(runtime, width, height, why));
    }
    bool attachSound(engine::Runtime& runtime) override { return sound::Mixer::attach(runtime); }
};

}  // namespace
}  // namespace app::window

// C linkage keeps the symbol name unmangled, so it can be looked up by that exact name. The
// version must match exactly, or the caller gets null. The module is a function static that the
// library owns: callers must not delete it, and the library has to stay loaded while the module or
// any window or frame from it is in use, since their code lives here.
extern "C" app::WindowModule* stumpwell_window_module(int version) {
    static app::window::SdlWindowModule module;
    return version == app::windowModuleVersion ? &module : nullptr;
}
