// Layout rectangle arithmetic over a table of anchor and pivot cases, and the canvas scale.

#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"

using namespace engine;

namespace {

// One layout and its two expected rectangles, with y pointing up. For the top-left corner case,
// the anchor is at (-200, 100) in the parent; adding (10, -10) puts the pivot at (-190, 90). The
// local rectangle starts 50 below the pivot, so the world one starts at (-190, 40).
struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect local;  // rect() relative to the pivot
    Rect world;  // in a 400 x 200 parent centred on the origin
};

class RectTransformTable : public ::testing::TestWithParam<Case> {};

TEST_P(RectTransformTable, GivesTheRectangleInParentAndWorldSpace) {
    Runtime runtime;
    const Case& c = GetParam();
    GameObject& parent = GameObject::createUi("Parent");
    parent.rectTransform()->setSizeDelta({400.f, 200.f});
    RectTransform& rect = *parent.addUiChild("Child").rectTransform();
    rect.setAnchors(c.anchorMin, c.anchorMax);
    rect.setPivot(c.pivot);
    rect.setAnchoredPosition(c.anchoredPosition);
    rect.setSizeDelta(c.sizeDelta);
    EXPECT_EQ(rect.rect(), c.local);
    EXPECT_EQ(rect.worldRect(), c.world);

    // Moving the parent moves the child; scaling it scales the child about the parent's pivot.
    parent.transform().setPosition({100.f, 50.f, 0.f});
    parent.transform().setLocalScale({2.f, 2.f, 1.f});
    const Rect moved = rect.worldRect();
    // The parent's pivot was at the origin, so each world coordinate is doubled and then shifted.
    // In the centred case x becomes 100 + 2 * -50 = 0.
    EXPECT_FLOAT_EQ(moved.x, 100.f + 2.f * c.world.x);
    EXPECT_FLOAT_EQ(moved.y, 50.f + 2.f * c.world.y);
    EXPECT_FLOAT_EQ(moved.width, 2.f * c.world.width);
    EXPECT_FLOAT_EQ(moved.height, 2.f * c.world.height);
}

