/*
 * Turns image files into ready-made textures. A file is decoded once into a surface, then a region
 * of it is scaled and tinted into a texture; plain blocks skip the file and are filled directly.
 * Both kinds look for a kept texture before building and store the result after, sharing one map,
 * one byte count and one frame counter. Ages are counted in calls to endFrame(), so it belongs at
 * the end of each frame. The cache owns the textures it returns, and a later request may free one,
 * so draw it before asking for the next.
 */
#include "render/TextureCache.h"

#include <SDL_image.h>

#include "engine/Assets.h"
#include "log/Log.h"

namespace render {
namespace {

constexpr int kKeepFrames = 300;  // frames a piece stays without being drawn
constexpr int kLargest = 4096;    // pieces larger than this are not made
// 96 MiB. The largest allowed piece takes 4096 x 4096 x 4 bytes, or 64 MiB, so one fits alone but
// two do not.
constexpr std::size_t kMostBytes = std::size_t{96} << 20;  // the pieces' memory bound

// Red lands in the top byte and alpha in the lowest: {255, 128, 0, 255} gives 0xFF8000FF. The
// casts keep a red above 127 from shifting into the sign bit of an int.
std::uint32_t packed(SDL_Color c) {
    return (static_cast<std::uint32_t>(c.r) << 24) | (static_cast<std::uint32_t>(c.g) << 16) |
           (static_cast<std::uint32_t>(c.b) << 8) | c.a;
}

}  // namespace

SDL_Surface* TextureCache::picture(const std::filesystem::path& root, const std::string& assetPath) {
    // Neither map's key holds the root, so the same asset path under a new root would otherwise
    // find the old folder's picture.
    if (root != root_) {
        pieces_.clear();
        bytes_ = 0;
        pictures_.clear();
        root_ = root;
    }
    // A null entry is a hit too: a failed file is neither read nor logged again until the root
    // changes.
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

// An empty optional means the piece was never made; a null texture inside it means making it
// failed, and the caller does not try again.
std::optional<SDL_Texture*> TextureCache::kept(const Key& key) {
    auto it = pieces_.find(key);
    if (it == pieces_.end()) return std::nullopt;
    it->second.lastUsed = frame_;
    return it->second.texture.get();
}

SDL_Texture* TextureCache::keep(Key key, TexturePtr texture, int width, int height) {
    if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    const std::size_t bytes = texture ? static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 : 0;
    // Room is made before the new piece goes in, so it cannot be its own victim. Each round scans
    // the whole map for the smallest lastUsed.
    while (bytes_ + bytes > kMostBytes && !pieces_.empty()) {
        auto oldest = pieces_.begin();
        for (auto it = pieces_.begin(); it != pieces_.end(); ++it) {
            if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
        }
        bytes_ -= oldest->second.bytes;
        pieces_.erase(oldest);
    }
    bytes_ += bytes;
    SDL_Texture* raw = texture.get();
    // Both callers have just missed in kept(), so no entry is overwritten here and bytes_ stays
    // the sum of the entries.
    pieces_.insert_or_assign(std::move(key), Piece{std::move(texture), frame_, bytes});
    return raw;
}

SDL_Texture* TextureCache::piece(const std::filesystem::path& root, const std::string& assetPath, SDL_Rect from,
                                 int width, int height, SDL_Color tint) {
    SDL_Surface* source = picture(root, assetPath);
    if (source == nullptr || width <= 0 || height <= 0 || width > kLargest || height > kLargest) return nullptr;
    Key key{assetPath, from.x, from.y, from.w, from.h, width, height, packed(tint)};
    if (auto found = kept(key)) return *found;
    TexturePtr texture;
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (scaled) {
        // A plain copy of the scaled, tinted pixels: the blending happens when the piece is drawn.
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
        // These settings stay on the shared picture, so they are set anew for each piece, white
        // tints included.
        SDL_SetSurfaceColorMod(source, tint.r, tint.g, tint.b);
        SDL_SetSurfaceAlphaMod(source, tint.a);
        if (SDL_BlitScaled(source, &from, scaled.get(), nullptr) == 0) {
            texture.reset(SDL_CreateTextureFromSurface(&renderer_, scaled.get()));
        }
    }
    // A failed step leaves the texture null; it is kept all the same, at zero bytes.
    return keep(std::move(key), std::move(texture), width, height);
}

SDL_Texture* TextureCache::block(int width, int height, SDL_Color colour) {
    if (width <= 0 || height <= 0 || width > kLargest || height > kLargest) return nullptr;
    Key key{std::string(), 0, 0, 0, 0, width, height, packed(colour)};
    if (auto found = kept(key)) return *found;
    TexturePtr texture;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (surface) {
        SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, colour.a));
        texture.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
    }
    return keep(std::move(key), std::move(texture), width, height);
}

void TextureCache::endFrame() {
    // A sweep a second is enough to bound the cache.
    if (++frame_ % 60 != 0) return;
    for (auto it = pieces_.begin(); it != pieces_.end();) {
        // A piece last drawn at frame 10 survives the sweep at 300 (age 290) and goes at 360 (age
        // 350).
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            bytes_ -= it->second.bytes;
            it = pieces_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace render
