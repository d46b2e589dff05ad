#pragma once
// The size a label's text takes when the window draws it (DejaVu Sans, wrapped at the label's width
// as the window wraps), known without a window: the shared widget style picks caption sizes that fit
// with it, and layout checks read it.
//
//   const auto size = TextMeasure::block("Leaderboards", 30, 196.f);  // {width, height, lines}
//   const int font = TextMeasure::fittingSize("Leaderboards", 34, 20, {196.f, 80.f});

#include <string_view>

#include "engine/Vec2.h"

namespace com::tarnwickgames::common {

class TextMeasure {
public:
    struct Block {
        float width = 0.f;   // the widest line
        float height = 0.f;  // every line's height
        int lines = 0;
    };

    // The width of `text` on one line, rich-text tags left out.
    static float lineWidth(std::string_view text, int fontSize);
    // The block `text` makes wrapped at `wrapWidth` (a word wider than that keeps its own line).
    static Block block(std::string_view text, int fontSize, float wrapWidth);
    // Whether `text` at `fontSize` lies within `box`.
    static bool fits(std::string_view text, int fontSize, engine::Vec2 box);
    // The same on one line.
    static bool fitsOneLine(std::string_view text, int fontSize, engine::Vec2 box);
    // The largest size from `largest` down to `smallest` at which `text` fits `box`; `smallest` when none does.
    static int fittingSize(std::string_view text, int largest, int smallest, engine::Vec2 box);
    // The height of one line at `fontSize`.
    static float lineHeight(int fontSize);
};

}  // namespace com::tarnwickgames::common
