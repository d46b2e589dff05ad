#pragma once
// A runtime drawn off-screen (SDL's dummy video driver, the software renderer), with helpers to build
// small UI trees, to read a frame's pixels at a widget and to compare a frame with a stored picture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "render/Display.h"
#include "render/Picture.h"

namespace rendertest {

// Every test that draws runs without a display and without a sound card.
inline void useDummyDrivers() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// The pixel under the centre of an object's rectangle (picture rows run downward, the engine's y upward).
inline render::Rgba pixelAt(const render::Picture& picture, const engine::GameObject& object,
                            engine::Vec2 fraction = {0.5f, 0.5f}) {
    const engine::Rect r = object.rectTransform()->worldRect();
    const float x = r.x + r.width * fraction.x;
    const float y = r.y + r.height * fraction.y;
    return picture.at(static_cast<int>(x), picture.height() - 1 - static_cast<int>(y));
}

inline bool near(render::Rgba a, render::Rgba b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string describe(render::Rgba c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " + std::to_string(c.a) + ")";
}

inline render::Rgba rgba(engine::Color c) {
    const auto ch = [](float v) { return static_cast<std::uint8_t>(v * 255.f + 0.5f); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// Compares `actual` with the stored picture `golden` (a path under the test sources): a pixel differs
// when a channel is off by more than `channelTolerance`; the pictures match when at most
// `differingShare` of the pixels differ. On a mismatch the actual frame and a diff picture (differing
// pixels red over a faded copy) are written beside the test run, and their paths returned in the
// failure. With STUMPWELL_UPDATE_GOLDENS=1 the stored picture is replaced instead.
inline ::testing::AssertionResult matchesGolden(const render::Picture& actual, const std::filesystem::path& golden,
                                                int channelTolerance = 48, double differingShare = 0.01) {
    if (const char* update = std::getenv("STUMPWELL_UPDATE_GOLDENS"); update != nullptr && std::string(update) == "1") {
        actual.savePng(golden);
        return ::testing::AssertionSuccess() << "updated " << golden;
    }
    const auto expected = render::Picture::loadPng(golden);
    if (!expected) return ::testing::AssertionFailure() << "no stored picture at " << golden;
    if (expected->width() != actual.width() || expected->height() != actual.height()) {
        return ::testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height() << ", stored "
                                             << expected->width() << "x" << expected->height();
    }
    render::Picture diff(actual.width(), actual.height());
    long differing = 0;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const render::Rgba a = actual.at(x, y);
            const render::Rgba e = expected->at(x, y);
            if (near(a, e, channelTolerance)) {
                diff.set(x, y, {static_cast<std::uint8_t>(a.r / 3), static_cast<std::uint8_t>(a.g / 3),
                                static_cast<std::uint8_t>(a.b / 3), 255});
            } else {
                ++differing;
                diff.set(x, y, {255, 0, 0, 255});
            }
        }
    }
    const double share = static_cast<double>(differing) / (static_cast<double>(actual.width()) * actual.height());
    if (share <= differingShare) return ::testing::AssertionSuccess();
    const std::string stem = golden.stem().string();
    const auto actualFile = std::filesystem::current_path() / (stem + "-actual.png");
    const auto diffFile = std::filesystem::current_path() / (stem + "-diff.png");
    actual.savePng(actualFile);
    diff.savePng(diffFile);
    return ::testing::AssertionFailure() << differing << " pixels differ from " << golden << " (" << share * 100.0
                                         << "%); see " << actualFile << " and " << diffFile;
}

// The folder of the stored pictures (an absolute path, so a test runs from any folder).
inline std::filesystem::path goldenFolder() { return STUMPWELL_GOLDEN_DIR; }

}  // namespace rendertest
