#pragma once
// The rich-text tags a label may carry, split into runs: <color=NAME> or <color=#RRGGBB[AA]>,
// <b> and <i>, each closed by its own end tag. A tag that is not one of these, or an end tag
// that closes nothing, is shown as typed, so a stray '<' never hides text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace render {

struct TextRun {
    std::string text;
    std::optional<engine::Color> color;  // none: the label's own colour
    bool bold = false;
    bool italic = false;
    bool operator==(const TextRun&) const = default;
};

// The runs of `text` in order; neighbouring runs of one style are joined.
std::vector<TextRun> parseRichText(std::string_view text);

// A colour by the names labels use ("yellow", "red", ...) or "#RRGGBB[AA]".
std::optional<engine::Color> namedColor(std::string_view name);

}  // namespace render
