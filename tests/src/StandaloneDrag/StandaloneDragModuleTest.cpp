// The older drag and click pair driven through the engine's pointer: the order of listener calls and
// class-wide events for a tap, a double press, a drag released over nothing and a drop on a slot.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StandaloneDrag/IClickListener.h"
#include "StandaloneDrag/IDragListener.h"
#include "StandaloneDrag/StandaloneClickModule.h"
#include "StandaloneDrag/StandaloneDragModule.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/PointerEventData.h"
#include "engine/PointerHandlers.h"
#include "engine/Runtime.h"

namespace {

using Journal = std::vector<std::string>;
using StandaloneDrag::StandaloneClickModule;
using StandaloneDrag::StandaloneDragModule;

// Records in one journal every listener call and class-wide event that a tap, a double press or a
// drag produces, so that their relative order can be compared. The fixture gives one item a drag
// module and a click module, both reporting to the same recorder, and hooks listeners to the
// static events. Pointer input is queued and then delivered by stepping the runtime. A drop
// reaches the item through TestSlot, which passes its own rectangle to the dragged object's drag
// module.
class Recorder : public StandaloneDrag::IDragListener, public StandaloneDrag::IClickListener {
public:
    explicit Recorder(Journal& j) : j_(j) {}
    void OnPointerInitialize() override { j_.push_back("init"); }
    void OnBeginDrag() override { j_.push_back("beginDrag"); }
    // Left out of the journal on purpose, so the expected lists do not depend on how many moves a
    // drag is split into.
    void OnDrag() override {}
    void OnEndDrag() override { j_.push_back("endDrag"); }
    void OnDropSuccess() override { j_.push_back("dropSuccess"); }
    void OnDropFailed() override { j_.push_back("dropFailed"); }
    void OnMousePress() override { j_.push_back("press"); }
    void OnMouseLeave() override { j_.push_back("leave"); }
    void OnMouseClick() override { j_.push_back("click"); }
    void OnMouseDoubleClick() override { j_.push_back("doubleClick"); }

private:
    // Only a reference, so the journal must outlive the recorder; the fixture declares the journal
    // first for this reason.
    Journal& j_;
};

// A slot that hands itself to the dragged object's drag module.
class TestSlot : public engine::Behaviour, public engine::IDropHandler {
public:
    void onDrop(engine::PointerEventData& event) override {
        // The event may carry no dragged object, or one without a drag module, and in both cases
        // the drop is ignored.
        if (engine::GameObject* dragged = event.pointerDrag.get()) {
            if (auto* drag = dragged->getComponent<StandaloneDragModule>()) drag->OnDropRelease(*gameObject().rectTransform());
        }
    }
};

// One item in a hand slot, with a drop slot well away from it. Entries starting with "event:" come
// from the class-wide events, the others from the listener interfaces.
class StandaloneDragModuleTest : public ::testing::Test {
protected:
    StandaloneDragModuleTest() {
        canvas.addComponent<engine::Canvas>();
        hand.rectTransform()->setSizeDelta({120.f, 160.f});
        hand.rectTransform()->setAnchoredPosition({-200.f, -400.f});  // centre (160, 240)
        slot.rectTransform()->setSizeDelta({200.f, 200.f});
        slot.rectTransform()->setAnchoredPosition({200.f, 300.f});  // centre (560, 940)
        slot.addComponent<engine::Image>();
        slot.addComponent<TestSlot>();
        item.rectTransform()->setSizeDelta({120.f, 160.f});
        item.addComponent<engine::Image>();
        item.addComponent<engine::CanvasGroup>();
        drag = &item.addComponent<StandaloneDragModule>();
        click = &item.addComponent<StandaloneClickModule>();
        // Both modules share one recorder, which is what makes the order between drag and click
        // calls visible.
        drag->setListener(&recorder);
        click->setListener(&recorder);
        // The click module needs the drag module to pass a slot's take on to it.
        click->setDrag(drag);
        hooks.push_back({&StandaloneClickModule::onPointerDownEvent(), StandaloneClickModule::onPointerDownEvent().addListener(note("event:down"))});
        hooks.push_back({&StandaloneClickModule::onPointerUpEvent(), StandaloneClickModule::onPointerUpEvent().addListener(note("event:up"))});
        hooks.push_back({&StandaloneClickModule::onPointerClickEvent(), StandaloneClickModule::onPointerClickEvent().addListener(note("event:click"))});
        hooks.push_back({&StandaloneDragModule::onDragBeginEvent(), StandaloneDragModule::onDragBeginEvent().addListener(note("event:dragBegin"))});
        hooks.push_back({&StandaloneDragModule::onDragEndEvent(), StandaloneDragModule::onDragEndEvent().addListener(note("event:dragEnd"))});
        // This event has two parameters, so it does not fit the type of the hooks list and its id
        // is kept separately.
        doubleHook = StandaloneClickModule::onDoubleClickEvent().addListener(
            [this](StandaloneDrag::IDropRelease&, engine::RectTransform&) { journal.push_back("event:double"); });
    }
    // The static events outlive the fixture and the listeners capture this, so a listener left
    // behind would write into a destroyed journal.
    ~StandaloneDragModuleTest() override {
        for (auto& [event, id] : hooks) event->removeListener(id);
        StandaloneClickModule::onDoubleClickEvent().removeListener(doubleHook);
    }
    // The text is captured by value because the returned listener is called long after this
    // parameter has gone.
    std::function<void(engine::RectTransform&)> note(std::string what) {
        return [this, what](engine::RectTransform&) { journal.push_back(what); };
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runtime.step(0.016f);
    }

