// The UI drawn off-screen from a small fixed tree: what shows at each widget, the drawing order
// against the pointer's hit order, clipping, alphas, sprites, labels, and two stored pictures.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <optional>
#include <tuple>

#include "RenderFixture.h"
#include "TempFolder.h"
#include "engine/Assets.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/ScrollRect.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using render::Rgba;
using rendertest::pixelAt;

// Builds small UI trees in an engine runtime, draws them into an off-screen display and checks the
// captured pixels, often by finding a widget by name and sampling a point inside it. The fixture
// holds the runtime and the display; a test opens the display first, adds canvases and widgets,
// and then steps, draws and captures. A derived fixture sends SDL events through the same display
// and checks what the engine's widgets made of them. World rectangles count y upwards while
// pictures and window points count it downwards, so code that compares the two flips it.
const Color kBackdrop{0.2f, 0.2f, 0.6f, 1.f};
const Color kRed{1.f, 0.f, 0.f, 1.f};
const Color kMagenta{1.f, 0.f, 1.f, 1.f};
const Color kYellow{1.f, 1.f, 0.f, 1.f};
const Color kGreen{0.f, 1.f, 0.f, 1.f};
const Color kWhite{1.f, 1.f, 1.f, 1.f};

class SceneDraw : public ::testing::Test {
protected:
    // The constructor runs before any SetUp, so the dummy drivers are in place before open() is
    // called, also in the derived fixture that opens its display in SetUp.
    SceneDraw() { rendertest::useDummyDrivers(); }

    // Leaves the display in a member instead of returning it, since gtest's ASSERT macros work
    // only in functions that return void.
    void open(int width, int height) {
        std::string why;
        display = render::Display::openOffscreen(runtime, width, height, why);
        ASSERT_NE(display, nullptr) << why;
    }

    GameObject& canvas(const char* name, int order) {
        GameObject& c = GameObject::create(name);
        c.addComponent<engine::Canvas>().setSortingOrder(order);
        return c;
    }
    // `at` is the offset of the new widget's centre from its parent's centre, with y pointing up,
    // and `size` its full extent: {-200, 400} with 200 x 200 covers x from -300 to -100 and y from
    // 300 to 500. A caller that sets other anchors afterwards gives both values another meaning.
    static GameObject& block(GameObject& parent, const char* name, Vec2 at, Vec2 size, Color colour) {
        GameObject& o = parent.addUiChild(name);
        o.rectTransform()->setAnchoredPosition(at);
        o.rectTransform()->setSizeDelta(size);
        o.addComponent<engine::Image>().setColor(colour);
        return o;
    }
    // Returns the text component, not the object, because some tests go on to change or measure
    // the text; the object is reached through gameObject().
    static engine::Text& label(GameObject& parent, const char* name, std::string text, int size, Vec2 at, Vec2 box,
                               engine::Text::Alignment alignment = engine::Text::Alignment::Center) {
        GameObject& o = parent.addUiChild(name);
        o.rectTransform()->setAnchoredPosition(at);
        o.rectTransform()->setSizeDelta(box);
        auto& t = o.addComponent<engine::Text>();
        t.setText(std::move(text));
        t.setFontSize(size);
        t.setAlignment(alignment);
        return t;
    }

