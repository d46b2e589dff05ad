// The layout audit over small trees that show each fault it finds, and the names it gives the views.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "LayoutAudit.h"
#include "ViewLayers.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "tween/Tween.h"
#include "tween/Tweens.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Both colours have alpha 1. For the panel this matters: as a screen's backdrop it must hide the
// hub completely to pass the audit.
constexpr Color kPanel{0.1f, 0.1f, 0.2f, 1.f};
constexpr Color kGreen{0.1f, 0.5f, 0.2f, 1.f};

// Starts each test from a tidy hub with a backdrop and one button, so that any finding comes from
// what the test adds.
class LayoutAuditTest : public ::testing::Test {
protected:
    LayoutAuditTest() {
        hub.addComponent<engine::Canvas>();
        backdrop(view, kPanel);
        play = &button(view, "PlayButton", "Play", {0.f, 0.f});
    }

    // Anchors at opposite corners with no size delta make the surface fill its parent, whatever
    // the parent's size.
    static GameObject& backdrop(GameObject& surface, Color colour) {
        surface.rectTransform()->setAnchors({0.f, 0.f}, {1.f, 1.f});
        surface.rectTransform()->setSizeDelta({0.f, 0.f});
        surface.addComponent<engine::Image>().setColor(colour);
        return surface;
    }
    static GameObject& block(GameObject& parent, const std::string& name, Vec2 at, Vec2 size, Color colour) {
        GameObject& o = parent.addUiChild(name);
        o.rectTransform()->setAnchoredPosition(at);
        o.rectTransform()->setSizeDelta(size);
        o.addComponent<engine::Image>().setColor(colour);
        return o;
    }
    static GameObject& button(GameObject& parent, const std::string& name, const std::string& caption, Vec2 at) {
        // The fixed width of 200 decides which captions fit at 20 a letter: "Play" takes 80, while
        // "Tournaments" with its eleven letters needs 220.
        GameObject& o = block(parent, name, at, {200.f, 100.f}, kGreen);
        o.addComponent<engine::Button>();
        GameObject& label = o.addUiChild("Text");
        label.rectTransform()->setAnchors({0.f, 0.f}, {1.f, 1.f});
        label.rectTransform()->setSizeDelta({0.f, 0.f});
        auto& text = label.addComponent<engine::Text>();
        text.setText(caption);
        // Takes the caption out of hit testing, so that a tap on it meets the button's image.
        text.setRaycastTarget(false);
        return o;
    }
    // A feature screen on a canvas of its own, over the hub.
    GameObject& screen(const std::string& name, Color colour) {
        GameObject& canvas = GameObject::create(name + "Canvas");
        canvas.addComponent<engine::Canvas>().setSortingOrder(10);
        return backdrop(canvas.addUiChild(name), colour);
    }

    // Steps one frame before inspecting, so new widgets are laid out and running tweens move on.
    // Each finding becomes its check and path in one string, which lets a test compare whole
    // lists, including that nothing else was found.
    std::vector<std::string> found() {
        runtime.step(1.f / 60.f);
        std::vector<std::string> out;
        for (const app::LayoutFinding& f : audit.inspect("view")) out.push_back(f.check + " " + f.path);
        return out;
    }
    // Looks at what is drawn now without stepping the runtime, so the tests call found() before
    // it.
    std::string viewName() {
        const engine::DrawList drawn(runtime);
        return app::ViewLayers(drawn, runtime.screen()).name();
    }

    // Has to stay the first member: the audit keeps to this runtime, and members are built in the
    // order of declaration and destroyed in reverse.
    engine::Runtime runtime;
    // Each letter 20 wide, a line 40 high.
    app::LayoutAudit audit{runtime, [](const engine::Text& t) {
                               // A made-up measure replaces a real font, so the results do not
                               // depend on glyph widths.
                               return std::optional<app::TextExtent>({static_cast<int>(t.text().size()) * 20, 40});
                           }};
    // This name and the view's below are part of the expected paths.
    GameObject& hub = GameObject::create("MainMenuCanvas");
    GameObject& view = hub.addUiChild("MainMenuView");
    GameObject* play = nullptr;
};

