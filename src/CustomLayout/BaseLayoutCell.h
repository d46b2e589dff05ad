#pragma once
// Base of the root behaviour of every recycling-list cell template. Its edges are measured in
// the parent's space from the cell's anchor reference point, so a list can place a cell by
// setting one edge.

#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/Vec2.h"

namespace CustomLayout {

class BaseLayoutCell : public engine::Behaviour {
public:
    // The data index the cell shows; -1 until bound. Outside 0..count-1 the cell is a hidden
    // placeholder.
    int dataIndex = -1;

    // The cell's layout rectangle (every cell object is a UI object).
    engine::RectTransform& rectTransform() const;

    // Size values along x and y; setting one keeps the other.
    float width() const;
    float height() const;
    void setWidth(float value);
    void setHeight(float value);

    // Edges: anchored position plus the edge's offset from the pivot. Setting an edge moves
    // the cell so the edge lies there and resets the other coordinate to 0.
    float left() const;
    float right() const;
    float top() const;
    float bottom() const;
    void setLeft(float value);
    void setRight(float value);
    void setTop(float value);
    void setBottom(float value);

    void setAnchors(engine::Vec2 min, engine::Vec2 max);
    // Bottom edge `bottom` above the lower anchor line, top edge `top` below the upper one; x kept.
    void setOffsetVertical(float top, float bottom);
    // Left edge `left` right of the left anchor line, right edge `right` left of the right one; y kept.
    void setOffsetHorizontal(float left, float right);

protected:
    BaseLayoutCell() = default;
    BaseLayoutCell(const BaseLayoutCell&) = default;
};

}  // namespace CustomLayout
