// The grid: rows of a fixed number of item slots, the last row only partly filled.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "CustomLayout/ColumnCell.h"
#include "CustomLayout/CustomGridLayout.h"
#include "CustomLayout/RecyclingListBuilder.h"
#include "engine/Canvas.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "log/Log.h"

using namespace CustomLayout;

namespace {

// Feeds item counts through a grid whose list cells are whole rows and checks the labels that come
// out. The grid turns the item count into a row count, the list has its source fill each row, and
// the source maps row and slot back to an item, hiding slots that have none. The second test
// checks the same arithmetic without building a list.
class Slot : public RowCell {};

// The grid panel's side: rows for the layout, items into the slots of each row.
class Items : public IScrollerDelegate {
public:
    explicit Items(const CustomGridLayout& grid) : grid_(grid) {}
    int items = 0;
    // The list counts rows, so it is given the row count and not the number of items.
    int getDataCount() override { return grid_.getDataCount(items); }
    void setCellContent(BaseLayoutCell& cell, int row) override {
        auto& column = static_cast<ColumnCell&>(cell);
        for (int k = 0; k < static_cast<int>(column.rows.size()); ++k) {
            RowCell* slot = column.rows[static_cast<std::size_t>(k)].get();
            const auto item = ColumnCell::itemIndex(row, k, grid_.columnsCount(), items);
            // Set in both directions because rows are recycled: a slot hidden in the last row must
            // show again when its row is bound to a full one.
            slot->gameObject().setActive(item.has_value());
            if (item) slot->gameObject().getComponent<engine::Text>()->setText("item " + std::to_string(*item));
        }
    }

private:
    const CustomGridLayout& grid_;
};

TEST(CustomGridLayoutTest, SevenItemsInThreeColumnsMakeThreeRowsTheLastWithOneItem) {
    engine::Runtime runtime;
    engine::GameObject& canvas = engine::GameObject::create("Canvas");
    canvas.addComponent<engine::Canvas>();
    engine::GameObject& rowTemplate = canvas.addUiChild("RowTemplate");
    auto& column = rowTemplate.addComponent<ColumnCell>();
    for (int k = 0; k < 3; ++k) {
        engine::GameObject& slot = rowTemplate.addUiChild("Slot" + std::to_string(k));
        slot.addComponent<engine::Text>();
        // The source addresses slots by their place in this list, so the order of insertion is the
        // column order.
        column.rows.emplace_back(&slot.addComponent<Slot>());
    }
    rowTemplate.setActive(false);

    auto& grid = buildRecyclingList<CustomGridLayout>(canvas, "Grid", {660.f, 1000.f}, rowTemplate,
                                                      LayoutSettings{Direction::Vertical, false, 200.f, 20.f, {}, 0.f}, 3);
    Items items(grid);
    items.items = 7;
    grid.setListener(&items);
    grid.reload();

    EXPECT_EQ(grid.getDataCount(7), 3);
    ASSERT_GE(grid.cells().size(), 3u);
    // Nothing has been scrolled since the reload, so a cell's place in the chain is also its row
    // number.
    auto texts = [&](int row) {
        std::vector<std::string> out;
        auto& cell = static_cast<ColumnCell&>(*grid.cells()[static_cast<std::size_t>(row)]);
        for (auto& slot : cell.rows) {
            out.push_back(slot->gameObject().activeSelf() ? slot->gameObject().getComponent<engine::Text>()->text() : "-");
        }
        return out;
    };
    EXPECT_EQ(texts(0), (std::vector<std::string>{"item 0", "item 1", "item 2"}));
    // Row 2 starts at item 2 x 3 = 6, the last of the seven, so its other two slots are hidden.
    EXPECT_EQ(texts(2), (std::vector<std::string>{"item 6", "-", "-"}));
    // The copies' slots are their own, not the template's.
    EXPECT_TRUE(static_cast<ColumnCell&>(*grid.cells()[0]).rows[0]->gameObject().isChildOf(grid.cells()[0]->gameObject()));
    EXPECT_FALSE(grid.cells()[3]->gameObject().activeSelf());  // past the rows: a placeholder
}

TEST(CustomGridLayoutTest, RowCountRoundsUpAndAColumnCountBelowOneIsRefused) {
    engine::Runtime runtime;
    const CustomGridLayout three({}, 3);
    EXPECT_EQ(three.getDataCount(0), 0);
    EXPECT_EQ(three.getDataCount(6), 2);
    EXPECT_EQ(three.getDataCount(7), 3);
    logging::Capture capture;
    const CustomGridLayout none({}, 0);
    EXPECT_TRUE(capture.contains("column count"));
    // The refused count of 0 acts as one column, so four items take four rows.
    EXPECT_EQ(none.getDataCount(4), 4);
    EXPECT_EQ(ColumnCell::itemIndex(2, 0, 3, 7), std::optional<int>(6));
    // Slot 1 of row 2 would be item 2 x 3 + 1 = 7, one past the last index.
    EXPECT_EQ(ColumnCell::itemIndex(2, 1, 3, 7), std::nullopt);
}

}  // namespace
