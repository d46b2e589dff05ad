// The grid's sample feed: its data, the grid's row count for it, and reloads that append.

#include <gtest/gtest.h>

#include "CustomLayout/ColumnCell.h"
#include "CustomLayout/CustomGridLayout.h"
#include "CustomLayout/RecyclingListBuilder.h"
#include "CustomLayout/TestView.h"
#include "engine/Canvas.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "log/Log.h"

using namespace CustomLayout;

namespace {

// Builds a recycling grid from an inactive four-slot column template and checks what a TestView
// feeds into it. The fixture makes the canvas, template and grid, and addView() binds a view to
// that grid before waking it, because waking is what fills the data and loads the grid. The tests
// then compare the view's data, its row count and the first live cell. Later tests cover a reload,
// a view with no grid, and a view destroyed while bound.
class Slot : public RowCell {};

class TestViewTest : public ::testing::Test {
protected:
    TestViewTest() {
        canvas.addComponent<engine::Canvas>();
        auto& column = rowTemplate.addComponent<ColumnCell>();
        for (int k = 0; k < 4; ++k) {
            engine::GameObject& slot = rowTemplate.addUiChild("Slot" + std::to_string(k));
            slot.addComponent<engine::Text>().setText("template");
            column.rows.emplace_back(&slot.addComponent<Slot>());
        }
        rowTemplate.setActive(false);
        grid = &buildRecyclingList<CustomGridLayout>(canvas, "Grid", {660.f, 1000.f}, rowTemplate,
                                                     LayoutSettings{Direction::Vertical, false, 200.f, 20.f, {}, 0.f}, 4);
    }

    // Wakes a TestView bound to the grid (the view wakes as it is added to an active object).
    TestView& addView() {
        engine::GameObject& holder = engine::GameObject::create("TestViewHolder");
        // The holder must be inactive here, otherwise the view would wake inside addComponent,
        // before setGrid has run.
        holder.setActive(false);
        auto& view = holder.addComponent<TestView>();
        view.setGrid(grid);
        holder.setActive(true);
        return view;
    }

    // Members initialise in this order: the runtime before the objects made after it, and the
    // canvas before the template that becomes its child.
    engine::Runtime runtime;
    engine::GameObject& canvas = engine::GameObject::create("Canvas");
    engine::GameObject& rowTemplate = canvas.addUiChild("RowTemplate");
    CustomGridLayout* grid = nullptr;
};

TEST_F(TestViewTest, WakingFillsOneTo398AndLoadsTheGridWithRowsForThem) {
    TestView& view = addView();
    ASSERT_EQ(view.data().size(), 398u);
    EXPECT_EQ(view.data().front(), 1);
    EXPECT_EQ(view.data().back(), 398);
    // 398 / 4 is 99 with 2 left over, and the part-filled row counts, giving 100.
    EXPECT_EQ(view.getDataCount(), 100);  // 398 items in 4 columns
    ASSERT_FALSE(grid->cells().empty());
    EXPECT_EQ(grid->cells().front()->dataIndex, 0);
    // The filler sets nothing: the slots keep the template text.
    auto* text = grid->cells().front()->gameObject().getComponentInChildren<engine::Text>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "template");
}

TEST_F(TestViewTest, ReloadAppendsTheSameRunAgain) {
    TestView& view = addView();
    view.Reload();
    ASSERT_EQ(view.data().size(), 796u);
    // Index 398 is the first item after the first run, so a 1 here shows that the old data was
    // kept.
    EXPECT_EQ(view.data()[398], 1);
    EXPECT_EQ(view.data().back(), 398);
    // 796 / 4 is exactly 199, one less than twice 100, because the rows are counted over the whole
    // data and not per load.
    EXPECT_EQ(view.getDataCount(), 199);
    EXPECT_EQ(grid->cells().front()->dataIndex, 0);
}

TEST_F(TestViewTest, WithoutAGridItKeepsItsDataAndWarns) {
    logging::Capture capture;
    engine::GameObject& holder = engine::GameObject::create("Lonely");
    // The holder is active, so the view wakes inside this call and has no grid at that point.
    auto& view = holder.addComponent<TestView>();
    EXPECT_EQ(view.data().size(), 398u);
    EXPECT_EQ(view.getDataCount(), 0);
    view.Reload();
    EXPECT_EQ(view.data().size(), 796u);
    EXPECT_TRUE(capture.contains("no grid", logging::Level::Warning));
}

TEST_F(TestViewTest, DestroyingTheViewDetachesItFromTheGrid) {
    TestView& view = addView();
    view.gameObject().destroyImmediate();
    // Capturing starts after the destruction, so the message must come from the reload below.
    logging::Capture capture;
    grid->reload();  // would call the destroyed delegate if still attached
    EXPECT_TRUE(capture.contains("without a data source"));
}

}  // namespace
