/*
 * Shows the engine's screen through SDL, in a window or on an off-screen surface, and feeds SDL's
 * input back to the engine. Both ways of opening fill a Parts and end in finish(), so the rest of
 * the code hardly needs to know which one it has. layout() computes the area of the output that
 * the screen occupies, and drawing, pointer positions and capture() all rely on it. In a frame
 * loop handleEvents() comes first, then draw() or drawChanges(), then present(); capture() belongs
 * between drawing and presenting.
 */
#include "render/Display.h"

#include <SDL.h>

#include <optional>

#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "render/SceneRenderer.h"
#include "render/SdlHandles.h"
#include "render/TextCache.h"
#include "render/TextureCache.h"
#include "render/Video.h"
#include "render/X11Errors.h"

namespace render {

// Declared in the order they are made; they go in the reverse order, so fonts and textures are freed
// before their renderer, and everything before SDL shuts down.
struct Display::Parts {
    explicit Parts(engine::Runtime& r) : runtime(r) {}
    // The window is destroyed in this body, before the members' own destructors run, so whatever
    // was made from it must be reset by hand first. The surface and SDL itself follow afterwards
    // as members.
    ~Parts() {
        scene.reset();
        texts.reset();
        textures.reset();
        renderer.reset();
        // A window another client destroyed first makes its destruction an X error, taken here.
        X11Errors::destroy(window.release());
    }
    Parts(const Parts&) = delete;
    Parts& operator=(const Parts&) = delete;
    engine::Runtime& runtime;
    std::unique_ptr<Video> video;
    // Null for an off-screen display, which is how present(), layout() and windowed() tell the two
    // kinds apart.
    WindowPtr window;
    SurfacePtr target;  // the off-screen picture
    RendererPtr renderer;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<TextCache> texts;
    std::unique_ptr<SceneRenderer> scene;

    // The engine's screen within the output, in renderer pixels from the top left; what lies
    // outside it is black bars.
    PixelRect area;
    float pointScale = 1.f;  // renderer pixels per window point
    int pointWidth = 1;      // the window in points (touches come as fractions of it)
    int pointHeight = 1;
    bool closed = false;
    bool exposed = true;                       // the window's picture must be drawn whatever changed
    std::optional<std::size_t> drawnPicture;   // the fingerprint of the last frame drawn
    std::optional<SDL_FingerID> finger;  // the one finger that acts as the pointer

    // The common end of both open functions, called with the renderer just created or null. On
    // failure it fills `why` and the caller drops the Parts. The layout at the end gives the
    // engine its size before the first frame.
    bool finish(std::string& why) {
        if (!renderer) {
            why = std::string("SDL renderer: ") + SDL_GetError();
            return false;
        }
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
        textures = std::make_unique<TextureCache>(*renderer);
        texts = std::make_unique<TextCache>(*renderer, FontFiles::standard());
        scene = std::make_unique<SceneRenderer>(*renderer, *textures, *texts);
        layout();
        return true;
    }

    // Fits the screen into the renderer's output and gives the engine that size.
    void layout() {
        int ow = 1;
        int oh = 1;
        SDL_GetRendererOutputSize(renderer.get(), &ow, &oh);
        // Without a window, points and pixels are the same.
        if (window) SDL_GetWindowSize(window.get(), &pointWidth, &pointHeight);
        else pointWidth = ow, pointHeight = oh;
        // On a high-density display 800 points may be 1600 pixels, giving a scale of 2. A width of
        // 0 would divide by zero and gives 1 instead.
        pointScale = pointWidth > 0 ? static_cast<float>(ow) / static_cast<float>(pointWidth) : 1.f;
        area = letterbox(ow, oh);
        engine::Screen& screen = runtime.screen();
        // Runs for each frame, so the engine is told only about a real change of size.
        if (screen.width() != area.width || screen.height() != area.height) screen.setSize(area.width, area.height);
    }

    // Clears the whole output to black, bars included, then narrows the viewport so that the scene
    // draws relative to the screen area's corner.
    void drawFrame(const engine::DrawList& drawn, std::size_t picture) {
        SDL_RenderSetViewport(renderer.get(), nullptr);
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
        const SDL_Rect screenRect{area.x, area.y, area.width, area.height};
        SDL_RenderSetViewport(renderer.get(), &screenRect);
        scene->draw(runtime, drawn);
        // Both are what drawChanges() looks at to decide whether the next frame can be skipped.
        drawnPicture = picture;
        exposed = false;
    }

