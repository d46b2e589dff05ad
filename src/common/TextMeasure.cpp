/*
 * Estimates text size from a table of character widths. Tags are stripped first, the rest is cut
 * into words, runs of spaces and line breaks, and those are laid out line by line into a block.
 * The fitting checks compare that block with a box, and the size search repeats the check at
 * falling font sizes. Widths are summed as fractions of the font size and scaled at the end, so
 * one table serves every size.
 */
#include "common/TextMeasure.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace com::tarnwickgames::common {
namespace {

// Advances of DejaVu Sans for the printable ASCII characters, in hundredths of the font size.
constexpr std::array<unsigned char, 95> kAdvance{
    32, 40, 46, 84, 64, 95, 78, 27, 39, 39, 50, 84, 32, 36, 32, 34, 64, 64, 64, 64, 64, 64, 64, 64,
    64, 64, 34, 34, 84, 84, 84, 53, 100, 68, 69, 70, 77, 63, 58, 77, 75, 30, 30, 66, 56, 86, 75, 79,
    60, 79, 69, 63, 61, 73, 68, 99, 69, 61, 69, 39, 34, 39, 84, 50, 50, 61, 63, 55, 63, 62, 35, 63,
    63, 28, 28, 58, 28, 97, 63, 61, 63, 63, 41, 52, 39, 63, 59, 82, 59, 59, 52, 64, 34, 64, 84};
constexpr float kWideAdvance = 0.7f;  // a character beyond ASCII (one per UTF-8 lead byte)
constexpr float kLineHeight = 1.17f;
constexpr float kWidthMargin = 0.95f;

// Whether a tag the window reads starts at `at`; `end` is then one past its '>'.
bool isTag(std::string_view text, std::size_t at, std::size_t& end) {
    static constexpr std::array<std::string_view, 6> tags{"<b>", "</b>", "<i>", "</i>", "</color>", "<color="};
    for (std::string_view tag : tags) {
        if (text.substr(at, tag.size()) != tag) continue;
        if (tag.back() == '>') {
            end = at + tag.size();
            return true;
        }
        const std::size_t close = text.find('>', at);
        if (close == std::string_view::npos) return false;
        end = close + 1;
        return true;
    }
    return false;
}

// The text without its tags.
std::string plain(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::size_t end = 0;
        if (text[i] == '<' && isTag(text, i, end)) {
            // The loop's own increment then lands on the first character after the tag.
            i = end - 1;
            continue;
        }
        out += text[i];
    }
    return out;
}

// A two-byte character such as 0xC3 0xA9 adds 0.7 for the lead byte and 0 for the second, so it is
// counted once.
float advance(unsigned char c) {
    if (c >= 32 && c < 127) return static_cast<float>(kAdvance[c - 32]) / 100.f;
    if ((c & 0xC0) == 0x80) return 0.f;  // a continuation byte
    return kWideAdvance;
}

// "Play" gives 0.60 + 0.28 + 0.61 + 0.59 = 2.08, which is 104 wide at font size 50.
float em(std::string_view word) {
    float sum = 0.f;
    for (char c : word) sum += advance(static_cast<unsigned char>(c));
    return sum;
}

// The pieces are views into `text`, which must outlive them. "a  b" gives "a", a run of two spaces
// and "b", while each line break is a piece of its own.
std::vector<std::string_view> tokens(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            out.push_back(text.substr(i, 1));
            ++i;
            continue;
        }
        const bool space = text[i] == ' ';
        std::size_t j = i;
        while (j < text.size() && text[j] != '\n' && (text[j] == ' ') == space) ++j;
        out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

}  // namespace

float TextMeasure::lineHeight(int fontSize) { return kLineHeight * static_cast<float>(fontSize); }

float TextMeasure::lineWidth(std::string_view text, int fontSize) {
    return em(plain(text)) * static_cast<float>(fontSize);
}

TextMeasure::Block TextMeasure::block(std::string_view text, int fontSize, float wrapWidth) {
    const std::string shown = plain(text);
    if (shown.empty()) return {};
    const float size = static_cast<float>(fontSize);
    std::vector<float> lines(1, 0.f);
    bool lineHasWord = false;
    float pendingSpace = 0.f;  // spaces count only once a word follows them on the same line
    for (std::string_view token : tokens(shown)) {
        if (token == "\n") {
            lines.push_back(0.f);
            lineHasWord = false;
            pendingSpace = 0.f;
            continue;
        }
        const float width = em(token) * size;
        if (token.front() == ' ') {
            // Leading spaces count on the first line but are dropped after a line break.
            if (lineHasWord || lines.size() == 1) pendingSpace += width;
            continue;
        }
        // Only a line that already has a word can wrap, so an overlong word gets no empty line
        // before it. With a width of 196, words of 100 and a space of 10, the second word would
        // reach 210 and moves down. A wrap width of 0 or less turns wrapping off.
        if (lineHasWord && wrapWidth > 0.f && lines.back() + pendingSpace + width > wrapWidth) {
            lines.push_back(0.f);
            pendingSpace = 0.f;
        }
        lines.back() += pendingSpace + width;
        pendingSpace = 0.f;
        lineHasWord = true;
    }
    Block out;
    out.lines = static_cast<int>(lines.size());
    out.width = *std::max_element(lines.begin(), lines.end());
    out.height = lineHeight(fontSize) * static_cast<float>(out.lines);
    return out;
}

bool TextMeasure::fits(std::string_view text, int fontSize, engine::Vec2 box) {
    // The window rounds each glyph to whole pixels and kerns: a margin keeps an estimate on the safe side.
    const float width = box.x * kWidthMargin;
    const Block b = block(text, fontSize, width);
    // The width test still matters after wrapping, because a single word wider than the box is not
    // split.
    return b.width <= width && b.height <= box.y + 0.5f;
}

bool TextMeasure::fitsOneLine(std::string_view text, int fontSize, engine::Vec2 box) {
    return fits(text, fontSize, box) && block(text, fontSize, box.x * kWidthMargin).lines <= 1;
}

// Sizes are tried from the top, so the first that fits is the largest. The smallest is returned
// untested, also when `largest` is not above it.
int TextMeasure::fittingSize(std::string_view text, int largest, int smallest, engine::Vec2 box) {
    for (int size = largest; size > smallest; --size) {
        if (fits(text, size, box)) return size;
    }
    return smallest;
}

}  // namespace com::tarnwickgames::common
