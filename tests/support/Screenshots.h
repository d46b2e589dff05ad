#pragma once
// Reads back the screenshots a run saved (tests that link the window layer).

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>

#include "render/Picture.h"

namespace screenshots {

// Expects a phone-sized PNG at `file` on which something is drawn: more than `colours` colours (a
// flat or empty screen has one or two). Needs a running render::Video.
inline void expectDrawn(const std::filesystem::path& file, std::size_t colours) {
    SCOPED_TRACE(file.filename().string());
    const auto picture = render::Picture::loadPng(file);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width(), 405);
    EXPECT_EQ(picture->height(), 720);
    std::set<std::uint32_t> seen;
    for (int y = 0; y < picture->height(); y += 5) {
        for (int x = 0; x < picture->width(); x += 5) {
            const render::Rgba c = picture->at(x, y);
            seen.insert((std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b);
        }
    }
    EXPECT_GT(seen.size(), colours);
}

}  // namespace screenshots
