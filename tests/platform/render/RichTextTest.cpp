// Rich-text tags split into styled runs, and the screen's place in a window of any shape.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/Letterbox.h"
#include "render/RichText.h"

namespace {

using render::TextRun;

const engine::Color kRed{1.f, 0.f, 0.f, 1.f};
const engine::Color kYellow{1.f, 0.92f, 0.016f, 1.f};

TEST(RichText, TagsStyleTheirRunsAndAreNotShown) {
    const struct {
        const char* text;
        std::vector<TextRun> runs;
    } cases[] = {
        {"plain", {{"plain", std::nullopt, false, false}}},
        {"level <color=yellow><b>3</b></color>/5",
         {{"level ", std::nullopt, false, false}, {"3", kYellow, true, false}, {"/5", std::nullopt, false, false}}},
        {"<color=#FF0000>a</color><i>b</i>", {{"a", kRed, false, false}, {"b", std::nullopt, false, true}}},
        // Nested tags restore the outer style when they close.
        {"<b>x<color=red>y</color>z</b>", {{"x", std::nullopt, true, false}, {"y", kRed, true, false}, {"z", std::nullopt, true, false}}},
        // Neighbouring runs of one style join.
        {"<b>a</b><b>b</b>", {{"ab", std::nullopt, true, false}}},
        // What is not a known tag is text: a bare '<', an unknown colour, a stray or crossed end tag.
        {"3 < 4", {{"3 < 4", std::nullopt, false, false}}},
        {"a<size=40>b", {{"a<size=40>b", std::nullopt, false, false}}},
        {"<color=nope>x</color>", {{"<color=nope>x</color>", std::nullopt, false, false}}},
        {"x</b>", {{"x</b>", std::nullopt, false, false}}},
        {"<b><i>x</b>", {{"x</b>", std::nullopt, true, true}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(render::parseRichText(c.text), c.runs);
    }
}

TEST(Letterbox, TheScreenKeepsItsAspectCentredInAnyWindow) {
    const struct {
        int width, height;
        render::PixelRect area;
    } cases[] = {
        {405, 720, {0, 0, 405, 720}},     // the phone shape fills the window
        {720, 1280, {0, 0, 720, 1280}},
        {1000, 720, {297, 0, 405, 720}},  // wide: bars left and right
        {405, 1000, {0, 140, 405, 720}},  // tall: bars above and below
        {0, 0, {0, 0, 1, 1}},             // a minimised window still gives a screen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(render::letterbox(c.width, c.height), c.area);
    }
}

}  // namespace
