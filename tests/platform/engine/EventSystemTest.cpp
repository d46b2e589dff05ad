// Pointer events: hit-testing front to back and the order of a gesture's events.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/DrawList.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/PointerHandlers.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/ScrollRect.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// Records every pointer event it receives.
class PointerJournal : public Behaviour,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IInitializePotentialDragHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler,
                       public IDropHandler {
public:
    // The journal is shared between handlers, and the tag tells their entries apart.
    PointerJournal(std::shared_ptr<Journal> journal, std::string tag) : journal_(std::move(journal)), tag_(std::move(tag)) {}
    // Makes onDrop clear the event's pointerDrag, after which the dragged object gets no endDrag.
    bool releaseDragOnDrop = false;
    // Switches the object's hit blocking off when its drag begins, as a dragged card does.
    bool passThroughWhileDragged = false;

    void onPointerEnter(PointerEventData&) override { note("enter"); }
    void onPointerExit(PointerEventData&) override { note("exit"); }
    void onPointerDown(PointerEventData&) override { note("down"); }
    void onPointerUp(PointerEventData&) override { note("up"); }
    // The click count becomes part of the entry, so a double click reads "click2".
    void onPointerClick(PointerEventData& e) override { note("click" + std::to_string(e.clickCount)); }
    void onInitializePotentialDrag(PointerEventData&) override { note("potentialDrag"); }
    void onBeginDrag(PointerEventData&) override {
        note("beginDrag");
        if (passThroughWhileDragged) {
            auto* group = gameObject().getComponent<CanvasGroup>();
            // A group already on the object is reused. With its blocking off, hit-testing skips
            // the object and finds what lies underneath.
            if (!group) group = &gameObject().addComponent<CanvasGroup>();
            group->setBlocksRaycasts(false);
        }
    }
    void onDrag(PointerEventData&) override { note("drag"); }
    void onEndDrag(PointerEventData&) override { note("endDrag"); }
    void onDrop(PointerEventData& e) override {
        // The dragged object can be null, in which case a dash stands for its name. The name has
        // to be read before the next line may clear the pointer.
        note("drop " + (e.pointerDrag ? e.pointerDrag->name() : std::string("-")));
        if (releaseDragOnDrop) e.pointerDrag = nullptr;
    }

private:
    void note(const std::string& what) { journal_->push_back(tag_ + ":" + what); }
    std::shared_ptr<Journal> journal_;
    std::string tag_;
};

// Only takes drops; anything else passes to its parents.
class DropOnly : public Behaviour, public IDropHandler {
public:
    explicit DropOnly(std::shared_ptr<Journal> j) : journal(std::move(j)) {}
    void onDrop(PointerEventData&) override { journal->push_back("slot:drop"); }
    std::shared_ptr<Journal> journal;
};

// Places a card and a slot apart from each other on one canvas, both recording into the same
// journal. Tests describe a gesture through input, and runtime.step then turns it into events, so
// the journal is read after a step. Positions count from the middle of the 720 by 1280 screen,
// (360, 640), with y growing upwards.
class EventSystemTest : public ::testing::Test {
protected:
    EventSystemTest() {
        canvas.addComponent<Canvas>();
        // With its centre at (160, 640) the card spans 110 to 210 across and 590 to 690 in height.
        card.rectTransform()->setSizeDelta({100.f, 100.f});
        card.rectTransform()->setAnchoredPosition({-200.f, 0.f});  // centre (160, 640)
        card.addComponent<Image>();
        card.addComponent<PointerJournal>(journal, "card");
        slot.rectTransform()->setSizeDelta({100.f, 100.f});
        slot.rectTransform()->setAnchoredPosition({200.f, 0.f});  // centre (560, 640)
        slot.addComponent<Image>();
        slotHandler = &slot.addComponent<PointerJournal>(journal, "slot");
        slot.setAsFirstSibling();  // behind the card when they overlap
    }

    // Declared first because the initialisers below need it: objects are created without naming a
    // runtime, and the card and slot are made from the canvas. All of them exist before the
    // constructor body runs.
    Runtime runtime;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    GameObject& canvas = GameObject::create("Canvas");
    GameObject& card = canvas.addUiChild("Card");
    GameObject& slot = canvas.addUiChild("Slot");
    PointerJournal* slotHandler = nullptr;
    Input& input = runtime.input();
    const Vec2 onCard{160.f, 640.f};
    const Vec2 onSlot{560.f, 640.f};
    // Outside both squares, which lie between 590 and 690 in height.
    const Vec2 onNothing{360.f, 200.f};
};

TEST_F(EventSystemTest, AClickGivesDownPotentialDragUpClick) {
    // Starts away from the card, so that the enter event belongs to the tap.
    input.pointerMove(onNothing.x, onNothing.y);
    input.tap(onCard);
    runtime.step(0.016f);
    // potentialDrag follows each press on a drag handler, even when no drag comes of it.
    EXPECT_EQ(*journal, (Journal{"card:enter", "card:down", "card:potentialDrag", "card:up", "card:click1"}));
}

