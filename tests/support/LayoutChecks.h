#pragma once
// Widget-tree checks of a laid-out screen: whether two widgets' drawn rectangles overlap, whether one
// lies within another, and how light a colour reads (for text over a dark card).

#include <algorithm>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Rect.h"
#include "engine/RectTransform.h"

namespace testsupport {

inline engine::Rect worldRect(const engine::GameObject& object) { return object.rectTransform()->worldRect(); }

// True when the two rectangles share more than an edge.
inline bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return std::min(a.xMax(), b.xMax()) > std::max(a.xMin(), b.xMin()) + 0.5f &&
           std::min(a.yMax(), b.yMax()) > std::max(a.yMin(), b.yMin()) + 0.5f;
}
inline bool overlap(const engine::GameObject& a, const engine::GameObject& b) { return overlap(worldRect(a), worldRect(b)); }

inline bool within(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.xMin() >= outer.xMin() - 0.5f && inner.xMax() <= outer.xMax() + 0.5f &&
           inner.yMin() >= outer.yMin() - 0.5f && inner.yMax() <= outer.yMax() + 0.5f;
}
inline bool within(const engine::GameObject& inner, const engine::GameObject& outer) {
    return within(worldRect(inner), worldRect(outer));
}

// Relative luminance, 0 (black) to 1 (white).
inline float lightness(engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

}  // namespace testsupport