    // The fixed scene: a backdrop and, over it, one widget for each drawing rule.
    void buildScene() {
        // Made first, drawn last: a higher sorting order goes on top whatever the hierarchy says.
        GameObject& front = canvas("Front", 5);
        // Covers x from -200 to 0, while Red on the lower canvas covers -300 to -100, so they
        // overlap in Red's right half only.
        block(front, "Cover", {-100.f, 400.f}, {200.f, 200.f}, kMagenta);
        GameObject& off = canvas("Off", 9);
        block(off, "UnderDisabledCanvas", {200.f, -450.f}, {200.f, 150.f}, kWhite);
        // Its order of 9 is the highest here, so its white block would lie on top of everything if
        // a disabled canvas were drawn.
        off.getComponent<engine::Canvas>()->setEnabled(false);

        GameObject& back = canvas("Back", 0);
        GameObject& backdrop = block(back, "Backdrop", {}, {}, kBackdrop);
        // With anchors at opposite corners and a zero size delta the backdrop stretches over the
        // whole canvas, whatever the window's size.
        backdrop.rectTransform()->setAnchors({0.f, 0.f}, {1.f, 1.f});
        block(back, "Red", {-200.f, 400.f}, {200.f, 200.f}, kRed);  // the cover lies over its right half
        // Green appears in this scene only on widgets that must not show, so a green pixel points
        // straight at a broken rule.
        block(back, "Hidden", {200.f, 400.f}, {200.f, 200.f}, kGreen).setActive(false);
        block(back, "DisabledImage", {200.f, 150.f}, {200.f, 150.f}, kGreen).getComponent<engine::Image>()->setEnabled(false);

        GameObject& group = back.addUiChild("Group");
        group.addComponent<engine::CanvasGroup>().setAlpha(0.5f);
        block(group, "Faded", {-200.f, 150.f}, {200.f, 150.f}, kWhite);

        GameObject& filled = block(back, "Filled", {0.f, -100.f}, {600.f, 100.f}, kYellow);
        auto* fill = filled.getComponent<engine::Image>();
        fill->setType(engine::Image::Type::Filled);
        // The block runs from x -300 to 300, so a quarter of it ends at -150: a tenth of the way
        // in (-240) is filled, six tenths in (60) is not.
        fill->setFillAmount(0.25f);

        // A 400 x 200 viewport whose content runs 300 units above and below it.
        GameObject& view = block(back, "ScrollView", {0.f, -400.f}, {400.f, 200.f}, {0.f, 0.f, 0.f, 0.f});
        GameObject& content = block(view, "Content", {}, {400.f, 800.f}, kYellow);
        auto& scroll = view.addComponent<engine::ScrollRect>();
        // The view's own image is fully transparent, so yellow seen inside the viewport can only
        // come from the content.
        scroll.setContent(content.rectTransform());
        // Its centre is 250 above the middle of the content and the viewport reaches only 100 up,
        // so all of it, from 200 to 300, lies outside. Its red would show over the backdrop if
        // clipping failed.
        block(content, "AboveTheViewport", {0.f, 250.f}, {100.f, 100.f}, kRed);

        // No probe looks at the caption; it is checked through the stored picture of the scene.
        label(back, "Caption", "Stumpwell", 60, {0.f, -600.f}, {600.f, 80.f});
    }

    // Steps before drawing, so that the picture shows the tree as the engine left it after a
    // frame. It uses draw() and not drawChanges(), so it does not depend on whether anything
    // changed.
    render::Picture frame() {
        runtime.step(1.f / 60.f);
        display->draw();
        return display->capture();
    }

