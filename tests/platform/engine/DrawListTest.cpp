// The digest of what a drawing shows: unchanged while nothing on the screen changes, changed by any
// change a person could see, including a move of a holder that draws nothing itself.

#include <gtest/gtest.h>

#include <functional>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/Text.h"

using namespace engine;

namespace {

// Takes the fingerprint of a small canvas as a baseline, then checks that visible changes alter it
// while idle frames and hidden widgets do not. print builds a new DrawList at each call, so a
// reading reflects the objects as they are at that moment. Each case pairs a change with its undo
// and must return to the baseline, which shows that the digest depends on the present state and
// not on how it was reached.
TEST(DrawListTest, TheFingerprintChangesWithWhatTheScreenShowsOnly) {
    Runtime runtime;
    GameObject& canvas = GameObject::create("Canvas");
    canvas.addComponent<Canvas>();
    // Has no graphic of its own, so moving or scaling it can show only through the box and the
    // label.
    GameObject& holder = canvas.addUiChild("Holder");
    GameObject& box = holder.addUiChild("Box");
    box.rectTransform()->setSizeDelta({200.f, 100.f});
    auto& image = box.addComponent<Image>();
    GameObject& label = holder.addUiChild("Label");
    auto& text = label.addComponent<Text>();
    text.setText("Play");
    GameObject& hidden = holder.addUiChild("Hidden");
    hidden.addComponent<Image>();
    hidden.setActive(false);
    const auto print = [&] { return DrawList(runtime).fingerprint(); };
    const std::size_t still = print();
    runtime.step(1.f / 60.f);
    EXPECT_EQ(print(), still) << "a frame with nothing changed";
    hidden.rectTransform()->setAnchoredPosition({50.f, 0.f});
    EXPECT_EQ(print(), still) << "what is not shown does not count";

    // Each undo restores the starting value: zero offset, scale one, white, full fill, 720 by
    // 1280. The fade leaves its CanvasGroup in place, so a group at alpha 1 must give the same
    // digest as no group at all.
    const struct {
        const char* what;
        std::function<void()> change;
        std::function<void()> undo;
    } cases[] = {
        {"a holder moved", [&] { holder.rectTransform()->setAnchoredPosition({10.f, 0.f}); },
         [&] { holder.rectTransform()->setAnchoredPosition({0.f, 0.f}); }},
        {"a holder scaled", [&] { holder.transform().setLocalScale({2.f, 2.f, 1.f}); },
         [&] { holder.transform().setLocalScale({1.f, 1.f, 1.f}); }},
        {"a colour", [&] { image.setColor(Color::red()); }, [&] { image.setColor(Color::white()); }},
        {"a fill", [&] { image.setFillAmount(0.5f); }, [&] { image.setFillAmount(1.f); }},
        {"a text", [&] { text.setText("Play!"); }, [&] { text.setText("Play"); }},
        {"a fade", [&] { holder.addComponent<CanvasGroup>().setAlpha(0.5f); },
         [&] { holder.getComponent<CanvasGroup>()->setAlpha(1.f); }},
        {"a widget shown", [&] { hidden.setActive(true); }, [&] { hidden.setActive(false); }},
        {"the screen's size", [&] { runtime.screen().setSize(405, 720); }, [&] { runtime.screen().setSize(720, 1280); }},
    };
    for (const auto& c : cases) {
        // Names the case in a failure message, since all of them share the same two checks.
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_NE(print(), still);
        c.undo();
        // Also guards the next case, which compares against the same baseline.
        EXPECT_EQ(print(), still);
    }
}

}  // namespace