    // A window point in the engine's screen pixels (y upward from the screen's lower-left corner).
    engine::Vec2 toScreen(float x, float y) const {
        // With scale 2 and an area at x 0, y 100 of height 600, the point (50, 150) is pixel (100,
        // 300), 200 below the area's top, and becomes (100, 400). Points on the bars give values
        // outside the screen: (50, 20) has y 660.
        const float px = x * pointScale - static_cast<float>(area.x);
        const float py = y * pointScale - static_cast<float>(area.y);
        return {px, static_cast<float>(area.height) - py};
    }

    // Only keys with a meaning of their own are mapped, and the rest give nullopt. Typed
    // characters reach the engine through SDL_TEXTINPUT.
    static std::optional<engine::Key> key(SDL_Keycode code) {
        switch (code) {
            case SDLK_ESCAPE:
            case SDLK_AC_BACK: return engine::Key::Back;
            case SDLK_BACKSPACE: return engine::Key::Backspace;
            case SDLK_RETURN:
            case SDLK_KP_ENTER: return engine::Key::Enter;
            case SDLK_TAB: return engine::Key::Tab;
            default: return std::nullopt;
        }
    }
};

Display::Display(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
Display::~Display() = default;

// Returns null with the reason in `why` when a step fails; what was made until then is freed with
// the Parts.
std::unique_ptr<Display> Display::openWindow(engine::Runtime& runtime, const WindowOptions& options, std::string& why) {
    auto parts = std::make_unique<Parts>(runtime);
    parts->video = Video::start(Video::Driver::Display, why);
    if (!parts->video) return nullptr;
    // The high-density flag lets the output have more pixels than the window has points, which is
    // why layout() asks for both sizes.
    parts->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                         options.width, options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!parts->window) {
        why = std::string("SDL window: ") + SDL_GetError();
        return nullptr;
    }
    X11Errors::watch(parts->window.get());
    parts->renderer.reset(SDL_CreateRenderer(parts->window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // Where no accelerated renderer can be made, drawing goes on in software; this one is not
    // asked to wait for the display's refresh.
    if (!parts->renderer) parts->renderer.reset(SDL_CreateRenderer(parts->window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!parts->finish(why)) return nullptr;
    return std::unique_ptr<Display>(new Display(std::move(parts)));
}

// Draws into a surface in memory with SDL's dummy video driver, so no display is needed. A width
// or height below 1 is raised to 1.
std::unique_ptr<Display> Display::openOffscreen(engine::Runtime& runtime, int width, int height, std::string& why) {
    auto parts = std::make_unique<Parts>(runtime);
    parts->video = Video::start(Video::Driver::Dummy, why);
    if (!parts->video) return nullptr;
    parts->target.reset(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888));
    if (!parts->target) {
        why = std::string("SDL surface: ") + SDL_GetError();
        return nullptr;
    }
    // The renderer writes straight into the surface, which therefore has to outlive it.
    parts->renderer.reset(SDL_CreateSoftwareRenderer(parts->target.get()));
    if (!parts->finish(why)) return nullptr;
    return std::unique_ptr<Display>(new Display(std::move(parts)));
}

// Handles all waiting events without blocking and returns false once the window is closed.
// `closed` is not reset, so the answer stays false.
bool Display::handleEvents() {
    Parts& p = *parts_;
    engine::Input& input = p.runtime.input();
    // Moves between two other events count once: the pointer's last place is what the UI needs.
    std::optional<engine::Vec2> move;
    // Must run before another kind of input is passed on, so the order is kept: moves to (10, 10)
    // and (20, 20) and then a press become one move to (20, 20) and the press.
    const auto flush = [&] {
        if (move) input.pointerMove(move->x, move->y);
        move.reset();
    };
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
            case SDL_QUIT: p.closed = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) p.closed = true;
                // Done at once, because pointer events later in the same queue are converted with
                // the new area.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) p.layout();
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    // The window's content may be gone although the engine's picture is the same,
                    // so drawChanges() must not skip the next frame.
                    p.exposed = true;
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) move = p.toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // Touches arrive as finger events too; their copies as mouse events are left out.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                flush();
                const engine::Vec2 at = p.toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                if (e.type == SDL_MOUSEBUTTONDOWN) input.pointerDown(at.x, at.y);
                else input.pointerUp(at.x, at.y);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions are fractions of the window: 0.5 across 800 points is point
                // 400, which toScreen() then treats like a mouse position.
                const engine::Vec2 at = p.toScreen(e.tfinger.x * static_cast<float>(p.pointWidth),
                                                   e.tfinger.y * static_cast<float>(p.pointHeight));
                if (e.type == SDL_FINGERDOWN) {
                    if (p.finger) break;  // a second finger does not move the pointer
                    p.finger = e.tfinger.fingerId;
                    flush();
                    input.pointerDown(at.x, at.y);
                } else if (p.finger == e.tfinger.fingerId) {
                    // True only for the finger that went down first. Others are ignored until it
                    // lifts, and so is one that was already down by then, since only a new touch
                    // sets `finger`.
                    if (e.type == SDL_FINGERMOTION) {
                        move = at;
                    } else {
                        flush();
                        input.pointerUp(at.x, at.y);
                        p.finger.reset();
                    }
                }
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const auto key = Parts::key(e.key.keysym.sym);
                if (!key) break;
                // A held Backspace keeps deleting; the other keys act once per press.
                if (e.type == SDL_KEYDOWN && e.key.repeat != 0 && *key != engine::Key::Backspace) break;
                flush();
                if (e.type == SDL_KEYDOWN) input.keyDown(*key);
                else input.keyUp(*key);
                break;
            }
            case SDL_TEXTINPUT:
                flush();
                input.typeText(e.text.text);
                break;
            default: break;
        }
    }
    // Passes on a move that no other event followed.
    flush();
    // A window another client destroyed is closed too.
    if (p.window) {
        X11Errors::guard();
        if (X11Errors::windowLost()) p.closed = true;
    }
    return !p.closed;
}

