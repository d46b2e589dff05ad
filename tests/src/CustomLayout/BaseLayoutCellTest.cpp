// Edges of a layout cell in its parent's space, for a pivot that is not the centre.

#include <gtest/gtest.h>

#include "CustomLayout/BaseLayoutCell.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace {

// Checks how a layout cell converts between its edges and its RectTransform's anchored position,
// with a pivot off the centre so that mixed-up sides change the numbers. The fixture places a cell
// 400 wide and 200 high; the tests then read its edges, move them, or inset the cell from its
// anchor lines.
class Cell : public CustomLayout::BaseLayoutCell {};

class BaseLayoutCellTest : public ::testing::Test {
protected:
    // The body runs after the member initialisers below, so parent and rect already refer to
    // created objects.
    BaseLayoutCellTest() {
        parent.rectTransform()->setSizeDelta({400.f, 1000.f});
        rect.setAnchors({0.f, 1.f}, {1.f, 1.f});
        rect.setPivot({0.25f, 0.75f});
        rect.setSizeDelta({0.f, 200.f});
        rect.setAnchoredPosition({10.f, -50.f});
    }
    engine::Runtime runtime;
    engine::GameObject& parent = engine::GameObject::createUi("Content");
    engine::GameObject& object = parent.addUiChild("Cell");
    Cell& cell = object.addComponent<Cell>();
    engine::RectTransform& rect = *object.rectTransform();
};

TEST_F(BaseLayoutCellTest, EdgesAreTheAnchoredPositionPlusTheEdgeOffsetFromThePivot) {
    // Width 400 stretched by the anchors, height 200; pivot at a quarter across, three quarters up.
    EXPECT_FLOAT_EQ(cell.left(), 10.f - 100.f);
    EXPECT_FLOAT_EQ(cell.right(), 10.f + 300.f);
    // Three quarters of the height lie below the pivot, so the top is 50 above it and the bottom
    // 150 below.
    EXPECT_FLOAT_EQ(cell.top(), -50.f + 50.f);
    EXPECT_FLOAT_EQ(cell.bottom(), -50.f - 150.f);
    EXPECT_FLOAT_EQ(cell.height(), 200.f);
    EXPECT_FLOAT_EQ(cell.width(), 0.f);  // the size value, not the stretched width
}

TEST_F(BaseLayoutCellTest, SettingAnEdgePutsItThereAndResetsTheOtherCoordinate) {
    cell.setTop(-220.f);
    EXPECT_FLOAT_EQ(cell.top(), -220.f);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 0.f);
    // Puts the pivot 150 above the edge, at -490, which brings the top to -440.
    cell.setBottom(-640.f);
    EXPECT_FLOAT_EQ(cell.bottom(), -640.f);
    EXPECT_FLOAT_EQ(cell.top(), -440.f);
    cell.setLeft(30.f);
    EXPECT_FLOAT_EQ(cell.left(), 30.f);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 0.f);
    cell.setRight(-5.f);
    EXPECT_FLOAT_EQ(cell.right(), -5.f);
}

TEST_F(BaseLayoutCellTest, OffsetsInsetTheCellFromItsAnchorLinesOnOneAxisOnly) {
    // setTop resets x to 0, so it has to come before the horizontal inset.
    cell.setTop(-300.f);
    cell.setOffsetHorizontal(10.f, 30.f);
    EXPECT_FLOAT_EQ(rect.offsetMin().x, 10.f);
    EXPECT_FLOAT_EQ(rect.offsetMax().x, -30.f);
    EXPECT_FLOAT_EQ(rect.size().x, 360.f);
    EXPECT_FLOAT_EQ(cell.top(), -300.f);  // y untouched

    rect.setAnchors({0.f, 0.f}, {0.f, 1.f});
    cell.setLeft(50.f);
    // The first argument insets the top and the second the bottom: 1000 - 5 - 15 = 980.
    cell.setOffsetVertical(5.f, 15.f);
    EXPECT_FLOAT_EQ(rect.offsetMin().y, 15.f);
    EXPECT_FLOAT_EQ(rect.offsetMax().y, -5.f);
    EXPECT_FLOAT_EQ(rect.size().y, 980.f);
    EXPECT_FLOAT_EQ(cell.left(), 50.f);  // x untouched
}

}  // namespace
