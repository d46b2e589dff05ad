// The whole client drawn off-screen at 720 x 1280: the hub and the match screen as the autoplay
// reaches them, probed at the centres of their widgets, and driven through SDL's event queue as a
// window would drive it.

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <string_view>

#include "ClientRun.h"
#include "RenderFixture.h"
#include "TempFolder.h"
#include "common/CardTileArt.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "render/Display.h"
#include "render/SceneRenderer.h"

namespace {

using engine::GameObject;
using render::Rgba;

// An object by path ("First/Second/..."; the first name anywhere), shown or not.
GameObject& anywhere(std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    GameObject* found = nullptr;
    GameObject::visitAll(
        [&](GameObject& o) {
            if (o.name() != head) return true;
            found = slash == std::string_view::npos ? &o : o.findChild(path.substr(slash + 1));
            return found == nullptr;
        },
        true);
    if (found == nullptr) ADD_FAILURE() << "no " << path;
    return *found;
}

// A card's key name has no space to break at: the widest ones, and the level names, fit their lines
// on every tile the client draws (hand, deck, summary), measured with the window's own font.
TEST(CardTileNames, TheWidestKeyNamesFitEveryTileSize) {
    rendertest::useDummyDrivers();
    engine::Runtime runtime;
    std::string why;
    const auto display = render::Display::openOffscreen(runtime, 720, 1280, why);
    ASSERT_NE(display, nullptr) << why;
    GameObject& canvas = GameObject::create("Cards");
    canvas.addComponent<engine::Canvas>();
    for (const engine::Vec2 size : {engine::Vec2{150.f, 210.f}, engine::Vec2{124.f, 162.f}, engine::Vec2{180.f, 250.f}}) {
        const auto art = com::tarnwickgames::common::CardTileArt::build(canvas, {0.f, 0.f}, size);
        for (const char* key : {"bat_helicopter", "bowl_legbreak", "bowl_offbreak", "bowl_inswing", "bat_sweep"}) {
            art.nameText.setText(key);
            const auto drawn = display->measureText(art.nameText);
            ASSERT_TRUE(drawn.has_value());
            const engine::Rect box = art.nameText.gameObject().rectTransform()->worldRect();
            EXPECT_LE(static_cast<float>(drawn->width), box.width) << key << " on a " << size.x << " wide tile";
            EXPECT_LE(static_cast<float>(drawn->height), box.height) << key << " on a " << size.x << " wide tile";
        }
        for (const char* level : {"UnCommon", "Legendary", "Common", "Rare", "Epic"}) {
            art.levelText.setText(level);
            const auto drawn = display->measureText(art.levelText);
            ASSERT_TRUE(drawn.has_value());
            EXPECT_LE(static_cast<float>(drawn->width), art.levelText.gameObject().rectTransform()->worldRect().width)
                << level << " on a " << size.x << " wide tile";
        }
    }
}

class ClientScreens : public ::testing::Test {
protected:
    ClientScreens() { rendertest::useDummyDrivers(); }

