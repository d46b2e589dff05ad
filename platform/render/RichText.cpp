/*
 * Walks the label once, cutting it into runs wherever a recognised tag changes the style. Text
 * between tags is not copied until such a tag or the end is reached, when append() stores it under
 * the style that held while it was read. Start tags push the previous style on a stack and end
 * tags pop it, so nesting restores what was there before. Colour tags are resolved by
 * namedColor().
 */
#include "render/RichText.h"

#include <array>
#include <utility>

namespace render {
namespace {

struct Style {
    std::optional<engine::Color> color;
    bool bold = false;
    bool italic = false;
};

void append(std::vector<TextRun>& runs, std::string_view text, const Style& style) {
    if (text.empty()) return;
    // An empty bold pair inside plain text changes nothing that is seen, so the text after it
    // continues the same run.
    if (!runs.empty() && runs.back().color == style.color && runs.back().bold == style.bold &&
        runs.back().italic == style.italic) {
        runs.back().text += text;
        return;
    }
    runs.push_back({std::string(text), style.color, style.bold, style.italic});
}

}  // namespace

std::optional<engine::Color> namedColor(std::string_view name) {
    if (!name.empty() && name.front() == '#') return engine::Color::fromHex(name);
    // Quotes come off as a pair; a name with only one of them stays as it is and matches nothing.
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
    static constexpr std::array<std::pair<std::string_view, engine::Color>, 16> names{{
        {"black", {0.f, 0.f, 0.f, 1.f}},       {"white", {1.f, 1.f, 1.f, 1.f}},
        {"red", {1.f, 0.f, 0.f, 1.f}},         {"green", {0.f, 0.5f, 0.f, 1.f}},
        {"lime", {0.f, 1.f, 0.f, 1.f}},        {"blue", {0.f, 0.f, 1.f, 1.f}},
        {"yellow", {1.f, 0.92f, 0.016f, 1.f}}, {"cyan", {0.f, 1.f, 1.f, 1.f}},
        {"magenta", {1.f, 0.f, 1.f, 1.f}},     {"grey", {0.5f, 0.5f, 0.5f, 1.f}},
        {"gray", {0.5f, 0.5f, 0.5f, 1.f}},     {"orange", {1.f, 0.65f, 0.f, 1.f}},
        {"purple", {0.5f, 0.f, 0.5f, 1.f}},    {"brown", {0.65f, 0.16f, 0.16f, 1.f}},
        {"silver", {0.75f, 0.75f, 0.75f, 1.f}}, {"navy", {0.f, 0.f, 0.5f, 1.f}},
    }};
    for (const auto& [key, color] : names) {
        if (key == name) return color;
    }
    return std::nullopt;
}

std::vector<TextRun> parseRichText(std::string_view text) {
    std::vector<TextRun> runs;
    // Open tags, innermost last: what each one changed, so its end tag restores it.
    enum class Tag { Color, Bold, Italic };
    std::vector<std::pair<Tag, Style>> open;
    Style style;
    // Start of the text not yet stored; it moves only past recognised tags, so unknown ones stay
    // inside it.
    std::size_t plainFrom = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::size_t close = text.find('>', i);
        // No '>' is left, so no further tag can follow; the rest is stored after the loop.
        if (close == std::string_view::npos) break;
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        Style next = style;
        bool known = true;
        if (tag == "b") {
            next.bold = true;
            open.emplace_back(Tag::Bold, style);
        } else if (tag == "i") {
            next.italic = true;
            open.emplace_back(Tag::Italic, style);
        } else if (tag.starts_with("color=")) {
            if (auto c = namedColor(tag.substr(6))) {
                next.color = c;
                open.emplace_back(Tag::Color, style);
            } else {
                known = false;
            }
        } else if (tag == "/b" || tag == "/i" || tag == "/color") {
            const Tag kind = tag == "/b" ? Tag::Bold : (tag == "/i" ? Tag::Italic : Tag::Color);
            // Only the innermost open tag can be closed: with bold then italic open, a bold end
            // tag is shown as typed and both styles stay.
            if (!open.empty() && open.back().first == kind) {
                next = open.back().second;
                open.pop_back();
            } else {
                known = false;
            }
        } else {
            known = false;
        }
        if (!known) {
            i = close + 1;  // shown as typed, with the text around it
            continue;
        }
        // Must come before the style changes, since this text was read under the old one.
        append(runs, text.substr(plainFrom, i - plainFrom), style);
        style = next;
        i = close + 1;
        plainFrom = i;
    }
    append(runs, text.substr(plainFrom), style);
    return runs;
}

}  // namespace render
