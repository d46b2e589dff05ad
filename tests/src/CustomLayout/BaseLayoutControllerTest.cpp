// The recycling list: geometry in its four modes, filling, recycling, reloading from the pool,
// and the refusals of settings that would hang the frame loop.

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "CustomLayout/CustomHorizontalLayout.h"
#include "CustomLayout/CustomVerticalLayout.h"
#include "ListFixture.h"
#include "engine/Input.h"
#include "log/Log.h"

using namespace CustomLayout;
using testlist::ListFixture;
using testlist::Row;

namespace {

// Scrolls recycling lists in a hand-stepped runtime and checks which items the cells hold, where
// they lie and how many copies were made. Tests size the names, build a layout, call reload to
// bind the first cells, and move the content by scrollTo or a drag, after which a frame lets the
// list rebind. The chain is then compared as rows of index, head distance and visibility. With the
// settings returned here cells are 200 long and 20 apart, so item n has its head at 220 n; an
// index without an item gets a hidden placeholder.
LayoutSettings plain() { return LayoutSettings{Direction::Vertical, false, 200.f, 20.f, {}, 0.f}; }

class BaseLayoutControllerTest : public ListFixture {
protected:
    // Every shown cell shows its own item.
    void expectLabelsMatch() {
        for (const auto* c : list->cells()) {
            // A hidden cell stands for no item, so its label is not compared.
            if (!c->gameObject().activeSelf()) continue;
            EXPECT_EQ(c->gameObject().getComponentInChildren<engine::Text>(true)->text(), "item " + std::to_string(c->dataIndex));
        }
    }
};

TEST_F(BaseLayoutControllerTest, WorkedExampleFillsThreeCellsAndAFourthOnlyAt660) {
    names.resize(10);
    build<CustomVerticalLayout>({680.f, 600.f}, plain()).reload();

    EXPECT_EQ(rows(), (std::vector<Row>{{0, 0.f, true}, {1, 220.f, true}, {2, 440.f, true}}));
    EXPECT_FLOAT_EQ(content().size().y, 10 * 200.f + 9 * 20.f);
    // The window's tail is now at 659, one short of the next cell's head. Touching that head is
    // enough to need the cell, so 59 and 60 lie on either side of the limit.
    scrollTo(59.f);
    EXPECT_EQ(list->cells().size(), 3u);
    scrollTo(60.f);  // the window's tail reaches 660, the third cell's tail plus the spacing
    EXPECT_EQ(rows(), (std::vector<Row>{{0, 0.f, true}, {1, 220.f, true}, {2, 440.f, true}, {3, 660.f, true}}));
    expectLabelsMatch();
}

// direction, reverse, the world rectangle of item 0 and the head distance of item 1.
using ModeCase = std::tuple<Direction, bool, engine::Rect>;

class ModeTest : public BaseLayoutControllerTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeTest, ItemZeroSitsAtTheHeadInsideThePaddingAndTheChainGrowsTowardTheTail) {
    const auto [direction, reverse, expected] = GetParam();
    names.resize(10);
    // Four different paddings, in the order left, right, top, bottom, let the expected rectangles
    // reveal a swapped side.
    LayoutSettings s{direction, reverse, 200.f, 20.f, LayoutPadding{10, 30, 5, 15}, 0.f};
    if (direction == Direction::Vertical) build<CustomVerticalLayout>({600.f, 600.f}, s).reload();
    else build<CustomHorizontalLayout>({600.f, 600.f}, s).reload();

    // The list covers x 60..660, y 340..940 of the 720 x 1280 screen.
    ASSERT_EQ(list->cells().size(), 3u);
    const engine::Rect first = list->cells()[0]->rectTransform().worldRect();
    EXPECT_FLOAT_EQ(first.x, expected.x);
    EXPECT_FLOAT_EQ(first.y, expected.y);
    EXPECT_FLOAT_EQ(first.width, expected.width);
    EXPECT_FLOAT_EQ(first.height, expected.height);
    const float head = headOf(*list->cells()[0]);
    EXPECT_FLOAT_EQ(headOf(*list->cells()[1]), head + 220.f);
    EXPECT_FLOAT_EQ(headOf(*list->cells()[2]), head + 440.f);
    const float padding = direction == Direction::Vertical ? 5.f + 15.f : 10.f + 30.f;
    const auto size = content().size();
    // Ten cells and nine gaps make 2180; only the padding along the scroll axis is added.
    EXPECT_FLOAT_EQ(direction == Direction::Vertical ? size.y : size.x, 2180.f + padding);