    // The first match ends the visit, so names a test looks up should be unique in its tree. The
    // last argument lets the visit reach inactive objects too: "Hidden" is switched off and still
    // has to be found for its rectangle.
    GameObject& named(const char* name) {
        GameObject* found = nullptr;
        GameObject::visitAll([&](GameObject& o) {
            if (o.name() == name) found = &o;
            return found == nullptr;
        }, true);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    // Declared before the display, so it is destroyed after it: the display was opened on this
    // runtime.
    engine::Runtime runtime;
    std::unique_ptr<render::Display> display;
};

TEST_F(SceneDraw, EachWidgetShowsWhatTheRulesSay) {
    open(180, 320);
    buildScene();
    const render::Picture picture = frame();
    const Rgba backdrop = rendertest::rgba(kBackdrop);
    // The backdrop is 51, 51, 153 in bytes, and white at half alpha over it gives the mean of the
    // two, 153, 153, 204.
    const Rgba halfWhite{static_cast<std::uint8_t>((51 + 255) / 2), static_cast<std::uint8_t>((51 + 255) / 2),
                         static_cast<std::uint8_t>((153 + 255) / 2), 255};
    // `where` is a fraction of the widget's rectangle, not a pixel: on Red, 0.25 falls at x -250,
    // left of the cover, and 0.75 at -150, under it. Widgets that must not show are expected to
    // leave the backdrop, so nothing else may be placed at their points.
    const struct {
        const char* widget;
        Vec2 where;
        Rgba expected;
    } probes[] = {
        {"Red", {0.25f, 0.5f}, rendertest::rgba(kRed)},
        {"Red", {0.75f, 0.5f}, rendertest::rgba(kMagenta)},  // under the cover of the higher canvas
        {"Hidden", {0.5f, 0.5f}, backdrop},
        {"DisabledImage", {0.5f, 0.5f}, backdrop},
        {"UnderDisabledCanvas", {0.5f, 0.5f}, backdrop},
        {"Faded", {0.5f, 0.5f}, halfWhite},                  // the group's alpha blends it with the backdrop
        {"Filled", {0.1f, 0.5f}, rendertest::rgba(kYellow)}, // a quarter filled from the left
        {"Filled", {0.6f, 0.5f}, backdrop},
        {"ScrollView", {0.5f, 0.5f}, rendertest::rgba(kYellow)},
        {"AboveTheViewport", {0.5f, 0.5f}, backdrop},      // content outside the viewport is clipped
        {"Content", {0.1f, 0.35f}, backdrop},
    };
    // The point on "Content" at 0.35 of its 800 units is 280 from the content's end, while the
    // viewport begins 300 from it, so it falls 20 units outside the clip.
    for (const auto& p : probes) {
        SCOPED_TRACE(p.widget);
        const Rgba seen = pixelAt(picture, named(p.widget), p.where);
        EXPECT_TRUE(rendertest::near(seen, p.expected, 4)) << rendertest::describe(seen) << " for " << rendertest::describe(p.expected);
    }
    // What is drawn on top is what the pointer hits first.
    const engine::Rect red = named("Red").rectTransform()->worldRect();
    // The cover's canvas was created before Red's, so this holds only if hits follow the sorting
    // order as drawing does.
    EXPECT_EQ(runtime.eventSystem().raycast({red.x + red.width * 0.75f, red.center().y}), &named("Cover"));
    EXPECT_EQ(runtime.eventSystem().raycast({red.x + red.width * 0.25f, red.center().y}), &named("Red"));
}

TEST_F(SceneDraw, SpritesAreCutFromTheirAtlasAndTinted) {
    TempFolder folder;
    open(180, 320);
    {
        // A 4 x 2 atlas: red on the left half, blue on the right.
        render::Picture atlas(4, 2);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 4; ++x) atlas.set(x, y, x < 2 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 255});
        }
        ASSERT_TRUE(atlas.savePng(folder.path() / "atlas.png"));
    }
    runtime.assets().setRoot(folder.path());
    // This object holds a file name and a size but no pixels, so the colours seen have to come
    // from the file under the root set above.
    auto texture = std::make_shared<const engine::Texture>(engine::Texture{"atlas.png", 4, 2});
    GameObject& back = canvas("Back", 0);
    // Regions count in atlas pixels: x 2 with width 2 is the blue half. The tint multiplies each
    // channel, so blue 255 times 0.5 is 127.5, expected as 128.
    const struct {
        const char* name;
        engine::Rect region;
        Color tint;
        Rgba expected;
    } cases[] = {
        {"Left", {0.f, 0.f, 2.f, 2.f}, kWhite, {255, 0, 0, 255}},
        {"Right", {2.f, 0.f, 2.f, 2.f}, kWhite, {0, 0, 255, 255}},
        {"Tinted", {2.f, 0.f, 2.f, 2.f}, {0.5f, 0.5f, 0.5f, 1.f}, {0, 0, 128, 255}},
        {"Missing", {0.f, 0.f, 2.f, 2.f}, kGreen, {0, 255, 0, 255}},  // no file: its colour only
    };
    // Centres go 400, 150, -100, -350; blocks 200 high at steps of 250 leave gaps of 50, so no
    // sample lands on a neighbour.
    float y = 400.f;
    for (const auto& c : cases) {
        GameObject& o = block(back, c.name, {0.f, y}, {200.f, 200.f}, c.tint);
        // Compared as a string because `name` is a plain pointer, and == on two pointers would
        // compare addresses.
        const bool missing = std::string(c.name) == "Missing";
        o.getComponent<engine::Image>()->setSprite(engine::Sprite{
            c.name, missing ? std::make_shared<const engine::Texture>(engine::Texture{"nowhere.png", 4, 2}) : texture, c.region});
        y -= 250.f;
    }
    const render::Picture picture = frame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Rgba seen = pixelAt(picture, named(c.name));
        EXPECT_TRUE(rendertest::near(seen, c.expected, 4)) << rendertest::describe(seen);
    }
}