TEST_F(EventSystemTest, ADoubleClickCountsTheSecondPress) {
    input.tap(onCard);
    // Two steps put 0.2 seconds between the taps, close enough together to count as a double
    // click.
    runtime.step(0.1f);
    runtime.step(0.1f);
    input.tap(onCard);
    runtime.step(0.1f);
    // There is no second enter, because the pointer never left the card between the taps.
    EXPECT_EQ(*journal, (Journal{"card:enter", "card:down", "card:potentialDrag", "card:up", "card:click1", "card:down",
                                 "card:potentialDrag", "card:up", "card:click2"}));
}

TEST_F(EventSystemTest, ADragDroppedOnATargetEndsWithDropThenEndDrag) {
    // Hit blocking off on the dragged card lets the pointer reach the slot underneath.
    auto& group = card.addComponent<CanvasGroup>();
    input.pointerDown(onCard.x, onCard.y);
    // The journal shows neither beginDrag nor drag for this move; both come with the next one, 20
    // units from the press.
    input.pointerMove(onCard.x + 4.f, onCard.y);  // below the threshold
    input.pointerMove(onCard.x + 20.f, onCard.y);
    // Delivers the start of the drag while the card still blocks hits. Blocking goes off only
    // afterwards, between the two halves of the gesture.
    runtime.step(0.016f);
    group.setBlocksRaycasts(false);
    input.pointerMove(onSlot.x, onSlot.y);
    input.pointerUp(onSlot.x, onSlot.y);
    runtime.step(0.016f);
    // drag and up keep going to the pressed card although the pointer is over the slot. Only enter
    // and drop go to the slot, and the drop comes before the card's endDrag. A press that became a
    // drag gives no click.
    EXPECT_EQ(*journal, (Journal{"card:enter", "card:down", "card:potentialDrag", "card:beginDrag", "card:drag",
                                 "card:exit", "slot:enter", "card:drag", "card:up", "slot:drop Card", "card:endDrag"}));
}

TEST_F(EventSystemTest, ADragDroppedOnNothingGetsNoDropAndNoClick) {
    input.drag(onCard, onNothing, 3);
    runtime.step(0.016f);
    // The first of the three moves already leaves the card, so exit comes before beginDrag. Every
    // move, including that first one, then gives one drag.
    EXPECT_EQ(*journal, (Journal{"card:enter", "card:down", "card:potentialDrag", "card:exit", "card:beginDrag",
                                 "card:drag", "card:drag", "card:drag", "card:up", "card:endDrag"}));
}

TEST_F(EventSystemTest, ADropHandlerThatReleasesTheDragStopsTheEndDrag) {
    slotHandler->releaseDragOnDrop = true;
    // The whole gesture runs within one step, so the card has to switch its own blocking off when
    // the drag begins; the test gets no chance to do it in between.
    card.getComponent<PointerJournal>()->passThroughWhileDragged = true;
    input.drag(onCard, onSlot, 2);
    runtime.step(0.016f);
    // Stops the test here if nothing was recorded, since back() on an empty vector is undefined.
    ASSERT_FALSE(journal->empty());
    // An endDrag, if one were sent, would come after the drop and be the last entry.
    EXPECT_EQ(journal->back(), "slot:drop Card");
}

TEST_F(EventSystemTest, DropBubblesToTheFirstDropHandlerAbove) {
    // Lies over the middle of the slot and takes the hit, but has no handler, so the drop has to
    // climb to the slot.
    GameObject& inner = slot.addUiChild("Inner");
    inner.addComponent<Image>();
    card.getComponent<PointerJournal>()->passThroughWhileDragged = true;
    journal->clear();
    input.drag(onCard, onSlot, 2);
    runtime.step(0.016f);
    // Looks for the entry anywhere, as this test is about who gets the drop and not about the
    // order of events.
    EXPECT_NE(std::find(journal->begin(), journal->end(), "slot:drop Card"), journal->end());
}

