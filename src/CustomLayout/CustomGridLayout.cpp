/*
 * Turns an item count into the row count that the recycling list scrolls over.
 */
#include "CustomLayout/CustomGridLayout.h"

#include <string>

#include "log/Log.h"

namespace CustomLayout {

CustomGridLayout::CustomGridLayout(LayoutSettings settings, int columnsCount)
    : BaseLayoutController(settings), columnsCount_(columnsCount) {
    if (columnsCount_ < 1) {
        logging::error("grid layout: column count " + std::to_string(columnsCount) + " is below 1; using 1");
        columnsCount_ = 1;
    }
}

int CustomGridLayout::getDataCount(int dataCount) const {
    if (dataCount <= 0) return 0;
    // Adding columns minus one rounds up: with 3 columns, 7 items give 9 / 3 = 3 rows.
    return (dataCount + columnsCount_ - 1) / columnsCount_;
}

}  // namespace CustomLayout