// Ink: pixels of a label's box that are not the backdrop; their colour and horizontal extent.
struct Ink {
    int pixels = 0;
    int red = 0;  // pixels clearly red
    // The extent starts inside out so that the first ink pixel sets both ends. Without ink it
    // stays that way, so the width means something only when `pixels` is above zero.
    int left = 1 << 20;
    int right = -1;
};
// Uses world coordinates as picture columns without adding the screen's offset, so it suits
// windows the screen fills without bars. The object's rectangle must also lie inside the picture.
Ink inkOf(const render::Picture& picture, const GameObject& object, Rgba backdrop) {
    Ink ink;
    const engine::Rect r = object.rectTransform()->worldRect();
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y) {
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
            const Rgba c = picture.at(x, picture.height() - 1 - y);
            // The wide tolerance drops the faintest edge pixels of the glyphs, which are almost
            // backdrop.
            if (rendertest::near(c, backdrop, 24)) continue;
            ++ink.pixels;
            // Half-covered edge pixels count as well: red mixed evenly with the backdrop is about
            // 153, 25, 76, which passes all three limits, while an even mix with white fails on
            // green.
            if (c.r > 150 && c.g < 90 && c.b < 110) ++ink.red;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
        }
    }
    return ink;
}

TEST_F(SceneDraw, LabelsDrawTheirTextAndTheirTagsStyleIt) {
    open(360, 640);
    GameObject& back = canvas("Back", 0);
    block(back, "Backdrop", {}, {}, kBackdrop).rectTransform()->setAnchors({0.f, 0.f}, {1.f, 1.f});
    label(back, "Plain", "MMMM", 60, {0.f, 300.f}, {600.f, 100.f});
    label(back, "Tagged", "<color=red>MMMM</color>", 60, {0.f, 150.f}, {600.f, 100.f});
    label(back, "Bold", "<b>MMMM</b>", 60, {0.f, 0.f}, {600.f, 100.f});
    label(back, "Empty", "", 60, {0.f, -150.f}, {600.f, 100.f});
    const render::Picture picture = frame();
    const Rgba backdrop = rendertest::rgba(kBackdrop);
    const Ink plain = inkOf(picture, named("Plain"), backdrop);
    const Ink tagged = inkOf(picture, named("Tagged"), backdrop);
    const Ink bold = inkOf(picture, named("Bold"), backdrop);
    EXPECT_GT(plain.pixels, 200) << "the label's text is drawn";
    EXPECT_EQ(plain.red, 0);
    // Only half the plain count is asked for, because weakly covered edge pixels are ink but not
    // clearly red.
    EXPECT_GT(tagged.red, plain.pixels / 2) << "the colour tag colours its run";
    // The tags are not printed: the tagged text is as wide as the plain one, the bold one only a little wider.
    EXPECT_NEAR(tagged.right - tagged.left, plain.right - plain.left, 2);
    EXPECT_GT(bold.pixels, plain.pixels);
    // Printed tags would add seven characters to four and go far past this limit; for a plain
    // extent of 200 the bold one must stay under 250.
    EXPECT_LT(bold.right - bold.left, (plain.right - plain.left) * 5 / 4);
    EXPECT_EQ(inkOf(picture, named("Empty"), backdrop).pixels, 0);
}

