#pragma once
// The data source of a recycling list: how many items there are and how to fill a cell.

namespace CustomLayout {

class BaseLayoutCell;

class IScrollerDelegate {
public:
    virtual ~IScrollerDelegate() = default;
    // Number of items; asked for every cell bound, so it must be cheap.
    virtual int getDataCount() = 0;
    // Fills `cell` for item `index` (0 <= index < getDataCount()). A fill must set or reset
    // everything it shows: the cell was showing another item before.
    virtual void setCellContent(BaseLayoutCell& cell, int index) = 0;
};

}  // namespace CustomLayout
