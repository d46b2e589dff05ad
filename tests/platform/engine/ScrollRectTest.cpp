// The scroll view's normalized position and its value-changed reports.

#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/ScrollRect.h"

using namespace engine;

namespace {

// Checks a scroll view's normalized position, its change reports and its answer to pointer drags,
// using one fixed layout. The content is 1200 units taller than the viewport and pinned to its
// top, so the vertical position is 1 - y / 1200, where y is the content's anchored position. The
// tests queue input and then step the runtime, which is also when moved content is reported to the
// listener.
class ScrollRectTest : public ::testing::Test {
protected:
    ScrollRectTest() {
        canvas.addComponent<Canvas>();
        // A 600 x 600 viewport in the middle of the screen; content 600 x 1800 pinned to its top.
        list.rectTransform()->setSizeDelta({600.f, 600.f});
        list.addComponent<Image>();
        // Stretched across the viewport's width, so the x of 0 in the size delta means as wide as
        // the parent; with the top as anchor and pivot, y is the distance scrolled up from the
        // start.
        content.rectTransform()->setAnchors({0.f, 1.f}, {1.f, 1.f});
        content.rectTransform()->setPivot({0.f, 1.f});
        content.rectTransform()->setSizeDelta({0.f, 1800.f});
        content.rectTransform()->setAnchoredPosition({0.f, 0.f});
        scroll.setContent(content.rectTransform());
        scroll.setHorizontal(false);
        scroll.onValueChanged.addListener([this](Vec2 p) { reports.push_back(p); });
    }
    Runtime runtime;
    GameObject& canvas = GameObject::create("Canvas");
    GameObject& list = canvas.addUiChild("List");
    GameObject& content = list.addUiChild("Content");
    ScrollRect& scroll = list.addComponent<ScrollRect>();
    std::vector<Vec2> reports;
};

TEST_F(ScrollRectTest, NormalizedPositionRunsFromBottomLeftToTopRight) {
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.f);  // showing the top
    content.rectTransform()->setAnchoredPosition({0.f, 1200.f});
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.f);
    content.rectTransform()->setAnchoredPosition({0.f, 600.f});
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.5f);
    // The setter inverts the formula: (1 - 0.25) * 1200 = 900.
    scroll.setNormalizedPosition({0.f, 0.25f});
    EXPECT_FLOAT_EQ(content.rectTransform()->anchoredPosition().y, 900.f);
    // Content no longer than the viewport: 0 when its bottom is at the bottom, else 1.
    content.rectTransform()->setSizeDelta({0.f, 600.f});
    content.rectTransform()->setAnchoredPosition({0.f, 0.f});
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.f);
}

TEST_F(ScrollRectTest, ReportsOnlyInFramesWhereTheContentMoved) {
    runtime.step(0.016f);
    EXPECT_TRUE(reports.empty());
    // Moved directly, not through the scroll view: the change is found at the next step and
    // reported once, not again in the still frame after it.
    content.rectTransform()->setAnchoredPosition({0.f, 600.f});
    runtime.step(0.016f);
    runtime.step(0.016f);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FLOAT_EQ(reports[0].y, 0.5f);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentAlongItsAxisOnly) {
    scroll.setMovementType(ScrollRect::MovementType::Clamped);
    const Vec2 centre = list.rectTransform()->worldRect().center();
    // Five moves of (10, 60); the content follows the last four, 4 * 60 = 240, and 1 - 240 / 1200
    // = 0.8. The sideways part is dropped because horizontal scrolling is off.
    runtime.input().drag(centre, centre + Vec2{50.f, 300.f}, 5);
    runtime.step(0.016f);
    // The drag begins once past the threshold (the first step, 60 px), and follows from there.
    EXPECT_EQ(content.rectTransform()->anchoredPosition(), (Vec2{0.f, 240.f}));
    ASSERT_FALSE(reports.empty());
    EXPECT_FLOAT_EQ(reports.back().y, 0.8f);
    // Clamped: pulling past the top stops at the top.
    runtime.input().drag(centre, centre - Vec2{0.f, 500.f}, 5);
    // Without the clamp, the 400 px that count would take the content from 240 to -160.
    runtime.step(0.016f);
    EXPECT_EQ(content.rectTransform()->anchoredPosition(), (Vec2{0.f, 0.f}));
}

TEST_F(ScrollRectTest, AnElasticPullPastTheEndSpringsBack) {
    const Vec2 centre = list.rectTransform()->worldRect().center();
    runtime.input().pointerDown(centre.x, centre.y);
    // The short first move starts the drag, so the next 200 px would bring the content to -200 if
    // nothing resisted.
    runtime.input().pointerMove(centre.x, centre.y - 20.f);
    runtime.input().pointerMove(centre.x, centre.y - 220.f);
    runtime.step(0.016f);
    const float pulled = content.rectTransform()->anchoredPosition().y;
    EXPECT_LT(pulled, 0.f);
    EXPECT_GT(pulled, -200.f);  // resisted
    EXPECT_GT(scroll.verticalNormalizedPosition(), 1.f);
    runtime.input().pointerUp(centre.x, centre.y - 220.f);
    runtime.run(60, 0.016f);
    EXPECT_NEAR(content.rectTransform()->anchoredPosition().y, 0.f, 1e-3f);
}

}  // namespace
