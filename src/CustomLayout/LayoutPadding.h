#pragma once
// Margins inside a list's content, in reference pixels.

namespace CustomLayout {

struct LayoutPadding {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

}  // namespace CustomLayout
