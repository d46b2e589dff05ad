// The earliest drag and click pair through the engine's pointer: the class-wide events of a tap and
// a double press, a double-clicked object ignoring its end of drag, and a failed drop snapping back.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DragAndDropBehaviour/ClickBehaviour.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "ioc/Context.h"

namespace {

using DragAndDropBehaviour::BaseDrag;
using DragAndDropBehaviour::ClickBehaviour;
using Journal = std::vector<std::string>;

// Drives one draggable, clickable item with simulated taps and drags and records the class-wide
// events it raises. The constructor hooks a listener to each event that appends a short word to
// the journal, and the destructor removes them again. A test queues input, steps the runtime so
// that it is delivered, and compares the journal with the expected order. Clearing the journal
// between two taps isolates what the second press adds.
class ClickBehaviourTest : public ::testing::Test {
protected:
    ClickBehaviourTest() {
        canvas.addComponent<engine::Canvas>();
        hand.rectTransform()->setSizeDelta({120.f, 160.f});
        hand.rectTransform()->setAnchoredPosition({-200.f, -400.f});  // centre (160, 240)
        item.rectTransform()->setSizeDelta({120.f, 160.f});
        item.addComponent<engine::Image>();
        item.addComponent<engine::CanvasGroup>();
        click = &item.addComponent<ClickBehaviour>();
        hook(ClickBehaviour::onPointerDownEvent(), "down");
        hook(ClickBehaviour::onPointerUpEvent(), "up");
        hook(ClickBehaviour::onPointerClickEvent(), "click");
        hook(BaseDrag::onPointerInitEvent(), "init");
        hook(BaseDrag::onDragBeginEvent(), "dragBegin");
        hook(BaseDrag::onDragEndEvent(), "dragEnd");
        doubleHook = ClickBehaviour::onDoubleClickEvent().addListener(
            [this](DragAndDropBehaviour::IDropRelease&, engine::RectTransform&) { journal.push_back("double"); });
    }
    // The events belong to the classes and outlive the fixture, while the listeners capture this.
    // Leaving one attached would make a later test write into a destroyed journal.
    ~ClickBehaviourTest() override {
        for (auto& [event, id] : hooks) event->removeListener(id);
        ClickBehaviour::onDoubleClickEvent().removeListener(doubleHook);
    }
    // The word is captured by value because the parameter is gone by the time the event fires. The
    // event's address is stored beside the id, since removal needs both.
    void hook(BaseDrag::RectEvent& event, std::string what) {
        hooks.emplace_back(&event, event.addListener([this, what](engine::RectTransform&) { journal.push_back(what); }));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runtime.step(0.016f);
    }

    engine::Runtime runtime;
    std::unique_ptr<ioc::Context> context = ioc::makeContext<ioc::Context>();
    Journal journal;
    engine::GameObject& canvas = engine::GameObject::create("Canvas");
    engine::GameObject& hand = canvas.addUiChild("HandSlot");
    engine::GameObject& item = hand.addUiChild("Item");
    ClickBehaviour* click = nullptr;
    std::vector<std::pair<BaseDrag::RectEvent*, engine::ListenerId>> hooks;
    engine::ListenerId doubleHook{};
    // The item has no offset within its hand slot, so the slot's centre is also a point on the
    // item.
    const engine::Vec2 onItem{160.f, 240.f};
};

TEST_F(ClickBehaviourTest, ATapRaisesDownInitUpAndClick) {
    runtime.input().tap(onItem);
    frames(1);
    EXPECT_EQ(journal, (Journal{"down", "init", "up", "click"}));
}

TEST_F(ClickBehaviourTest, ASecondPressWithinHalfASecondIsADoubleClickWithoutAClick) {
    runtime.input().tap(onItem);
    // 0.3 s is inside the half-second window, so the next press pairs with this tap.
    runtime.step(0.3f);
    journal.clear();
    runtime.input().tap(onItem);
    runtime.step(0.016f);
    // The second press raises "double" in place of "down", and its release brings "up" but no
    // "click".
    EXPECT_EQ(journal, (Journal{"double", "init", "up"}));
    EXPECT_TRUE(click->doubleClicked());
}

TEST_F(ClickBehaviourTest, AFailedDropSnapsBackAndADoubleClickedObjectIgnoresItsEndOfDrag) {
    // Nothing at (600, 600) accepts a drop, so the release there fails.
    runtime.input().drag(onItem, {600.f, 600.f}, 6);
    frames(10);
    EXPECT_EQ(journal.back(), "dragEnd");
    // The item's resting offset in its hand slot is 0, so this shows that it returned.
    EXPECT_FLOAT_EQ(item.rectTransform()->anchoredPosition().x, 0.f);
    EXPECT_FALSE(click->selected());

    // A tap, then a drag whose press completes a double click: the end of that drag is ignored.
    runtime.step(0.6f);
    runtime.input().tap(onItem);
    // The short gap keeps the tap and the coming press within one double click.
    runtime.step(0.1f);
    journal.clear();
    runtime.input().drag(onItem, {600.f, 600.f}, 6);
    frames(10);
    EXPECT_EQ(journal.front(), "double");
    // The journal was cleared after the tap, so this covers the whole second drag, its release
    // included.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "dragEnd"), 0);
}

}  // namespace
