#pragma once
// The pictures of the assets folder, loaded on first use and kept by asset path, and the pieces drawn
// from them: each sprite region at the size and colour it is drawn, made once and then copied pixel for
// pixel, since the software renderer scales and tints far slower than it copies. Pieces not drawn for a
// while are freed, and the oldest go first when they hold more than a bound of memory (a colour tween
// makes a piece per step). A file that cannot be read is logged once and drawn as a plain colour block.

#include <SDL.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

#include "render/SdlHandles.h"

namespace render {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer& renderer) : renderer_(renderer) {}

    // The region `from` of the picture at `assetPath` under `root`, scaled to `width` x `height` and
    // multiplied by `tint`; nullptr when the picture cannot be read. A new root forgets the old one's.
    SDL_Texture* piece(const std::filesystem::path& root, const std::string& assetPath, SDL_Rect from, int width,
                       int height, SDL_Color tint);
    // A block of one colour (its alpha included), `width` x `height`.
    SDL_Texture* block(int width, int height, SDL_Color colour);
    // The picture's size; false when it cannot be read.
    bool size(const std::filesystem::path& root, const std::string& assetPath, int& width, int& height);
    // Ends a frame: pieces not drawn for a few seconds of frames are freed.
    void endFrame();
    std::size_t pictures() const { return pictures_.size(); }
    std::size_t pieces() const { return pieces_.size(); }

private:
    struct Piece {
        TexturePtr texture;
        int lastUsed = 0;
        std::size_t bytes = 0;
    };
    // Picture (empty for a block), region, size, colour.
    using Key = std::tuple<std::string, int, int, int, int, int, int, std::uint32_t>;

    SDL_Surface* picture(const std::filesystem::path& root, const std::string& assetPath);
    // Keeps a new piece, freeing the least recently drawn ones while the pieces hold more than the bound.
    SDL_Texture* keep(Key key, TexturePtr texture, int width, int height);
    // The piece of `key` when it is kept, marked as drawn this frame.
    std::optional<SDL_Texture*> kept(const Key& key);

    SDL_Renderer& renderer_;
    std::filesystem::path root_;
    std::unordered_map<std::string, SurfacePtr> pictures_;  // a null entry remembers a failure
    std::map<Key, Piece> pieces_;
    std::size_t bytes_ = 0;
    int frame_ = 0;
};

}  // namespace render