// The empty list checked here is the state the other tests return to after undoing a fault.
TEST_F(LayoutAuditTest, ATidyScreenHasNoFinding) {
    EXPECT_EQ(found(), std::vector<std::string>{});
    EXPECT_EQ(viewName(), "hub");
}

TEST_F(LayoutAuditTest, EachFaultIsFoundOnTheWidgetThatHasIt) {
    const std::string at = "MainMenuCanvas/MainMenuView/";
    // The places are measured from the centre. The badge spans 40 to 140 across and -10 to 90 up,
    // and so hides a 60 by 60 corner of the Play button. The corner button spans -420 to -220,
    // past the edge at -360 of a 720 wide screen; its caption fills it and is therefore reported
    // too. The last two cases expect nothing: a thin white line and a faint veil are not taken for
    // missing pictures.
    const struct {
        const char* what;
        std::function<void()> make;
        std::vector<std::string> expected;
    } cases[] = {
        {"a caption wider than its button",
         [&] { button(view, "TournamentButton", "Tournaments", {0.f, 300.f}); },
         {"text " + at + "TournamentButton/Text"}},
        {"a button half under a sibling", [&] { block(view, "Badge", {90.f, 40.f}, {100.f, 100.f}, kGreen); },
         {"covered " + at + "PlayButton"}},
        {"a button half off the screen", [&] { button(view, "Corner", "Go", {-320.f, -600.f}); },
         {"outside " + at + "Corner", "outside " + at + "Corner/Text"}},
        {"an image without its picture", [&] { block(view, "Icon", {0.f, 400.f}, {80.f, 80.f}, Color::white()); },
         {"picture " + at + "Icon"}},
        {"a white line under a tab", [&] { block(view, "Underline", {0.f, 400.f}, {160.f, 6.f}, Color::white()); }, {}},
        {"a translucent white veil", [&] { block(view, "Veil", {0.f, 400.f}, {160.f, 80.f}, {1.f, 1.f, 1.f, 0.15f}); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        EXPECT_EQ(found(), c.expected);
        // Undo: the added widget goes (the last child of the view).
        view.child(view.childCount() - 1).destroyImmediate();
        // Shows that the undo worked, so one case cannot leak into the next.
        EXPECT_EQ(found(), std::vector<std::string>{});
    }
}

TEST_F(LayoutAuditTest, AWidgetWhollyOffTheScreenWaitsToSlideIn) {
    // Spans 500 to 700, wholly beyond the right edge at 360, unlike the corner button above, which
    // straddles an edge.
    button(view, "Drawer", "More", {600.f, 0.f});
    EXPECT_EQ(found(), std::vector<std::string>{});
}

// A card dealt in from off the edge is half off the screen on its way; stopped there it is misplaced.
TEST_F(LayoutAuditTest, AWidgetPartlyOffTheScreenIsFoundOnlyOnceNothingMovesIt) {
    GameObject& hand = view.addUiChild("Hand");
    hand.rectTransform()->setSizeDelta({720.f, 300.f});
    // Spans 325 to 475, so the right edge at 360 cuts through it.
    GameObject& card = block(hand, "Card", {400.f, 0.f}, {150.f, 210.f}, kGreen);
    const std::vector<std::string> misplaced{"outside MainMenuCanvas/MainMenuView/Hand/Card"};
    // Lasts ten seconds, while the ten frames below take a sixth of one, so the card is still on
    // its way across the edge at every check.
    tween::Tween deal = tween::anchorPosX(*card.rectTransform(), 0.f, 10.f);
    for (int frame = 0; frame < 10; ++frame) EXPECT_EQ(found(), std::vector<std::string>{}) << frame;
    // Stops the card where it is instead of sending it to its goal, so it stays across the edge
    // with nothing moving it.
    deal.kill();
    EXPECT_EQ(found(), misplaced) << "left where it stopped";

    // The hand sliding carries the card.
    tween::Tween slide = tween::anchorPosY(*hand.rectTransform(), -100.f, 10.f);
    // Only the parent is moving now, so the audit has to look for motion above the card as well.
    // The slide is vertical and leaves the card across the edge.
    EXPECT_EQ(found(), std::vector<std::string>{});
    slide.kill();
    EXPECT_EQ(found(), misplaced);
}

// A popup or a screen laid over a widget hides it on purpose; a banner on a canvas of its own does not.
TEST_F(LayoutAuditTest, OnlyAPopupOrAScreenMayCoverAWidget) {
    // At 600 by 400 it hides the whole 200 by 100 button, yet that is no fault, and the popup's
    // name is added to the view's.
    GameObject& popup = block(view, "ConfirmationPopup", {0.f, 0.f}, {600.f, 400.f}, kPanel);
    EXPECT_EQ(found(), std::vector<std::string>{});
    EXPECT_EQ(viewName(), "hub confirmation popup");
    // Goes before the next part, which needs the button covered by the banner alone.
    popup.destroyImmediate();

    GameObject& banners = GameObject::create("NotificationCanvas");
    banners.addComponent<engine::Canvas>().setSortingOrder(20);
    block(banners, "NotificationBanner", {0.f, 0.f}, {680.f, 140.f}, kGreen);
    EXPECT_EQ(found(), std::vector<std::string>{"covered MainMenuCanvas/MainMenuView/PlayButton"});
    EXPECT_EQ(viewName(), "hub") << "a banner does not name the view";
    banners.destroyImmediate();

    // The friends' notice comes over any screen and goes by itself.
    GameObject& friends = GameObject::create("FriendRequestCanvas");
    friends.addComponent<engine::Canvas>().setSortingOrder(20);
    // A full-screen panel that is fully transparent and, by the next line, takes no taps; just the
    // box inside it is visible.
    GameObject& notice = block(friends, "FriendRequestPanel", {0.f, 0.f}, {720.f, 1280.f}, {0.f, 0.f, 0.f, 0.f});
    notice.getComponent<engine::Image>()->setRaycastTarget(false);
    // Has the size and place of the banner above, which was reported, so the exemption cannot come
    // from its geometry.
    block(notice, "PopUp", {0.f, 0.f}, {680.f, 140.f}, kGreen);
    EXPECT_EQ(found(), std::vector<std::string>{});
    friends.destroyImmediate();

    screen("DailyBonusScreen", kPanel);
    EXPECT_EQ(found(), std::vector<std::string>{});
    EXPECT_EQ(viewName(), "daily bonus");
}

TEST_F(LayoutAuditTest, AScreenWhoseBackdropLetsTheHubShowThroughIsFound) {
    // An alpha of 0.92 is enough to be reported, though little of the hub shows through.
    GameObject& over = screen("SettingsScreen", {0.05f, 0.08f, 0.12f, 0.92f});
    EXPECT_EQ(found(), std::vector<std::string>{"see-through SettingsScreenCanvas/SettingsScreen"});
    // Recolours the same object with the opaque panel colour; the finding goes without any change
    // of size or order.
    over.getComponent<engine::Image>()->setColor(kPanel);
    EXPECT_EQ(found(), std::vector<std::string>{});
}

TEST_F(LayoutAuditTest, ViewsAreNamedForFiles) {
    EXPECT_EQ(app::ViewLayers::fileName("match summary"), "match-summary.png");
    GameObject& canvas = GameObject::create("DeckCanvas");
    GameObject& body = canvas.addUiChild("Body");
    // "Body" adds nothing to the name, so the layer is called after its canvas, without the
    // "Canvas" ending.
    EXPECT_EQ(app::ViewLayers::layerName(body), "deck");
    EXPECT_EQ(app::ViewLayers::layerName(body.addUiChild("CardDetailsPopup")), "card details popup");
    // A bare "PopUp" does not say whose it is, so the canvas name goes in front; the popups with a
    // longer name stand alone. The "PopUp" spelling still gives one word, "popup".
    EXPECT_EQ(app::ViewLayers::layerName(body.addUiChild("PopUp")), "deck popup");
    EXPECT_EQ(app::ViewLayers::layerName(body.addUiChild("LookingForOpponentPopUp")), "looking for opponent popup");
}

}  // namespace