// The size a label is measured at (what the layout audit reads) is the room it takes when drawn: in a
// box of that size its ink stays inside; a word in a narrower box spills out, a wrapped pair of words
// needs the measured height.
TEST_F(SceneDraw, ALabelTakesTheRoomItIsMeasuredAt) {
    open(720, 1280);
    GameObject& back = canvas("Back", 0);
    block(back, "Backdrop", {}, {}, kBackdrop).rectTransform()->setAnchors({0.f, 0.f}, {1.f, 1.f});
    engine::Text& text = label(back, "Caption", "Leaderboards", 40, {0.f, 0.f}, {600.f, 100.f});
    const auto wide = display->measureText(text);
    ASSERT_TRUE(wide.has_value());
    // Draws a fresh frame on each call and scans the whole picture, not just the label's box, so
    // that ink spilling out of the box is seen. Rows count from the top here, which does not
    // matter as only their difference is used.
    const auto inkBox = [&] {
        const render::Picture picture = frame();
        int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (rendertest::near(picture.at(x, y), rendertest::rgba(kBackdrop), 24)) continue;
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
        return std::make_tuple(left, right, top, bottom);
    };
    const auto box = [&] { return text.gameObject().rectTransform()->worldRect(); };
    text.gameObject().rectTransform()->setSizeDelta({static_cast<float>(wide->width), static_cast<float>(wide->height)});
    auto [left, right, top, bottom] = inkBox();
    // Rounding outwards allows for a box that begins between pixels: one 241 wide and centred at
    // 360 runs from 239.5 to 480.5, so ink may touch columns 239 to 481.
    EXPECT_GE(left, static_cast<int>(box().x));
    EXPECT_LE(right, static_cast<int>(std::ceil(box().xMax())));
    EXPECT_GE(bottom - top + 1, wide->height / 2) << "the measure is of this text";

    // The centred text is now 40 wider than its box, so it should stick out by about 20 on each
    // side.
    text.gameObject().rectTransform()->setSizeDelta({static_cast<float>(wide->width - 40), static_cast<float>(wide->height)});
    std::tie(left, right, top, bottom) = inkBox();
    EXPECT_TRUE(left < static_cast<int>(box().x) || right > static_cast<int>(box().xMax())) << "a word does not break";
    EXPECT_EQ(display->measureText(text)->width, wide->width);

    text.setText("Net practice");
    // The measure depends on the box's width, so the box is widened first; otherwise the new text
    // could be measured already wrapped.
    text.gameObject().rectTransform()->setSizeDelta({600.f, 100.f});
    const auto oneLine = display->measureText(text);
    // Ten less than the full line forces a break, and the only space is the one place for it.
    text.gameObject().rectTransform()->setSizeDelta({static_cast<float>(oneLine->width - 10), static_cast<float>(oneLine->height)});
    const auto twoLines = display->measureText(text);
    EXPECT_EQ(twoLines->height, 2 * oneLine->height);
    std::tie(left, right, top, bottom) = inkBox();
    EXPECT_GT(bottom - top + 1, oneLine->height) << "the second line is drawn below the first";

    // A wrapped line ends at its last word: the space at the break takes no room.
    text.setText("Leaderboards");
    text.gameObject().rectTransform()->setSizeDelta({600.f, 100.f});
    const int word = display->measureText(text)->width;
    text.setText("Leaderboards now");
    // One unit wider than the word leaves no room for the space after it. If that space counted,
    // the measured width would exceed the word's.
    text.gameObject().rectTransform()->setSizeDelta({static_cast<float>(word + 1), 200.f});
    const auto wrapped = display->measureText(text);
    EXPECT_EQ(wrapped->width, word);
    // The line height comes from another text at the same font size, so it must not depend on the
    // letters.
    EXPECT_EQ(wrapped->height, 2 * oneLine->height);
}

// An unchanged screen is not drawn again; any change to it is.
TEST_F(SceneDraw, OnlyAChangedScreenIsDrawnAgain) {
    open(180, 320);
    buildScene();
    runtime.step(1.f / 60.f);
    EXPECT_TRUE(display->drawChanges()) << "the first frame";
    runtime.step(1.f / 60.f);
    EXPECT_FALSE(display->drawChanges());
    // No step follows this change: the display has to notice it from the tree itself.
    named("Red").getComponent<engine::Image>()->setColor(kGreen);
    EXPECT_TRUE(display->drawChanges());
    // Sampled in the left quarter, since the cover hides the right half whatever colour Red has.
    EXPECT_TRUE(rendertest::near(pixelAt(display->capture(), named("Red"), {0.25f, 0.5f}), rendertest::rgba(kGreen)));
    EXPECT_FALSE(display->drawChanges());
}