    engine::Runtime runtime;
    Journal journal;
    Recorder recorder{journal};
    engine::GameObject& canvas = engine::GameObject::create("Canvas");
    engine::GameObject& hand = canvas.addUiChild("HandSlot");
    engine::GameObject& slot = canvas.addUiChild("DropSlot");
    engine::GameObject& item = hand.addUiChild("Item");
    StandaloneDragModule* drag = nullptr;
    StandaloneClickModule* click = nullptr;
    std::vector<std::pair<engine::Event<engine::RectTransform&>*, engine::ListenerId>> hooks;
    engine::ListenerId doubleHook{};
    const engine::Vec2 onItem{160.f, 240.f};
    // The drop slot spans x 460 to 660 and y 840 to 1040, so this point lies far below it.
    const engine::Vec2 onNothing{600.f, 300.f};
    const engine::Vec2 onSlot{560.f, 940.f};
};

TEST_F(StandaloneDragModuleTest, ATapReportsPressLeaveAndClickToTheListenerBeforeEachEvent) {
    runtime.input().tap(onItem);
    frames(1);
    // Each listener call comes directly before its event: "press" before "event:down", "leave"
    // before "event:up", "click" before "event:click".
    EXPECT_EQ(journal, (Journal{"press", "event:down", "init", "leave", "event:up", "click", "event:click"}));
}

TEST_F(StandaloneDragModuleTest, TwoPressesWithinHalfASecondMakeADoubleClickWithoutAClick) {
    runtime.input().tap(onItem);
    // 0.3 s is within the half-second limit, and clearing afterwards leaves only what the second
    // tap reports.
    runtime.step(0.3f);
    journal.clear();
    runtime.input().tap(onItem);
    runtime.step(0.016f);
    // "doubleClick" takes the place of "press" and "event:down", and the release still reports
    // "leave" and "event:up" but no click.
    EXPECT_EQ(journal, (Journal{"doubleClick", "event:double", "init", "leave", "event:up"}));
    // The flag outlasts the release; it is cleared by the next press that is not part of a double
    // click, as checked below.
    EXPECT_TRUE(click->isDoubleClick());

    // A press after the delay starts counting again.
    runtime.step(0.6f);
    journal.clear();
    runtime.input().tap(onItem);
    runtime.step(0.016f);
    // More than half a second has passed, so this press is an ordinary first press again.
    EXPECT_EQ(journal.front(), "press");
    EXPECT_FALSE(click->isDoubleClick());
}

TEST_F(StandaloneDragModuleTest, ADragReleasedOverNothingFailsThenEndsAndReturnsToTheAnchor) {
    runtime.input().drag(onItem, onNothing, 6);
    frames(10);
    // The failure is reported after the release and before the end of drag, so a listener learns
    // the outcome first.
    const Journal expected{"press", "event:down", "init", "beginDrag", "event:dragBegin", "leave",
                           "event:up", "dropFailed", "endDrag", "event:dragEnd"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(item.parent(), &hand);
    EXPECT_FLOAT_EQ(item.rectTransform()->anchoredPosition().x, 0.f);
    EXPECT_FLOAT_EQ(item.rectTransform()->anchoredPosition().y, 0.f);
    // The item must catch the pointer again after a failed drag, or it could not be picked up a
    // second time.
    EXPECT_TRUE(item.getComponent<engine::CanvasGroup>()->blocksRaycasts());
    EXPECT_FALSE(drag->selected());
}

TEST_F(StandaloneDragModuleTest, ADropOnASlotMovesTheItemIntoItAndReportsSuccessWithoutAnEndOfDrag) {
    runtime.input().drag(onItem, onSlot, 6);
    frames(10);
    EXPECT_EQ(item.parent(), &slot);
    // An offset of 0 is now measured from the slot, the new parent, so the item sits at its centre
    // line.
    EXPECT_FLOAT_EQ(item.rectTransform()->anchoredPosition().x, 0.f);
    EXPECT_EQ(journal.back(), "dropSuccess");
    // A taken item gets "dropSuccess" as its last call, so code that waits for "endDrag" would not
    // run here.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "endDrag"), 0);
    EXPECT_TRUE(drag->dropped());
}

TEST_F(StandaloneDragModuleTest, TheClickModulePassesASlotsTakeOnOnlyWithAListener) {
    // Without a listener the click module does not pass the take on, and the item stays in the
    // hand.
    click->setListener(nullptr);
    click->OnDropRelease(*slot.rectTransform());
    EXPECT_EQ(item.parent(), &hand);
    click->setListener(&recorder);
    // The same call now moves the item, though no pointer input was ever sent.
    click->OnDropRelease(*slot.rectTransform());
    EXPECT_EQ(item.parent(), &slot);
    // A single entry shows that the first call reported nothing and that the second reported its
    // success once.
    EXPECT_EQ(journal, (Journal{"dropSuccess"}));
}

}  // namespace