TEST_F(EventSystemTest, HitsGoFrontToBackHonouringBlockingAndCanvases) {
    // Move the slot under the card: the card is later in the hierarchy, so in front.
    slot.rectTransform()->setAnchoredPosition({-200.f, 0.f});
    EventSystem& events = runtime.eventSystem();
    // The front object comes first. The canvas is absent because it has no graphic to hit.
    EXPECT_EQ(events.raycastAll(onCard), (std::vector<GameObject*>{&card, &slot}));
    card.addComponent<CanvasGroup>().setBlocksRaycasts(false);
    EXPECT_EQ(events.raycast(onCard), &slot);
    // Blocking is restored before the image stops being a target, so the next check shows the
    // effect of that flag alone.
    card.getComponent<CanvasGroup>()->setBlocksRaycasts(true);
    card.getComponent<Image>()->setRaycastTarget(false);
    EXPECT_EQ(events.raycast(onCard), &slot);

    // A canvas of a higher sorting order is in front of everything of a lower one.
    GameObject& popup = GameObject::create("Popup");
    popup.addComponent<Canvas>().setSortingOrder(5);
    GameObject& cover = popup.addUiChild("Cover");
    // Anchors at opposite corners with no extra size stretch the cover over the whole canvas, so
    // it also lies over the card.
    cover.rectTransform()->setAnchors({0.f, 0.f}, {1.f, 1.f});
    cover.rectTransform()->setSizeDelta({0.f, 0.f});
    cover.addComponent<Image>();
    EXPECT_EQ(events.raycast(onCard), &cover);
    // Disabling the Canvas component takes everything under it out of hit-testing, although the
    // objects themselves stay active.
    popup.getComponent<Canvas>()->setEnabled(false);
    EXPECT_EQ(events.raycast(onCard), &slot);
    slot.setActive(false);
    // The card's image is still no target and the popup's canvas is off, so with the slot gone
    // nothing is left to hit.
    EXPECT_EQ(events.raycast(onCard), nullptr);
}

// A list row scrolled out of its viewport is neither drawn nor hit there: a tap reaches what lies
// behind it, as the eye sees it.
TEST_F(EventSystemTest, ARowScrolledOutOfItsViewportTakesNoTaps) {
    GameObject& header = canvas.addUiChild("Header");
    // Spans 990 to 1090 in height, just above the list, which ends at 940.
    header.rectTransform()->setSizeDelta({600.f, 100.f});
    header.rectTransform()->setAnchoredPosition({0.f, 400.f});  // centre (360, 1040)
    header.addComponent<Image>();
    GameObject& list = canvas.addUiChild("List");  // in front of the header
    list.rectTransform()->setSizeDelta({600.f, 600.f});  // y 340 to 940
    list.addComponent<Image>();
    GameObject& content = list.addUiChild("Content");
    content.rectTransform()->setAnchors({0.f, 1.f}, {1.f, 1.f});
    // The pivot at the top and anchors along the list's top edge put the content's top at 940. A
    // positive y offset then scrolls it upwards.
    content.rectTransform()->setPivot({0.f, 1.f});
    content.rectTransform()->setSizeDelta({0.f, 1800.f});
    // No separate viewport is set, so the list's own rectangle is what clips the content.
    list.addComponent<ScrollRect>().setContent(content.rectTransform());
    GameObject& row = content.addUiChild("Row");
    row.rectTransform()->setAnchors({0.f, 1.f}, {1.f, 1.f});
    row.rectTransform()->setPivot({0.5f, 1.f});
    row.rectTransform()->setSizeDelta({0.f, 100.f});
    // Flush with the top of the content, the row covers 840 to 940, and onRow at 890 is its
    // middle.
    row.rectTransform()->setAnchoredPosition({0.f, 0.f});
    row.addComponent<Image>();
    const Vec2 onRow{360.f, 890.f};
    const Vec2 onHeader{360.f, 1040.f};
    EventSystem& events = runtime.eventSystem();
    EXPECT_EQ(events.raycast(onRow), &row);

    // Moved up by 150, the row spans 990 to 1090, the same band as the header, with its middle at
    // 1040.
    content.rectTransform()->setAnchoredPosition({0.f, 150.f});  // the row now lies over the header, past the top
    // Shows that the point does lie within the row's rectangle, so its absence from the hits below
    // can only come from clipping.
    ASSERT_TRUE(row.rectTransform()->containsWorldPoint(onHeader));
    EXPECT_EQ(events.raycastAll(onHeader), (std::vector<GameObject*>{&header}));
    // Built after the scroll, so it reflects the moved content. The row may be missing from the
    // items or be present but clipped; either way it must not cover the header point.
    const DrawList drawn(runtime);
    for (const DrawnGraphic& item : drawn.items()) {
        if (&item.graphic->gameObject() == &row) {
            EXPECT_FALSE(item.covers(onHeader)) << "drawn where it is hit";
        }
    }
}

TEST_F(EventSystemTest, ADestroyInAClickHandlerCompletesAtTheEndOfTheFrame) {
    struct DestroyOnClick : Behaviour, IPointerClickHandler {
        // Asks for removal while the click is still being delivered, so the card has to stay valid
        // until the frame ends.
        void onPointerClick(PointerEventData&) override { gameObject().destroy(); }
    };
    card.addComponent<DestroyOnClick>();
    // The fixture's card reference dangles once the object is gone, so the Ref is what gets
    // tested.
    Ref<GameObject> ref(card);
    input.tap(onCard);
    runtime.step(0.016f);
    EXPECT_FALSE(ref);
    // The pointer last rested on the removed card, so this tap also checks that the event system
    // does not go back to it. Running through without a fault is the whole check.
    input.tap(onCard);  // nothing left to hit
    runtime.step(0.016f);
}

}  // namespace
