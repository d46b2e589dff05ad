#pragma once
// The per-list values a screen chooses when it builds a recycling list.

#include "CustomLayout/Direction.h"
#include "CustomLayout/LayoutPadding.h"

namespace CustomLayout {

struct LayoutSettings {
    Direction scrollDirection = Direction::Vertical;
    // false: item 0 at the top (vertical) or left (horizontal); true: at the bottom or right.
    bool scrollReverse = false;
    // Extent of every cell along the axis.
    float defaultCellSize = 200.f;
    // Gap between neighbouring cells.
    float spacing = 20.f;
    LayoutPadding contentPadding{};
    // Margin added on both sides of the viewport to form the window the cells must cover.
    float activePadding = 0.f;
};

}  // namespace CustomLayout