    // Registers a fresh player and plays `matches` matches, drawing off-screen.
    void start(int matches) {
        app::AutoplayOptions options;
        options.matches = matches;
        options.registerAs = app::Credentials{"painter", "brushes-and-oils"};
        run.emplace(folder.path(), std::move(options));
        ASSERT_TRUE(run->started());
        std::string why;
        display = render::Display::openOffscreen(run->app().runtime(), 720, 1280, why);
        ASSERT_NE(display, nullptr) << why;
    }
    // Runs the autoplay until it is done on the hub, then lets the screen settle (the loader fades out).
    void reachHub() {
        start(0);
        ASSERT_TRUE(run->runUntil([&] { return run->player().finished(); }, 6000)) << run->where();
        frames(120);
    }
    // Frames without the autoplay: only what the test does acts.
    void frames(int count) {
        for (int i = 0; i < count; ++i) run->app().runtime().step(e2e::ClientRun::kFrameSeconds);
    }
    render::Picture picture() {
        display->draw();
        return display->capture();
    }
    Rgba probe(const GameObject& object, engine::Vec2 where = {0.5f, 0.5f}) {
        return rendertest::pixelAt(picture(), object, where);
    }
    // Pixels of a label's box that its text changes: drawn with it, and again with no text.
    int inked(engine::Text& label) {
        const render::Picture with = picture();
        const std::string text = label.text();
        label.setText("");
        const render::Picture without = picture();
        label.setText(text);
        const engine::Rect r = label.gameObject().rectTransform()->worldRect();
        int count = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
                if (!rendertest::near(with.at(x, with.height() - 1 - y), without.at(x, without.height() - 1 - y), 8)) ++count;
            }
        }
        return count;
    }
    // An image's colour over what lies under it, at the alpha its groups give it.
    Rgba expectedOver(const engine::Image& image, Rgba under) {
        float alpha = 0.f;
        for (const auto& item : render::SceneRenderer::drawList(run->app().runtime())) {
            if (item.graphic == &image) alpha = item.alpha * image.color().a;
        }
        const Rgba c = rendertest::rgba(image.color());
        const auto mix = [alpha](std::uint8_t top, std::uint8_t bottom) {
            return static_cast<std::uint8_t>(static_cast<float>(top) * alpha + static_cast<float>(bottom) * (1.f - alpha) + 0.5f);
        };
        return {mix(c.r, under.r), mix(c.g, under.g), mix(c.b, under.b), 255};
    }
    // The window point of a widget's centre, for events.
    SDL_Point windowPoint(const GameObject& object) {
        const engine::Rect r = object.rectTransform()->worldRect();
        const render::PixelRect area = display->screenArea();
        return {area.x + static_cast<int>(r.center().x), area.y + area.height - 1 - static_cast<int>(r.center().y)};
    }
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void click(const GameObject& object) {
        const SDL_Point at = windowPoint(object);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = at.x;
            e.button.y = at.y;
            push(e);
        }
        ASSERT_TRUE(display->handleEvents());
    }
    void pressKey(SDL_Keycode code) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = code;
            push(e);
            ASSERT_TRUE(display->handleEvents());
            frames(1);  // the engine sees the key go down in one frame and up in the next
        }
    }
    // Frames until `done` holds, at most `limit`.
    bool until(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) frames(1);
        return done();
    }

    TempFolder folder;
    std::optional<e2e::ClientRun> run;
    std::unique_ptr<render::Display> display;
};

TEST_F(ClientScreens, TheHubShowsItsWidgetsAsTheTreeSays) {
    ASSERT_NO_FATAL_FAILURE(reachHub());
    const std::string hub = "MainMenuCanvas/MainMenuView/MainPanel/";

    // An image's colour at its centre.
    GameObject& fill = anywhere(hub + "Volumes/SfxSlider/Fill");
    const Rgba seen = probe(fill);
    EXPECT_TRUE(rendertest::near(seen, rendertest::rgba(fill.getComponent<engine::Image>()->color())))
        << rendertest::describe(seen);

    // A button's caption is drawn, and is gone once its text is.
    auto& caption = *anywhere(hub + "MenuButtons/PlayButton/Text").getComponent<engine::Text>();
    EXPECT_GT(inked(caption), 100);

    // A hidden panel is not drawn; shown, it is.
    GameObject& offer = anywhere("MainMenuCanvas/MainMenuView/ConfirmationPopup");
    GameObject& box = *offer.findChild("Box");
    const Rgba popup = rendertest::rgba(box.getComponent<engine::Image>()->color());
    ASSERT_FALSE(offer.activeInHierarchy());
    const Rgba underneath = probe(box);
    EXPECT_FALSE(rendertest::near(underneath, popup)) << rendertest::describe(underneath);
    offer.setActive(true);
    EXPECT_TRUE(rendertest::near(probe(box), popup)) << rendertest::describe(probe(box));
    offer.setActive(false);
    EXPECT_EQ(probe(box), underneath);

    // The tutorial list is a scroll view: an entry inside its viewport shows, one scrolled past its
    // right edge does not.
    GameObject& list = anywhere(hub + "Tutorial/TutorialPopup");
    GameObject& entry = *list.findChild("TutorialList/Items/ItemTemplate");
    list.setActive(true);
    entry.setActive(true);
    const Rgba button = rendertest::rgba(entry.getComponent<engine::Image>()->color());
    const engine::Vec2 belowItsIcon{0.5f, 0.2f};
    EXPECT_TRUE(rendertest::near(probe(entry, belowItsIcon), button)) << rendertest::describe(probe(entry, belowItsIcon));
    entry.setActive(false);
    entry.rectTransform()->setAnchoredPosition({560.f, 0.f});  // past the viewport's right edge at 300
    const Rgba beside = probe(entry, belowItsIcon);
    entry.setActive(true);
    EXPECT_EQ(probe(entry, belowItsIcon), beside) << "the entry outside the viewport is clipped";
    list.setActive(false);
}

