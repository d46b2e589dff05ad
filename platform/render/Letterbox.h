#pragma once
// Where the phone-shaped screen sits in a window of any shape: the largest rectangle of the
// reference aspect that fits, centred, with bars on the two other sides.

namespace render {

struct PixelRect {
    int x = 0;
    int y = 0;  // from the window's top edge
    int width = 0;
    int height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

// The fitted rectangle of a `windowWidth` x `windowHeight` window for an aspect of
// `aspectWidth` : `aspectHeight` (never smaller than 1 x 1).
PixelRect letterbox(int windowWidth, int windowHeight, int aspectWidth = 720, int aspectHeight = 1280);

}  // namespace render