    // Scrolling 320 toward the tail moves item 0 to the end as item 3 and adds item 4.
    scrollTo(320.f);
    std::vector<int> indexes;
    for (const auto* c : list->cells()) indexes.push_back(c->dataIndex);
    // The head padding is 5, 15, 10 or 30 depending on the mode. Item 0 therefore ends by 230,
    // before the window's head at 320, and item 4 starts by 910, before its tail at 920, so the
    // four modes share these indexes.
    ASSERT_EQ(indexes, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(headOf(*list->cells()[3]), head + 4 * 220.f);
    expectLabelsMatch();
}

// The rectangles follow from the list's edges. In the first case y is 940 - 5 - 200 = 735 and the
// width 600 - 10 - 30 = 560; reversed, item 0 rests on the bottom padding at 340 + 15 = 355. In
// the last case x is 660 - 30 - 200 = 430.
INSTANTIATE_TEST_SUITE_P(
    FourModes, ModeTest,
    ::testing::Values(ModeCase{Direction::Vertical, false, {70.f, 735.f, 560.f, 200.f}},
                      ModeCase{Direction::Vertical, true, {70.f, 355.f, 560.f, 200.f}},
                      ModeCase{Direction::Horizontal, false, {70.f, 355.f, 200.f, 580.f}},
                      ModeCase{Direction::Horizontal, true, {430.f, 355.f, 200.f, 580.f}}));

TEST_F(BaseLayoutControllerTest, AnEmptyListIsOneViewportLongAndHoldsHiddenPlaceholdersOfTheTemplatesExtent) {
    build<CustomVerticalLayout>({680.f, 600.f}, plain()).reload();
    EXPECT_FLOAT_EQ(content().size().y, 600.f);
    // Placeholders keep the template's extent (150), so four cover the window.
    EXPECT_EQ(rows(), (std::vector<Row>{{0, 0.f, false}, {1, 170.f, false}, {2, 340.f, false}, {3, 510.f, false}}));
    EXPECT_EQ(names.fills, 0);
}

TEST_F(BaseLayoutControllerTest, AShortListShowsItsItemsFromTheHeadAndScrollingShowsNothingNew) {
    names.resize(2);
    build<CustomVerticalLayout>({680.f, 600.f}, plain()).reload();
    // Two items need only 420, so the content is held at the viewport's 600. The placeholder spans
    // 440..590, and the next head at 610 is out of the window.
    EXPECT_EQ(rows(), (std::vector<Row>{{0, 0.f, true}, {1, 220.f, true}, {2, 440.f, false}}));
    EXPECT_FLOAT_EQ(content().size().y, 600.f);
    runtime.input().drag({360.f, 500.f}, {360.f, 900.f}, 4);
    // About a second of frames lets the view come to rest. The content is no longer than the
    // viewport, so the drag has nothing further to reveal.
    for (int i = 0; i < 60; ++i) runtime.step(0.016f);
    int shown = 0;
    for (const auto& r : rows()) shown += r.shown ? 1 : 0;
    EXPECT_EQ(shown, 2);
    expectLabelsMatch();
}

TEST_F(BaseLayoutControllerTest, ScrollingRecyclesInBothDirectionsWithoutNewCells) {
    names.resize(50);
    build<CustomVerticalLayout>({680.f, 600.f}, plain()).reload();
    scrollTo(300.f);
    EXPECT_EQ(rows(), (std::vector<Row>{{1, 220.f, true}, {2, 440.f, true}, {3, 660.f, true}, {4, 880.f, true}}));
    const std::size_t made = list->createdCount();
    EXPECT_EQ(made, 4u);

    // Each move of 137 is shorter than the 220 from cell to cell, so cells leave the window at
    // most one at a time.
    for (float at = 300.f; at <= 5000.f; at += 137.f) scrollTo(at);
    // The heads of cells touching a 600 window lie within a range of 800, which holds at most four
    // at a step of 220, so four copies are enough wherever the list stands.
    EXPECT_EQ(list->createdCount(), made);
    EXPECT_EQ(list->cells().front()->dataIndex, 22);  // window 4957..5557: item 22 spans 4840..5040
    expectLabelsMatch();

    // Back to the head: cells past the window move to the front again.
    for (float at = 5000.f; at >= 0.f; at -= 151.f) scrollTo(at);
    // The loop ends at 17, since the next step would be negative, so the head needs a move of its
    // own.
    scrollTo(0.f);
    EXPECT_EQ(list->createdCount(), made);
    auto r = rows();
    ASSERT_FALSE(r.empty());
    // Searched by index, because the checks allow hidden placeholders with negative indexes ahead
    // of item 0.
    const auto zero = std::find_if(r.begin(), r.end(), [](const Row& x) { return x.index == 0; });
    ASSERT_NE(zero, r.end());
    EXPECT_FLOAT_EQ(zero->head, 0.f);
    EXPECT_TRUE(zero->shown);
    for (const auto& x : r) EXPECT_EQ(x.shown, x.index >= 0) << x;
    expectLabelsMatch();
}

TEST_F(BaseLayoutControllerTest, ScrollingBackAndForthWhereACellTouchesTheWindowsTailMakesNoNewCells) {
    names.resize(50);
    build<CustomVerticalLayout>({680.f, 600.f}, plain()).reload();
    scrollTo(300.f);
    ASSERT_EQ(list->createdCount(), 4u);
    // At 280 the window's tail (880) touches the last cell's head: that cell is still needed.
    for (int round = 0; round < 20; ++round) {
        scrollTo(280.f);
        scrollTo(300.f);
    }
    EXPECT_EQ(list->createdCount(), 4u);
    EXPECT_EQ(list->cells().size(), 4u);
    expectLabelsMatch();
}

// Placeholders past the end keep the template's extent, which may differ from the cell size.
TEST_F(BaseLayoutControllerTest, PlaceholdersTallerThanTheCellSizeAreNotRecycledWhileInTheWindow) {
    cellTemplate.rectTransform()->setSizeDelta({300.f, 330.f});
    names.resize(4);
    LayoutSettings s = plain();
    s.activePadding = 150.f;  // the window reaches past the content's end: placeholders fill it
    build<CustomVerticalLayout>({680.f, 600.f}, s).reload();
    // Content 4 x 200 + 3 x 20 = 860; scroll to its end and wiggle there.
    scrollTo(260.f);
    const std::size_t made = list->createdCount();
    // Placeholder 4 has its head at 880, inside the window's tail at both offsets: 200 + 600 + 150
    // = 950 and 260 + 600 + 150 = 1010.
    for (int round = 0; round < 20; ++round) {
        scrollTo(200.f);
        scrollTo(260.f);
    }
    EXPECT_EQ(list->createdCount(), made);
    expectLabelsMatch();
}

TEST_F(BaseLayoutControllerTest, APlayerDragScrollsTheListAndRebindsCells) {
    names.resize(50);
    build<CustomVerticalLayout>({680.f, 600.f}, plain()).reload();
    runtime.input().drag({360.f, 400.f}, {360.f, 900.f}, 5);  // finger moves up: content scrolls on
    runtime.step(0.016f);
    EXPECT_GT(content().anchoredPosition().y, 300.f);
    // Past 300, item 0 with its tail at 200 has left the window, so the chain must begin with item
    // 1 or later.
    EXPECT_GE(list->cells().front()->dataIndex, 1);
    expectLabelsMatch();
}

TEST_F(BaseLayoutControllerTest, OverscrollBeforeTheHeadBindsHiddenPlaceholdersThatSettle) {
    names.resize(50);
    build<CustomVerticalLayout>({680.f, 600.f}, plain()).reload();
    content().setAnchoredPosition({0.f, -500.f});  // pulled past the head; the view springs back
    runtime.step(0.016f);
    EXPECT_LT(list->cells().front()->dataIndex, 0);
    EXPECT_FALSE(list->cells().front()->gameObject().activeSelf());
    // Almost two seconds of frames give the view time to spring back to the head.
    for (int i = 0; i < 120; ++i) runtime.step(0.016f);
    EXPECT_NEAR(content().anchoredPosition().y, 0.f, 0.01f);
    for (const auto& x : rows()) EXPECT_EQ(x.shown, x.index >= 0) << x;
    expectLabelsMatch();
}

TEST_F(BaseLayoutControllerTest, ReloadReturnsToTheHeadReusingPooledCellsWithoutNewCopies) {
    names.resize(50);
    build<CustomVerticalLayout>({680.f, 600.f}, plain()).reload();
    scrollTo(300.f);
    ASSERT_EQ(list->createdCount(), 4u);

    names.resize(3);  // the data shrank
    list->reload();
    // Three items end at 640, past the window's 600, so no fourth cell is needed and the spare one
    // waits in the pool.
    EXPECT_EQ(rows(), (std::vector<Row>{{0, 0.f, true}, {1, 220.f, true}, {2, 440.f, true}}));
    EXPECT_FLOAT_EQ(content().size().y, 640.f);
    EXPECT_FLOAT_EQ(content().anchoredPosition().y, 0.f);
    EXPECT_EQ(list->createdCount(), 4u);
    EXPECT_EQ(list->pooledCount(), 1u);

    names.resize(30);  // and grew
    list->reload();
    scrollTo(300.f);
    EXPECT_EQ(list->createdCount(), 4u);
    EXPECT_EQ(list->pooledCount(), 0u);
    // With the pool empty, each child of the content must be in the chain; a larger count would
    // mean a reload had left a cell behind.
    EXPECT_EQ(content().gameObject().childCount(), list->cells().size());
    expectLabelsMatch();
}

TEST_F(BaseLayoutControllerTest, ReloadsNeverPileUpHiddenCells) {
    names.resize(50);
    build<CustomVerticalLayout>({680.f, 600.f}, plain()).reload();
    for (int round = 0; round < 20; ++round) {
        scrollTo(300.f + static_cast<float>(round) * 50.f);
        // Each round reloads from a different offset, so cells are returned from different parts
        // of the list.
        list->reload();
        runtime.step(0.016f);
    }
    EXPECT_EQ(content().gameObject().childCount(), list->cells().size() + list->pooledCount());
    EXPECT_EQ(list->createdCount(), 4u);
}

// direction, reverse, padding, active padding, items
using WarmCase = std::tuple<Direction, bool, LayoutPadding, float, int>;

class WarmUpTest : public BaseLayoutControllerTest, public ::testing::WithParamInterface<WarmCase> {};

TEST_P(WarmUpTest, WarmingPoolsExactlyTheCellsTheFirstReloadBindsAndBindsNothingItself) {
    const auto [direction, reverse, padding, activePadding, items] = GetParam();
    cellTemplate.rectTransform()->setSizeDelta({200.f, 200.f});  // placeholders as tall as cells
    names.resize(items);
    LayoutSettings s{direction, reverse, 200.f, 20.f, padding, activePadding};
    if (direction == Direction::Vertical) build<CustomVerticalLayout>({600.f, 600.f}, s);
    else build<CustomHorizontalLayout>({600.f, 600.f}, s);

    // warmUp adds one cell per call and returns false once enough are pooled. The limit of 100
    // ends the test should that never happen.
    int warmed = 0;
    while (list->warmUp()) ASSERT_LT(++warmed, 100);
    EXPECT_GT(warmed, 0);
    EXPECT_EQ(list->pooledCount(), static_cast<std::size_t>(warmed));
    EXPECT_TRUE(list->cells().empty());
    EXPECT_EQ(names.fills, 0);
    for (std::size_t i = 0; i < content().gameObject().childCount(); ++i) {
        EXPECT_FALSE(content().gameObject().child(i).activeSelf()) << "a warmed cell stays hidden until bound";
    }

    list->reload();
    EXPECT_EQ(list->createdCount(), static_cast<std::size_t>(warmed)) << "the reload needed no copy of its own";
    EXPECT_EQ(list->pooledCount(), 0u) << "and left no warmed cell unused";
    EXPECT_FALSE(list->warmUp());
    // In the case with two items the third cell is a placeholder, which the warming had to count
    // as well.
    for (const auto& r : rows()) EXPECT_EQ(r.shown, r.index < items) << r;
    expectLabelsMatch();
}

// Active padding raises the number of cells. In the third case the tail is 600 + 150 = 750, with
// heads at 5, 225, 445 and 665, so four are needed; in the last one the tail of 660 just touches
// the fourth head.
INSTANTIATE_TEST_SUITE_P(
    Modes, WarmUpTest,
    ::testing::Values(WarmCase{Direction::Vertical, false, {}, 0.f, 10}, WarmCase{Direction::Vertical, false, {}, 0.f, 2},
                      WarmCase{Direction::Vertical, false, LayoutPadding{10, 30, 5, 15}, 150.f, 10},
                      WarmCase{Direction::Horizontal, false, LayoutPadding{10, 10, 10, 10}, 0.f, 10},
                      WarmCase{Direction::Vertical, true, LayoutPadding{10, 30, 5, 15}, 0.f, 10},
                      WarmCase{Direction::Horizontal, true, {}, 60.f, 10}));

// cell size, spacing, template extent along the axis, items
using StepCase = std::tuple<float, float, float, int>;

class BadStepTest : public BaseLayoutControllerTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(BadStepTest, ACellStepNotAbove0IsRefusedWithALoggedErrorInsteadOfHanging) {
    const auto [size, spacing, templateExtent, items] = GetParam();
    cellTemplate.rectTransform()->setSizeDelta({300.f, templateExtent});
    names.resize(items);
    // Declared before the list is built, so an error logged by either the build or the reload is
    // captured.
    logging::Capture capture;
    build<CustomVerticalLayout>({680.f, 600.f}, LayoutSettings{Direction::Vertical, false, size, spacing, {}, 0.f}).reload();
    EXPECT_TRUE(capture.contains("not above 0"));
    EXPECT_LE(list->cells().size(), 2u);
    scrollTo(100.f);  // scrolling does not hang either
}

// The steps are 0 + 0, 200 - 200 and, in the last case, -50 + 20 = -30. The third case has no
// items, so its chain consists of placeholders, and their extent of 0 gives a step of 0.
INSTANTIATE_TEST_SUITE_P(Steps, BadStepTest,
                         ::testing::Values(StepCase{0.f, 0.f, 150.f, 5}, StepCase{200.f, -200.f, 150.f, 5},
                                           StepCase{200.f, 0.f, 0.f, 0}, StepCase{-50.f, 20.f, 150.f, 5}));

TEST_F(BaseLayoutControllerTest, AReloadWithoutDataSourceOrTemplateIsLoggedAndBuildsNothing) {
    logging::Capture capture;
    auto& layout = build<CustomVerticalLayout>({680.f, 600.f}, plain());
    // build has already set the names as listener, so the source must be removed before the
    // reload.
    layout.setListener(nullptr);
    layout.reload();
    EXPECT_TRUE(capture.contains("without a data source"));
    EXPECT_TRUE(layout.cells().empty());

    engine::GameObject& bare = canvas.addUiChild("NoCell");
    layout.setCellObject(bare);
    // The source is restored so that the only thing lacking is a cell component on the template.
    layout.setListener(&names);
    layout.reload();
    EXPECT_TRUE(capture.contains("layout cell"));
    EXPECT_TRUE(layout.cells().empty());
}

}  // namespace
