/*
 * Turns labels into textures and keeps them. A label is split into styled runs, the runs into
 * words and spaces, and lay() packs these into lines no wider than the wrap width where words
 * allow; measure() stops there, while get() has make() draw the lines onto one surface and upload
 * it. Fonts are opened on demand and owned by the cache, and layouts hold bare pointers to them,
 * so a layout must be used up before endFrame(), which may close them. endFrame() is also the
 * clock by which unused textures expire.
 */
#include "render/TextCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "log/Log.h"
#include "render/RichText.h"

namespace render {
namespace {

constexpr int kKeepFrames = 300;  // frames a text stays cached without being drawn
constexpr std::size_t kMostFonts = 48;  // a label scaled by a tween asks for a size per step

std::uint8_t channel(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

int widthOf(TTF_Font* font, const std::string& text) {
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Words, runs of spaces and line breaks, in order.
std::vector<std::string> tokens(std::string_view text) {
    // Cuts fall only at spaces and line breaks, so a UTF-8 character is never split; two breaks in
    // a row give two tokens, which keeps blank lines.
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            out.emplace_back("\n");
            ++i;
            continue;
        }
        const bool space = text[i] == ' ';
        std::size_t j = i;
        while (j < text.size() && text[j] != '\n' && (text[j] == ' ') == space) ++j;
        out.emplace_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

}  // namespace

FontFiles FontFiles::standard() {
    std::filesystem::path folder = "/usr/share/fonts/truetype/dejavu";
    if (const char* own = std::getenv("STUMPWELL_FONTS"); own != nullptr && *own != '\0') folder = own;
    return {folder / "DejaVuSans.ttf", folder / "DejaVuSans-Bold.ttf"};
}

TTF_Font* TextCache::font(int pixelSize, bool bold, bool italic) {
    const auto key = std::make_tuple(pixelSize, bold, italic);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    FontPtr made(TTF_OpenFont((bold ? files_.bold : files_.regular).c_str(), pixelSize));
    int style = italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL;
    if (!made && bold) {
        // Without the bold face the regular one is emboldened.
        made.reset(TTF_OpenFont(files_.regular.c_str(), pixelSize));
        style |= TTF_STYLE_BOLD;
    }
    if (made) {
        TTF_SetFontStyle(made.get(), style);
    } else if (!fontFailureLogged_) {
        fontFailureLogged_ = true;
        logging::error("render: the font " + files_.regular.string() + " cannot be opened (" + TTF_GetError() +
                       "); labels are not drawn");
    }
    TTF_Font* raw = made.get();
    // A failed font is stored as null too, so it is not opened again for every label until the
    // fonts are cleared.
    fonts_.emplace(key, std::move(made));
    return raw;
}

void TextCache::dropTrailingSpaces(Line& line) {
    while (!line.pieces.empty()) {
        Piece& last = line.pieces.back();
        const std::size_t end = last.text.find_last_not_of(' ');
        if (end == std::string::npos) {
            line.width -= last.width;
            line.pieces.pop_back();
            continue;
        }
        if (end + 1 < last.text.size()) {
            last.text.erase(end + 1);
            const int kept = widthOf(last.font, last.text);
            // Takes off just what the spaces added, keeping the line's width equal to the sum of
            // its pieces.
            line.width -= last.width - kept;
            last.width = kept;
        }
        return;
    }
}

std::optional<TextCache::Layout> TextCache::lay(const Label& label) {
    Layout layout;
    const SDL_Color base{channel(label.color.r), channel(label.color.g), channel(label.color.b), 255};
    std::vector<Line>& lines = layout.lines;
    // One line exists from the start, so lines.back() is valid for the first word.
    lines.resize(1);
    TTF_Font* regular = font(label.pixelSize, false, false);
    if (regular == nullptr) return std::nullopt;
    for (const TextRun& run : parseRichText(label.text)) {
        TTF_Font* f = font(label.pixelSize, run.bold, run.italic);
        if (f == nullptr) continue;
        const SDL_Color color =
            run.color ? SDL_Color{channel(run.color->r), channel(run.color->g), channel(run.color->b), 255} : base;
        for (std::string& token : tokens(run.text)) {
            if (token == "\n") {
                lines.emplace_back();
                continue;
            }
            const bool space = token.front() == ' ';
            Line& line = lines.back();
            // Spaces after a typed line break go too; only the first line keeps its indent.
            if (space && line.pieces.empty() && lines.size() > 1) continue;  // a wrapped line starts at its word
            const int width = widthOf(f, token);
            // With a wrap of 100, a line at 60 and a word of 45 make 105, so the word starts a new
            // line. A word too wide by itself stays whole on an otherwise empty line, and spaces
            // never cause a break.
            if (!space && label.wrapWidth > 0 && !line.pieces.empty() && line.width + width > label.wrapWidth) {
                // The spaces before the break go: unseen, they would still widen the line past the wrap.
                dropTrailingSpaces(line);
                lines.emplace_back();
            }
            // Fetched anew because adding a line may move the vector's elements, leaving the
            // earlier reference dangling.
            Line& target = lines.back();
            // Neighbours of one font and colour join into one piece, drawn in a single call; alpha
            // is not compared, as it is 255 throughout.
            if (!target.pieces.empty() && target.pieces.back().font == f &&
                target.pieces.back().color.r == color.r && target.pieces.back().color.g == color.g &&
                target.pieces.back().color.b == color.b) {
                target.pieces.back().text += token;
                target.pieces.back().width += width;
            } else {
                target.pieces.push_back({std::move(token), f, color, width});
            }
            target.width += width;
        }
    }
    for (const Line& line : lines) layout.width = std::max(layout.width, line.width);
    // The regular face sets the spacing for every line, so bold or italic words do not shift it:
    // three lines at a skip of 28 make 84.
    layout.lineHeight = std::max(TTF_FontLineSkip(regular), 1);
    layout.height = layout.lineHeight * static_cast<int>(lines.size());
    return layout;
}

std::optional<TextCache::Size> TextCache::measure(const Label& label) {
    if (label.text.empty() || label.pixelSize <= 0) return std::nullopt;
    Label sized = label;
    // The same cap as in get(), so the measured size agrees with the drawn one.
    sized.pixelSize = std::min(label.pixelSize, kLargestSize);
    const auto layout = lay(sized);
    if (!layout || layout->width <= 0) return std::nullopt;
    return Size{layout->width, layout->height};
}

TextCache::Entry TextCache::make(const Label& label) {
    Entry entry;
    const auto layout = lay(label);
    if (!layout) return entry;
    const std::vector<Line>& lines = layout->lines;
    const int widest = layout->width;
    const int height = layout->height;
    const int lineHeight = layout->lineHeight;
    if (widest <= 0) return entry;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, widest, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return entry;
    SDL_FillRect(surface.get(), nullptr, 0);
    int y = 0;
    for (const Line& line : lines) {
        int x = 0;
        // The block is as wide as its widest line; a line of 60 in a block of 100 starts at 20
        // when centred.
        if (label.alignment == engine::Text::Alignment::Center) x = (widest - line.width) / 2;
        if (label.alignment == engine::Text::Alignment::Right) x = widest - line.width;
        for (const Piece& piece : line.pieces) {
            if (piece.text.find_first_not_of(' ') != std::string::npos) {
                SurfacePtr drawn(TTF_RenderUTF8_Blended(piece.font, piece.text.c_str(), piece.color));
                if (drawn) {
                    // Pieces do not overlap: a plain copy keeps the glyphs' own coverage.
                    SDL_SetSurfaceBlendMode(drawn.get(), SDL_BLENDMODE_NONE);
                    SDL_Rect to{x, y, drawn->w, drawn->h};
                    SDL_BlitSurface(drawn.get(), nullptr, surface.get(), &to);
                }
            }
            x += piece.width;
        }
        y += lineHeight;
    }
    entry.texture.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
    if (!entry.texture) return entry;
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    entry.width = widest;
    entry.height = height;
    return entry;
}

std::optional<TextCache::Block> TextCache::get(const Label& label) {
    if (label.text.empty() || label.pixelSize <= 0) return std::nullopt;
    const int size = std::min(label.pixelSize, kLargestSize);
    // Everything in the label that changes the pixels is in the key; alpha is left out because the
    // caller applies it. The text comes last, so a '|' inside it cannot be mistaken for a
    // separator.
    std::string key = std::to_string(size) + '|' + std::to_string(label.wrapWidth) + '|' +
                      std::to_string(static_cast<int>(label.alignment)) + '|' + std::to_string(channel(label.color.r)) +
                      ',' + std::to_string(channel(label.color.g)) + ',' + std::to_string(channel(label.color.b)) + '|';
    key += label.text;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        Label sized = label;
        sized.pixelSize = size;
        // A failed result is stored as well, so it is not laid out again each frame.
        it = texts_.emplace(std::move(key), make(sized)).first;
    }
    it->second.lastUsed = frame_;
    if (!it->second.texture) return std::nullopt;
    // The cache keeps the texture; the pointer holds until endFrame() drops the entry.
    return Block{it->second.texture.get(), it->second.width, it->second.height};
}

void TextCache::endFrame() {
    // A sweep a second is enough to bound the cache.
    if (++frame_ % 60 != 0) return;
    // Checked at multiples of 60, so an unused text goes 301 to 360 frames after its last use.
    std::erase_if(texts_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
    // Drawn labels do not need their fonts any more: too many open ones are closed, and opened again when asked for.
    if (fonts_.size() > kMostFonts) fonts_.clear();
}

}  // namespace render
