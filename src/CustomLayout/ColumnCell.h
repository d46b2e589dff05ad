#pragma once
// One grid row of a CustomGridLayout: a layout cell holding the item slots of the row.

#include <optional>
#include <vector>

#include "CustomLayout/BaseLayoutCell.h"
#include "CustomLayout/RowCell.h"
#include "engine/Ref.h"

namespace CustomLayout {

class ColumnCell : public BaseLayoutCell {
public:
    ColumnCell() = default;
    ColumnCell(const ColumnCell&) = default;

    // The row's item slots, left to right; a copied row points at its own slots.
    std::vector<engine::Ref<RowCell>> rows;

    // The item shown in slot `slot` of row `row`, or nothing past the end of the data.
    static std::optional<int> itemIndex(int row, int slot, int columnsCount, int itemCount);

protected:
    void remapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace CustomLayout