// A clock label and a fading panel change every frame; what the caches hold for them stays bounded.
TEST_F(SceneDraw, ChangingLabelsAndFadesDoNotGrowTheCaches) {
    open(180, 320);
    GameObject& back = canvas("Back", 0);
    engine::Text& clock = label(back, "Clock", "", 40, {0.f, 300.f}, {600.f, 80.f});
    GameObject& group = back.addUiChild("Fading");
    auto& fade = group.addComponent<engine::CanvasGroup>();
    block(group, "Panel", {0.f, -200.f}, {600.f, 400.f}, kYellow);
    // The peaks are kept, not the final counts, so a cache that swells and is emptied before the
    // end still fails.
    std::size_t mostTexts = 0;
    std::size_t mostTextures = 0;
    for (int frame = 0; frame < 1500; ++frame) {
        clock.setText(std::to_string(frame));
        // The fade runs three times through 500 different alphas, from 0 to 0.998, and the clock
        // shows 1500 different texts, so one cached entry for each would go far beyond both
        // limits.
        fade.setAlpha(static_cast<float>(frame % 500) / 500.f);
        display->draw();
        mostTexts = std::max(mostTexts, display->cachedTexts());
        mostTextures = std::max(mostTextures, display->cachedTextures());
    }
    EXPECT_LT(mostTexts, 400u) << "labels not drawn for a while are freed";
    EXPECT_LT(mostTextures, 80u) << "a fade makes a bounded number of pieces";
}

TEST_F(SceneDraw, TheSceneMatchesItsStoredPicture) {
    open(180, 320);
    buildScene();
    // Compares the whole picture, so a deliberate change to buildScene() also needs a new
    // scene.png.
    EXPECT_TRUE(rendertest::matchesGolden(frame(), rendertest::goldenFolder() / "scene.png"));
}

TEST_F(SceneDraw, WrappedAndAlignedLabelsMatchTheirStoredPicture) {
    // A wide window: the screen sits in the middle with bars at the sides.
    open(320, 320);
    GameObject& back = canvas("Back", 0);
    block(back, "Backdrop", {}, {}, kBackdrop).rectTransform()->setAnchors({0.f, 0.f}, {1.f, 1.f});
    label(back, "Left", "Left", 70, {0.f, 450.f}, {640.f, 100.f}, engine::Text::Alignment::Left);
    label(back, "Right", "Right", 70, {0.f, 330.f}, {640.f, 100.f}, engine::Text::Alignment::Right);
    label(back, "Wrapped", "A long line of words wraps inside its box", 70, {0.f, 0.f}, {600.f, 400.f});
    label(back, "Rich", "level <color=yellow><b>3</b></color>/5", 70, {0.f, -400.f}, {640.f, 100.f});
    const render::Picture picture = frame();
    // The screen keeps its 180 x 320 shape in the 320 wide window, which leaves (320 - 180) / 2 =
    // 70 on each side.
    EXPECT_EQ(display->screenArea(), (render::PixelRect{70, 0, 180, 320}));
    EXPECT_TRUE(rendertest::matchesGolden(picture, rendertest::goldenFolder() / "labels.png"));
}

