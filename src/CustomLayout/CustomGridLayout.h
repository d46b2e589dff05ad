#pragma once
// A recycling list of grid rows: each cell is one row (a ColumnCell) holding `columnsCount`
// item slots. The grid's panel answers its delegate's count with getDataCount(itemCount).

#include "CustomLayout/BaseLayoutController.h"

namespace CustomLayout {

class CustomGridLayout : public BaseLayoutController {
public:
    // A column count below 1 is refused (logged) and counts as 1.
    explicit CustomGridLayout(LayoutSettings settings = {}, int columnsCount = 1);
    CustomGridLayout(const CustomGridLayout&) = default;

    int columnsCount() const { return columnsCount_; }
    // The number of rows for `dataCount` items: dataCount / columnsCount rounded up.
    int getDataCount(int dataCount) const;

private:
    int columnsCount_;
};

}  // namespace CustomLayout
