#pragma once
// Labels drawn with SDL_ttf: one font per pixel size and style, and one texture per label text,
// size, colour, wrap width and alignment, so an unchanged label costs one copy per frame. Rich-text
// tags pick each run's colour and weight. Texts not drawn for a while are forgotten, so a ticking
// clock does not grow the cache.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/Color.h"
#include "engine/Text.h"
#include "render/SdlHandles.h"

namespace render {

// The font files labels use: DejaVu Sans and its bold face.
struct FontFiles {
    std::filesystem::path regular;
    std::filesystem::path bold;
    // $STUMPWELL_FONTS (a folder holding DejaVuSans.ttf and DejaVuSans-Bold.ttf), else the system's
    // DejaVu folder.
    static FontFiles standard();
};

class TextCache {
public:
    TextCache(SDL_Renderer& renderer, FontFiles files) : renderer_(renderer), files_(std::move(files)) {}

    struct Label {
        std::string_view text;
        int pixelSize = 16;
        engine::Color color;  // the colour of runs without a colour tag (its alpha is applied when drawn)
        int wrapWidth = 0;    // lines break between words to stay this wide; 0: only at line breaks
        engine::Text::Alignment alignment = engine::Text::Alignment::Center;
    };
    struct Block {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    struct Size {
        int width = 0;
        int height = 0;
    };

    // The label's texture; nothing for a label with nothing to show or without its font.
    std::optional<Block> get(const Label& label);
    // The size get() gives the label's texture, without drawing it.
    std::optional<Size> measure(const Label& label);
    // Ends a frame: texts not asked for during the last few seconds of frames are freed.
    void endFrame();
    std::size_t size() const { return texts_.size(); }

private:
    static constexpr int kLargestSize = 512;  // pixels; a larger label is drawn at this size

    // One stretch of a line in one style.
    struct Piece {
        std::string text;
        TTF_Font* font = nullptr;
        SDL_Color color{};
        int width = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        int width = 0;
    };
    // Takes the spaces off a line's end (where it wraps).
    static void dropTrailingSpaces(Line& line);
    // The label broken into lines, as drawn and as measured.
    struct Layout {
        std::vector<Line> lines;
        int width = 0;
        int height = 0;
        int lineHeight = 1;
    };
    struct Entry {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        int lastUsed = 0;
    };
    TTF_Font* font(int pixelSize, bool bold, bool italic);
    std::optional<Layout> lay(const Label& label);
    Entry make(const Label& label);

    SDL_Renderer& renderer_;
    FontFiles files_;
    std::map<std::tuple<int, bool, bool>, FontPtr> fonts_;  // a null entry remembers a failure
    std::unordered_map<std::string, Entry> texts_;
    int frame_ = 0;
    bool fontFailureLogged_ = false;
};

}  // namespace render
