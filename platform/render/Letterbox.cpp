/*
 * Scales the aspect by the smaller of the two window-to-aspect ratios, so neither side overflows,
 * and centres the result.
 */
#include "render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace render {

PixelRect letterbox(int windowWidth, int windowHeight, int aspectWidth, int aspectHeight) {
    const int w = std::max(windowWidth, 1);
    const int h = std::max(windowHeight, 1);
    if (aspectWidth <= 0 || aspectHeight <= 0) return {0, 0, w, h};
    // A 1000 x 720 window at 720:1280 gives 0.5625, hence 405 x 720 at x = 297.
    const double scale = std::min(static_cast<double>(w) / aspectWidth, static_cast<double>(h) / aspectHeight);
    const int fw = std::clamp(static_cast<int>(std::lround(aspectWidth * scale)), 1, w);
    const int fh = std::clamp(static_cast<int>(std::lround(aspectHeight * scale)), 1, h);
    return {(w - fw) / 2, (h - fh) / 2, fw, fh};
}

}  // namespace render