// The window's events, pushed through SDL's queue as a window would send them.
class WindowEvents : public SceneDraw {
protected:
    void SetUp() override {
        open(360, 320);  // the screen is the middle 180 x 320, bars 90 wide on each side
        GameObject& back = canvas("Back", 0);
        GameObject& button = block(back, "Button", {0.f, 0.f}, {300.f, 300.f}, kRed);
        button.addComponent<engine::Button>().onClick.addListener([this] { ++clicks; });
        GameObject& field = block(back, "Field", {0.f, -400.f}, {600.f, 100.f}, kWhite);
        input = &field.addComponent<engine::InputField>();
        // Runs one frame up front, so the widgets are laid out and drawn before a test asks for
        // their window points.
        frame();
    }
    // Where a widget's centre lies in the window (points from the top-left corner).
    SDL_Point windowPoint(const char* name) {
        // The button's centre is at 90, 160 on the screen, counted from the bottom-left. Adding
        // the 90 wide bar and flipping y gives 180, 160 in the window.
        const engine::Rect r = named(name).rectTransform()->worldRect();
        const render::PixelRect area = display->screenArea();
        return {area.x + static_cast<int>(r.center().x), area.y + area.height - static_cast<int>(r.center().y)};
    }
    // SDL copies the event into its queue, so a local one will do. A result of 1 means queued, 0
    // that a filter dropped it, and a negative value an error.
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // `which` names the mouse; SDL_TOUCH_MOUSEID there marks a click that SDL made from a touch.
    static void mouse(Uint32 type, SDL_Point at, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = at.x;
        e.button.y = at.y;
        push(e);
    }
    static void key(Uint32 type, SDL_Keycode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        push(e);
    }
    // The events reach the engine, which handles them in its next frame.
    void deliver() {
        ASSERT_TRUE(display->handleEvents());
        runtime.step(1.f / 60.f);
    }
    int clicks = 0;
    engine::InputField* input = nullptr;
};

TEST_F(WindowEvents, AClickInTheWindowPressesTheButtonUnderIt) {
    const SDL_Point centre = windowPoint("Button");
    mouse(SDL_MOUSEBUTTONDOWN, centre);
    mouse(SDL_MOUSEBUTTONUP, centre);
    // Press and release reach the engine in the same frame and must still make one click.
    deliver();
    EXPECT_EQ(clicks, 1);
    // In the bar beside the screen nothing is hit.
    mouse(SDL_MOUSEBUTTONDOWN, {10, centre.y});
    mouse(SDL_MOUSEBUTTONUP, {10, centre.y});
    deliver();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowEvents, ATouchActsOnceThoughSdlCopiesItAsAMouseClick) {
    const SDL_Point centre = windowPoint("Button");
    // Queues finger down, its mouse copy, finger up and its copy, in that order. Handling both
    // kinds would count two clicks.
    for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = 7;
        // SDL gives finger positions as fractions of the window, so the pixel point is divided by
        // the window's size, bars included: 180 / 360 is 0.5.
        e.tfinger.x = static_cast<float>(centre.x) / 360.f;
        e.tfinger.y = static_cast<float>(centre.y) / 320.f;
        push(e);
        mouse(type == SDL_FINGERDOWN ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, centre, SDL_TOUCH_MOUSEID);
    }
    deliver();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowEvents, EscapeAndTheAndroidBackKeyAreTheBackKey) {
    for (SDL_Keycode code : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        SCOPED_TRACE(SDL_GetKeyName(code));
        key(SDL_KEYDOWN, code);
        deliver();
        EXPECT_TRUE(runtime.input().getKeyDown(engine::Key::Back));
        // The release also clears the key for the next code in the loop, whose press has to
        // register as new.
        key(SDL_KEYUP, code);
        deliver();
        EXPECT_FALSE(runtime.input().getKey(engine::Key::Back));
    }
}

TEST_F(WindowEvents, TypedTextAndBackspaceReachTheFocusedField) {
    const SDL_Point field = windowPoint("Field");
    mouse(SDL_MOUSEBUTTONDOWN, field);
    mouse(SDL_MOUSEBUTTONUP, field);
    deliver();
    // Stops here without focus, since the typed text below is meant for the focused field.
    ASSERT_TRUE(input->isFocused());
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "abc", sizeof text.text.text);
    push(text);
    // Queued behind the text in the same frame, so "ab" comes out only if the events are applied
    // in the order they were sent.
    key(SDL_KEYDOWN, SDLK_BACKSPACE);
    key(SDL_KEYUP, SDLK_BACKSPACE);
    deliver();
    EXPECT_EQ(input->text(), "ab");
}

}  // namespace
