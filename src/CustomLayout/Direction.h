#pragma once
// The scroll axis of a recycling list.

namespace CustomLayout {

enum class Direction { Vertical = 0, Horizontal = 1 };

}  // namespace CustomLayout