// The size is the anchor span times the parent's size plus sizeDelta. Stretched with insets gives
// 400 - 20 = 380 by 200 - 10 = 190; where both anchors coincide the span is zero and sizeDelta is
// the size itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectTransformTable,
    ::testing::Values(
        Case{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {100.f, 50.f}, {-50.f, -25.f, 100.f, 50.f},
             {-50.f, -25.f, 100.f, 50.f}},
        Case{"stretched with insets", {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {-20.f, -10.f},
             {-190.f, -95.f, 380.f, 190.f}, {-190.f, -95.f, 380.f, 190.f}},
        Case{"top-left corner", {0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {10.f, -10.f}, {100.f, 50.f},
             {0.f, -50.f, 100.f, 50.f}, {-190.f, 40.f, 100.f, 50.f}},
        Case{"top stretch, top-left pivot", {0.f, 1.f}, {1.f, 1.f}, {0.f, 1.f}, {0.f, 0.f}, {0.f, 200.f},
             {0.f, -200.f, 400.f, 200.f}, {-200.f, -100.f, 400.f, 200.f}},
        Case{"bottom-right corner", {1.f, 0.f}, {1.f, 0.f}, {1.f, 0.f}, {-5.f, 5.f}, {50.f, 50.f},
             {-50.f, 0.f, 50.f, 50.f}, {145.f, -95.f, 50.f, 50.f}},
        Case{"off-centre pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {0.f, 0.f}, {100.f, 100.f},
             {-25.f, -75.f, 100.f, 100.f}, {-25.f, -75.f, 100.f, 100.f}},
        Case{"left half, moved", {0.f, 0.f}, {0.5f, 1.f}, {0.5f, 0.5f}, {20.f, 0.f}, {0.f, 0.f},
             {-100.f, -100.f, 200.f, 200.f}, {-180.f, -100.f, 200.f, 200.f}}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n) {
            // Test names may hold only letters, digits and underscores, so "top-left corner"
            // becomes "top_left_corner". The cast is needed because isalnum is undefined for
            // negative char values.
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return n;
    });

class RectTransformTest : public ::testing::Test {
protected:
    // Must stay the first member: the initialisers below create objects that need a live runtime,
    // and members are destroyed in reverse order, so it goes last.
    Runtime runtime;
    GameObject& parent = GameObject::createUi("Parent");
    RectTransform& rect = *parent.addUiChild("Child").rectTransform();
    void SetUp() override { parent.rectTransform()->setSizeDelta({400.f, 200.f}); }
};

TEST_F(RectTransformTest, OffsetsMoveOneCornerOnly) {
    rect.setAnchors({0.f, 0.f}, {1.f, 1.f});
    rect.setSizeDelta({0.f, 0.f});
    // Each offset is measured from its own anchor corner, so setting one must leave the other
    // alone. The lower-left corner moves to (-190, -80) and the upper-right to (170, 60), which
    // gives 360 by 140.
    rect.setOffsetMin({10.f, 20.f});
    rect.setOffsetMax({-30.f, -40.f});
    EXPECT_EQ(rect.offsetMin(), (Vec2{10.f, 20.f}));
    EXPECT_EQ(rect.offsetMax(), (Vec2{-30.f, -40.f}));
    EXPECT_EQ(rect.worldRect(), (Rect{-190.f, -80.f, 360.f, 140.f}));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAbsorbsTheAnchorSpan) {
    rect.setAnchors({0.f, 0.f}, {1.f, 0.f});
    // Across, the anchors already span 400, so sizeDelta has to be 100 - 400 = -300. Upwards they
    // coincide and 30 is stored as it is.
    rect.setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100.f);
    rect.setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 30.f);
    EXPECT_EQ(rect.sizeDelta(), (Vec2{-300.f, 30.f}));
    EXPECT_EQ(rect.size(), (Vec2{100.f, 30.f}));
}

TEST_F(RectTransformTest, WorldPositionAndAnchoredPositionAgree) {
    rect.setAnchors({0.f, 1.f}, {0.f, 1.f});
    // The top-left anchor lies at (-200, 100), so a pivot at the origin is (200, -100) away from
    // it. Setting that distance to zero then puts the pivot on the anchor.
    rect.transform().setPosition({0.f, 0.f, 0.f});
    EXPECT_EQ(rect.anchoredPosition(), (Vec2{200.f, -100.f}));
    rect.setAnchoredPosition({0.f, 0.f});
    EXPECT_EQ(rect.transform().position(), (Vec3{-200.f, 100.f, 0.f}));
}

TEST(CanvasTest, ARootCanvasCoversTheScreenInPixels) {
    Runtime runtime;
    runtime.screen().setSize(1080, 1920);
    GameObject& root = GameObject::create("Canvas");
    auto& canvas = root.addComponent<Canvas>();
    // 1080 / 720 and 1920 / 1280 both give 1.5. The world rectangle is in pixels, while size()
    // stays in unscaled units of 720 by 1280.
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.5f);
    EXPECT_EQ(root.rectTransform()->worldRect(), (Rect{0.f, 0.f, 1080.f, 1920.f}));
    EXPECT_EQ(root.rectTransform()->size(), (Vec2{720.f, 1280.f}));
    RectTransform& button = *root.addUiChild("Button").rectTransform();
    button.setSizeDelta({200.f, 80.f});
    // The button is centred on (540, 960) and scaled to 300 by 120 pixels, so it starts at 540 -
    // 150 = 390 and 960 - 60 = 900.
    EXPECT_EQ(button.worldRect(), (Rect{390.f, 900.f, 300.f, 120.f}));

    // Nothing is set on the canvas or button again: both must follow the new screen size by
    // themselves.
    runtime.screen().setSize(720, 1280);
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.f);
    EXPECT_EQ(button.worldRect(), (Rect{260.f, 600.f, 200.f, 80.f}));
}

}  // namespace
