/*
 * Paints a list of UI graphics with SDL, back to front, turning the engine's upward y into SDL's
 * downward one. draw() stores the screen height and asset folder first, because toTarget() and
 * drawImage() read them, then sets the clip as it changes from item to item and hands each visible
 * image or label on. Images come as ready-sized pieces from the texture cache or as plain filled
 * rectangles, labels as blocks from the text cache. Both caches are told of the frame's end once
 * everything is drawn.
 */
#include "render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Assets.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/Text.h"

namespace render {
namespace {

std::uint8_t channel(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

}  // namespace

std::vector<SceneRenderer::Item> SceneRenderer::drawList(engine::Runtime& runtime) {
    return engine::DrawList(runtime).items();
}

SDL_FRect SceneRenderer::toTarget(const engine::Rect& r) const {
    // The rectangle's top edge becomes its y: on a screen 720 high, y 100 with height 50 lands at
    // 720 - 150 = 570.
    return {r.x, screenHeight_ - (r.y + r.height), r.width, r.height};
}

void SceneRenderer::draw(engine::Runtime& runtime) { draw(runtime, engine::DrawList(runtime)); }

void SceneRenderer::draw(engine::Runtime& runtime, const engine::DrawList& drawn) {
    screenHeight_ = static_cast<float>(runtime.screen().height());
    const float screenWidth = static_cast<float>(runtime.screen().width());
    assetRoot_ = runtime.assets().root();
    std::optional<engine::Rect> clip;
    // Matches the empty clip just above; a clip left on the renderer would otherwise go unnoticed,
    // as only changes are sent.
    SDL_RenderSetClipRect(&renderer_, nullptr);
    for (const Item& item : drawn.items()) {
        const engine::RectTransform* rt = item.graphic->gameObject().rectTransform();
        const engine::Rect rect = rt->worldRect();
        // Off the screen (a card waiting beside it, a banner above it): nothing to draw.
        if (rect.xMax() < 0.f || rect.x > screenWidth || rect.yMax() < 0.f || rect.y > screenHeight_) continue;
        if (item.clip != clip) {
            clip = item.clip;
            if (clip) {
                const SDL_FRect f = toTarget(*clip);
                // Rounded outwards so that partly covered edge pixels stay: x 10.4 and width 20.2
                // give 10 to 31, a width of 21.
                const SDL_Rect r{static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)),
                                 std::max(0, static_cast<int>(std::ceil(f.x + f.w)) - static_cast<int>(std::floor(f.x))),
                                 std::max(0, static_cast<int>(std::ceil(f.y + f.h)) - static_cast<int>(std::floor(f.y)))};
                SDL_RenderSetClipRect(&renderer_, &r);
            } else {
                SDL_RenderSetClipRect(&renderer_, nullptr);
            }
        }
        // Tested after the clip is updated, so the local clip keeps matching the one the renderer
        // has.
        if (item.alpha <= 0.f || (clip && (clip->width <= 0.f || clip->height <= 0.f))) continue;
        if (const auto* image = dynamic_cast<const engine::Image*>(item.graphic)) drawImage(*image, item.alpha, rect);
        else if (const auto* text = dynamic_cast<const engine::Text*>(item.graphic)) drawText(*text, item.alpha, rect);
    }
    if (clip) SDL_RenderSetClipRect(&renderer_, nullptr);
    // Comes last, because the text cache's sweep may destroy textures and close fonts.
    texts_.endFrame();
    textures_.endFrame();
}

