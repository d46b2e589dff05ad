#pragma once
// The pictures of the assets folder as SDL textures, loaded on first use and kept by asset path.
// A file that cannot be read is logged once and drawn as a plain colour block from then on.

#include <filesystem>
#include <string>
#include <unordered_map>

#include "render/SdlHandles.h"

namespace render {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer& renderer) : renderer_(renderer) {}

    // The texture of the image at `assetPath` under `root`; nullptr when it cannot be read. A new
    // root forgets the textures of the old one.
    SDL_Texture* get(const std::filesystem::path& root, const std::string& assetPath);
    std::size_t size() const { return textures_.size(); }

private:
    SDL_Renderer& renderer_;
    std::filesystem::path root_;
    std::unordered_map<std::string, TexturePtr> textures_;  // a null entry remembers a failure
};

}  // namespace render