TEST_F(ClientScreens, AClickOnPlayThroughTheWindowOpensMatchmaking) {
    ASSERT_NO_FATAL_FAILURE(reachHub());
    click(anywhere("MainMenuCanvas/MainMenuView/MainPanel/MenuButtons/PlayButton"));
    EXPECT_TRUE(until([&] { return run->player().shown("LookingForOpponentPopUp"); }, 120)) << run->where();
}

TEST_F(ClientScreens, TheBackKeyClosesThePanelOnTop) {
    ASSERT_NO_FATAL_FAILURE(reachHub());
    click(anywhere("MainMenuCanvas/MainMenuView/MainPanel/MenuButtons/SettingsButton"));
    ASSERT_TRUE(until([&] { return run->player().shown("SettingsScreen/Body"); }, 120)) << run->where();
    frames(60);
    pressKey(SDLK_ESCAPE);
    EXPECT_TRUE(until([&] { return !run->player().shown("SettingsScreen/Body"); }, 120)) << run->where();
    EXPECT_TRUE(run->player().shown("MainMenuView/MainPanel"));
}

TEST_F(ClientScreens, TheMatchScreenShowsItsWidgetsAsTheTreeSays) {
    ASSERT_NO_FATAL_FAILURE(start(1));
    ASSERT_TRUE(run->runUntil([&] { return run->player().screen() == app::Screen::Match && run->player().framesOnScreen() > 200; },
                              20000))
        << run->where();
    const std::string hud = "GamePlayCanvas/GamePlayUIView/GamePlayUI/";

    // The card's icon, at the alpha the hand's groups give it, over the card.
    GameObject& icon = anywhere(hud + "HandPanel/HandBoard/CardSlot0/HandCard0/CardIcon");
    // Without its picture the icon is its flat tint, so the pixel shows the group alpha alone.
    icon.getComponent<engine::Image>()->setSprite(std::nullopt);
    icon.setActive(false);
    const Rgba card = probe(icon);
    icon.setActive(true);
    const Rgba seen = probe(icon);
    const Rgba expected = expectedOver(*icon.getComponent<engine::Image>(), card);
    EXPECT_TRUE(rendertest::near(seen, expected)) << rendertest::describe(seen) << " for " << rendertest::describe(expected);

    auto& name = *anywhere(hud + "HandPanel/HandBoard/CardSlot0/HandCard0/CardNameText").getComponent<engine::Text>();
    EXPECT_GT(inked(name), 30) << name.text();

    GameObject& hint = anywhere(hud + "HintPopup");
    ASSERT_FALSE(hint.activeInHierarchy());
    const Rgba popup = rendertest::rgba(hint.getComponent<engine::Image>()->color());
    const Rgba underneath = probe(hint);
    EXPECT_FALSE(rendertest::near(underneath, popup)) << rendertest::describe(underneath);
    hint.setActive(true);
    EXPECT_TRUE(rendertest::near(probe(hint), popup));
    hint.setActive(false);
}

}  // namespace