// Draws unconditionally, unlike drawChanges(). The layout comes first so that the list is built
// with the engine at its current size.
void Display::draw() {
    parts_->layout();
    const engine::DrawList drawn(parts_->runtime);
    parts_->drawFrame(drawn, drawn.fingerprint());
}

// Draws only when the list's fingerprint differs from the last frame's or the window was exposed,
// and returns whether it did, so a caller can leave out present(). Before the first frame
// `exposed` is true, so that one is drawn.
bool Display::drawChanges() {
    Parts& p = *parts_;
    p.layout();
    const engine::DrawList drawn(p.runtime);
    const std::size_t picture = drawn.fingerprint();
    if (!p.exposed && p.drawnPicture == picture) return false;
    p.drawFrame(drawn, picture);
    return true;
}

// Off screen there is nothing to show: the surface already is the result.
void Display::present() {
    if (parts_->window) SDL_RenderPresent(parts_->renderer.get());
}

// Copies the screen area without the bars, as rows of red, green, blue and alpha bytes; 640 pixels
// make a row of 2560 bytes. It reads the frame drawn last, and SDL no longer guarantees that
// content after present().
Picture Display::capture() const {
    const Parts& p = *parts_;
    Picture picture(p.area.width, p.area.height);
    // In the target's own pixels; SDL keeps to the viewport, which is the screen area.
    const SDL_Rect whole{p.area.x, p.area.y, p.area.width, p.area.height};
    SDL_RenderReadPixels(p.renderer.get(), &whole, SDL_PIXELFORMAT_RGBA32, picture.data(), p.area.width * 4);
    return picture;
}

// Measures with the same SceneRenderer that draws.
std::optional<TextCache::Size> Display::measureText(const engine::Text& text) const {
    return parts_->scene->measure(text);
}

PixelRect Display::screenArea() const { return parts_->area; }
bool Display::windowed() const { return parts_->window != nullptr; }
std::size_t Display::cachedTextures() const { return parts_->textures->pictures() + parts_->textures->pieces(); }
std::size_t Display::cachedTexts() const { return parts_->texts->size(); }

}  // namespace render
