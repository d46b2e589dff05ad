#pragma once
// Draws the engine's UI as it stands: the root canvases in their sorting order, and under each the
// objects in drawing order (engine::DrawList, the pointer's walk, so what is hit first is drawn on
// top). Inactive objects, disabled canvases and disabled graphics are not drawn; canvas-group alphas
// multiply down the tree; everything inside a scroll view is clipped to its viewport.

#include <optional>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Rect.h"
#include "render/SdlHandles.h"
#include "render/TextCache.h"
#include "render/TextureCache.h"

namespace engine {
class Graphic;
class Image;
class Runtime;
class Text;
}  // namespace engine

namespace render {

class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer& renderer, TextureCache& textures, TextCache& texts)
        : renderer_(renderer), textures_(textures), texts_(texts) {}

    // Draws every canvas of `runtime` onto the renderer's current viewport, which shows the engine's
    // screen (its pixels, y upward from the lower-left corner).
    void draw(engine::Runtime& runtime);
    // The same for a list already taken of `runtime`.
    void draw(engine::Runtime& runtime, const engine::DrawList& drawn);

    // One graphic to draw: its alpha from the groups above it, its clip in screen pixels.
    using Item = engine::DrawnGraphic;
    // The graphics of `runtime` in drawing order (the last one on top), as the pointer meets them too.
    static std::vector<Item> drawList(engine::Runtime& runtime);

    // The size a label is drawn at, in screen pixels, without drawing it: nothing for an empty one.
    std::optional<TextCache::Size> measure(const engine::Text& text);

private:
    static std::optional<TextCache::Label> labelOf(const engine::Text& text, const engine::Rect& rect);
    void drawImage(const engine::Image& image, float alpha, const engine::Rect& rect);
    void drawText(const engine::Text& text, float alpha, const engine::Rect& rect);
    SDL_FRect toTarget(const engine::Rect& r) const;

    SDL_Renderer& renderer_;
    TextureCache& textures_;
    TextCache& texts_;
    float screenHeight_ = 0.f;
    std::filesystem::path assetRoot_;
};

}  // namespace render
