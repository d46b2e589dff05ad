#include "render/TextureCache.h"

#include <SDL_image.h>

#include "engine/Assets.h"
#include "log/Log.h"

namespace render {
namespace {

constexpr int kKeepFrames = 300;  // frames a piece stays without being drawn
constexpr int kLargest = 4096;    // pieces larger than this are not made

std::uint32_t packed(SDL_Color c) {
    return (static_cast<std::uint32_t>(c.r) << 24) | (static_cast<std::uint32_t>(c.g) << 16) |
           (static_cast<std::uint32_t>(c.b) << 8) | c.a;
}

}  // namespace

SDL_Surface* TextureCache::picture(const std::filesystem::path& root, const std::string& assetPath) {
    if (root != root_) {
        pieces_.clear();
        pictures_.clear();
        root_ = root;
    }
    if (auto it = pictures_.find(assetPath); it != pictures_.end()) return it->second.get();
    SurfacePtr converted;
    if (!engine::Assets::isSafePath(assetPath)) {
        logging::error("render: refused the picture path '" + assetPath + "'");
    } else {
        const std::string file = (root_ / assetPath).string();
        SurfacePtr loaded(IMG_Load(file.c_str()));
        if (loaded) converted.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!converted) {
            logging::warn("render: the picture " + file + " cannot be drawn (" + IMG_GetError() +
                          "); its images show their colour only");
        }
    }
    SDL_Surface* raw = converted.get();
    pictures_.emplace(assetPath, std::move(converted));
    return raw;
}

bool TextureCache::size(const std::filesystem::path& root, const std::string& assetPath, int& width, int& height) {
    SDL_Surface* source = picture(root, assetPath);
    if (source == nullptr) return false;
    width = source->w;
    height = source->h;
    return true;
}

SDL_Texture* TextureCache::piece(const std::filesystem::path& root, const std::string& assetPath, SDL_Rect from,
                                 int width, int height, SDL_Color tint) {
    SDL_Surface* source = picture(root, assetPath);
    if (source == nullptr || width <= 0 || height <= 0 || width > kLargest || height > kLargest) return nullptr;
    const Key key{assetPath, from.x, from.y, from.w, from.h, width, height, packed(tint)};
    auto it = pieces_.find(key);
    if (it == pieces_.end()) {
        TexturePtr texture;
        SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        if (scaled) {
            // A plain copy of the scaled, tinted pixels: the blending happens when the piece is drawn.
            SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
            SDL_SetSurfaceColorMod(source, tint.r, tint.g, tint.b);
            SDL_SetSurfaceAlphaMod(source, tint.a);
            if (SDL_BlitScaled(source, &from, scaled.get(), nullptr) == 0) {
                texture.reset(SDL_CreateTextureFromSurface(&renderer_, scaled.get()));
            }
        }
        if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        it = pieces_.emplace(key, Piece{std::move(texture), frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture.get();
}

SDL_Texture* TextureCache::block(int width, int height, SDL_Color colour) {
    if (width <= 0 || height <= 0 || width > kLargest || height > kLargest) return nullptr;
    const Key key{std::string(), 0, 0, 0, 0, width, height, packed(colour)};
    auto it = pieces_.find(key);
    if (it == pieces_.end()) {
        TexturePtr texture;
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        if (surface) {
            SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, colour.a));
            texture.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
        }
        if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        it = pieces_.emplace(key, Piece{std::move(texture), frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture.get();
}

void TextureCache::endFrame() {
    // A sweep a second is enough to bound the cache.
    if (++frame_ % 60 != 0) return;
    std::erase_if(pieces_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
}

}  // namespace render