void SceneRenderer::drawImage(const engine::Image& image, float alpha, const engine::Rect& rect) {
    const engine::Color c = image.color();
    const float a = c.a * alpha;
    if (a <= 0.f || rect.width <= 0.f || rect.height <= 0.f) return;
    const bool filled = image.type() == engine::Image::Type::Filled;
    const float fill = filled ? image.fillAmount() : 1.f;
    if (fill <= 0.f) return;
    SDL_FRect to = toTarget(rect);
    // The alpha goes into the piece, so a steady piece is a plain blended copy; in steps of 1/64, so a fade
    // makes a bounded number of them.
    const std::uint8_t shown = channel(std::round(a * 64.f) / 64.f);
    const SDL_Color colour{channel(c.r), channel(c.g), channel(c.b), shown};
    if (shown == 0) return;
    const engine::Sprite* sprite = image.sprite() && image.sprite()->texture ? &*image.sprite() : nullptr;
    int tw = 0;
    int th = 0;
    // A texture whose size cannot be had falls back to a plain block of the image's colour.
    if (sprite != nullptr && !textures_.size(assetRoot_, sprite->texture->path, tw, th)) sprite = nullptr;
    SDL_FRect from{0.f, 0.f, static_cast<float>(tw), static_cast<float>(th)};
    if (sprite != nullptr) {
        if (sprite->rect.width > 0.f && sprite->rect.height > 0.f) {
            from = {sprite->rect.x, sprite->rect.y, sprite->rect.width, sprite->rect.height};
        }
        if (image.preserveAspect() && from.h > 0.f && to.h > 0.f) {
            const float aspect = from.w / from.h;
            // The box is wider than the picture: a square picture in a 300 x 200 box becomes 200
            // wide and moves right by 50. Otherwise the height shrinks the same way.
            if (to.w / to.h > aspect) {
                const float w = to.h * aspect;
                to.x += (to.w - w) / 2.f;
                to.w = w;
            } else {
                const float h = to.w / aspect;
                to.y += (to.h - h) / 2.f;
                to.h = h;
            }
        }
    }
    // A filled image shows the part of its picture from its left edge.
    from.w *= fill;
    // Source and target shrink by the same share, so the picture is cut, not squeezed: at 0.25 a
    // 200-wide source and a 100-wide target become 50 and 25.
    to.w *= fill;
    // Whole pixels: a piece made at this size is then copied, not scaled.
    const int x0 = static_cast<int>(std::lround(to.x));
    const int y0 = static_cast<int>(std::lround(to.y));
    // Both edges are rounded and then subtracted, so neighbours sharing an edge meet without a
    // gap: 10.4 to 30.7 is 10 to 31, a width of 21.
    const SDL_Rect target{x0, y0, static_cast<int>(std::lround(to.x + to.w)) - x0, static_cast<int>(std::lround(to.y + to.h)) - y0};
    if (target.w <= 0 || target.h <= 0) return;
    SDL_Texture* piece = nullptr;
    if (sprite != nullptr) {
        const SDL_Rect source{static_cast<int>(from.x), static_cast<int>(from.y), std::max(1, static_cast<int>(std::lround(from.w))),
                              std::max(1, static_cast<int>(std::lround(from.h)))};
        piece = textures_.piece(assetRoot_, sprite->texture->path, source, target.w, target.h, colour);
    } else if (shown < 255) {
        piece = textures_.block(target.w, target.h, colour);
    }
    if (piece != nullptr) {
        SDL_RenderCopy(&renderer_, piece, nullptr, &target);
        return;
    }
    // An opaque block, or a piece too large to keep: drawn directly.
    SDL_SetRenderDrawBlendMode(&renderer_, shown < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer_, colour.r, colour.g, colour.b, shown);
    SDL_RenderFillRect(&renderer_, &target);
}

std::optional<TextCache::Label> SceneRenderer::labelOf(const engine::Text& text, const engine::Rect& rect) {
    if (text.text().empty()) return std::nullopt;
    // The label's size in screen pixels follows the canvas scale and any scale on its way.
    const float scale = text.gameObject().transform().lossyScale().y;
    // A font size of 40 at scale 0.5625 is 22.5, which rounds to 23.
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize()) * scale));
    if (pixelSize <= 0) return std::nullopt;
    return TextCache::Label{.text = text.text(),
                            .pixelSize = pixelSize,
                            .color = text.color(),
                            .wrapWidth = std::max(1, static_cast<int>(std::ceil(rect.width))),
                            .alignment = text.alignment()};
}

std::optional<TextCache::Size> SceneRenderer::measure(const engine::Text& text) {
    const engine::RectTransform* rt = text.gameObject().rectTransform();
    if (rt == nullptr) return std::nullopt;
    const auto label = labelOf(text, rt->worldRect());
    // drawText() builds its label the same way, so the measured size is that of the drawn block.
    return label ? texts_.measure(*label) : std::nullopt;
}

void SceneRenderer::drawText(const engine::Text& text, float alpha, const engine::Rect& rect) {
    const engine::Color c = text.color();
    const float a = c.a * alpha;
    if (a <= 0.f) return;
    const auto label = labelOf(text, rect);
    if (!label) return;
    const auto block = texts_.get(*label);
    if (!block) return;
    const SDL_FRect box = toTarget(rect);
    // Centred vertically; a block of 60 in a box of 40 starts 10 above it. The x here is the
    // left-aligned case, replaced below for the others.
    SDL_FRect to{box.x, box.y + (box.h - static_cast<float>(block->height)) / 2.f, static_cast<float>(block->width),
                 static_cast<float>(block->height)};
    if (text.alignment() == engine::Text::Alignment::Center) to.x = box.x + (box.w - to.w) / 2.f;
    if (text.alignment() == engine::Text::Alignment::Right) to.x = box.x + box.w - to.w;
    // Whole pixels keep the glyphs sharp.
    to.x = std::round(to.x);
    to.y = std::round(to.y);
    // The cached block is made opaque and may serve several labels, so its alpha is set before
    // each copy; a fade needs no new texture.
    SDL_SetTextureAlphaMod(block->texture, channel(a));
    SDL_RenderCopyF(&renderer_, block->texture, nullptr, &to);
}

}  // namespace render
