/*
 * Maps a grid slot to its item index and re-points a copied row's slot references.
 */
#include "CustomLayout/ColumnCell.h"

#include "engine/ReferenceMap.h"

namespace CustomLayout {

std::optional<int> ColumnCell::itemIndex(int row, int slot, int columnsCount, int itemCount) {
    if (row < 0 || slot < 0 || slot >= columnsCount) return std::nullopt;
    // Widened before multiplying so a large row cannot overflow int; row 2, slot 1 of 3 columns is
    // item 7.
    const long long index = static_cast<long long>(row) * columnsCount + slot;
    if (index >= itemCount) return std::nullopt;
    return static_cast<int>(index);
}

void ColumnCell::remapReferences(const engine::ReferenceMap& map) {
    for (auto& slot : rows) slot = map(slot);
}

}  // namespace CustomLayout
