#include "render/TextureCache.h"

#include <SDL_image.h>

#include "engine/Assets.h"
#include "log/Log.h"

namespace render {

SDL_Texture* TextureCache::get(const std::filesystem::path& root, const std::string& assetPath) {
    if (root != root_) {
        textures_.clear();
        root_ = root;
    }
    if (auto it = textures_.find(assetPath); it != textures_.end()) return it->second.get();
    TexturePtr texture;
    if (!engine::Assets::isSafePath(assetPath)) {
        logging::error("render: refused the picture path '" + assetPath + "'");
    } else {
        const std::string file = (root_ / assetPath).string();
        SurfacePtr surface(IMG_Load(file.c_str()));
        if (surface) texture.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
        if (texture) {
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        } else {
            logging::warn("render: the picture " + file + " cannot be drawn (" + IMG_GetError() +
                          "); its images show their colour only");
        }
    }
    SDL_Texture* raw = texture.get();
    textures_.emplace(assetPath, std::move(texture));
    return raw;
}

}  // namespace render
