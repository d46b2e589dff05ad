// The play slot: drags and double clicks into the player's slot, one card per turn, and the
// opponent's slot that takes nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../StandalonePointer/CardFixture.h"
#include "DragAndDropBehaviour/DropBehaviour.h"
#include "DragAndDropBehaviour/IDroppableCardView.h"
#include "log/Log.h"

using DragAndDropBehaviour::DropBehaviour;
using testcards::CardFixture;
using testcards::Journal;

namespace {

// A match card view as far as the slot sees it: its pointer input and its rectangle.
class CardView : public testcards::JournalView, public DragAndDropBehaviour::IDroppableCardView {
public:
    using JournalView::JournalView;
    // Looked up on each call, so the view keeps no pointer to the input component that could go
    // stale.
    StandalonePointer::StandalonePointerInput* input() override {
        return getComponent<StandalonePointer::StandalonePointerInput>();
    }
    engine::RectTransform& cardRect() override { return *gameObject().rectTransform(); }
};

// Puts a player's slot and an opponent's slot on the shared card fixture and adds slot
// announcements to its journal. Whether a card may be played is one class-wide flag, while the
// constructor argument of each DropBehaviour tells the two slots apart.
class DropBehaviourTest : public CardFixture {
protected:
    DropBehaviourTest() {
        // The flag is static and a test that plays a card leaves it false, so each test opens it
        // before it begins.
        DropBehaviour::setAvailability(true);
        place(playerSlot, {0.f, 100.f});     // centre (360, 740)
        place(opponentSlot, {0.f, 400.f});   // centre (360, 1040)
        playerSlot.addComponent<DropBehaviour>(true);
        opponentSlot.addComponent<DropBehaviour>(false);
        // The listener captures its own copy of the journal pointer and not the fixture.
        dropHook = DropBehaviour::onItemDropEvent().addListener(
            [j = journal](engine::RectTransform& r) { j->push_back("itemDrop " + r.gameObject().name()); });
        cardInput = &card.addComponent<StandalonePointer::StandalonePointerInput>();
        card.addComponent<CardView>(journal);
    }
    // Both the listener and the flag are class-wide, so they are put back here to keep this test
    // from affecting the next one.
    ~DropBehaviourTest() override {
        DropBehaviour::onItemDropEvent().removeListener(dropHook);
        DropBehaviour::setAvailability(true);
    }

    // The position is an offset from the canvas centre at (360, 640), so an offset of 100 upwards
    // gives a centre at y = 740.
    static void place(engine::GameObject& slot, engine::Vec2 at) {
        slot.rectTransform()->setSizeDelta({140.f, 180.f});
        slot.rectTransform()->setAnchoredPosition(at);
        slot.addComponent<engine::Image>();
    }

    // Grabs whatever lies at onCard, which need not be the fixture's own card. The single step
    // delivers the whole queued drag, from press to release.
    void dragCardTo(engine::Vec2 to) {
        input.drag(onCard, to, 4);
        runtime.step(0.016f);
    }

    // The taps are 0.1 s apart, close enough to pair, and the last step gives the double click
    // time to be reported.
    void doubleClickCard() {
        input.tap(onCard);
        runtime.step(0.1f);
        input.tap(onCard);
        runtime.step(0.3f);
    }

    long count(const std::string& what) const { return std::count(journal->begin(), journal->end(), what); }

    engine::GameObject& playerSlot = canvas.addUiChild("PlayerSlot");
    engine::GameObject& opponentSlot = canvas.addUiChild("OpponentSlot");
    const engine::Vec2 onPlayerSlot{360.f, 740.f};
    const engine::Vec2 onOpponentSlot{360.f, 1040.f};
    StandalonePointer::StandalonePointerInput* cardInput = nullptr;
    engine::ListenerId dropHook{};
};

TEST_F(DropBehaviourTest, ADragOntoThePlayersOpenSlotIsTakenWithoutEndOfDrag) {
    dragCardTo(onPlayerSlot);
    // The whole journal is compared, so a stray "dropFailed" or "endDrag" would also fail the
    // test.
    EXPECT_EQ(*journal, (Journal{"press", "event:down", "init", "beginDrag", "event:dragBegin", "leave", "event:up",
                                 "itemDrop Card", "dropSuccess"}));
    EXPECT_EQ(card.parent(), &playerSlot);
    // Taking a card uses up the turn: the class-wide flag closes without any call from the test.
    EXPECT_FALSE(DropBehaviour::isAvailable());
    EXPECT_FALSE(playerSlot.getComponent<DropBehaviour>()->availability());  // it holds the card now
    // With raycasts off the placed card no longer catches the pointer, which is why the next test
    // has to turn them on again.
    EXPECT_FALSE(cardInput->canvasGroup().blocksRaycasts());
    EXPECT_TRUE(cardInput->dropped());
}

TEST_F(DropBehaviourTest, APlacedCardWithHitsBackOnReportsPressesButRaisesNoClassWidePressEvents) {
    dragCardTo(onPlayerSlot);
    journal->clear();
    cardInput->canvasGroup().setBlocksRaycasts(true);
    // The card kept its local placement from the drag; the card view would settle it.
    const engine::Vec3 at = card.transform().position();
    // The tap goes to the card's real position, since the card need not be centred on the slot
    // after a drag.
    input.tap(at.x, at.y);
    // The long step leaves time for late events, so the zero counts below are not just a matter of
    // checking too early.
    runtime.step(0.6f);
    EXPECT_EQ(count("press"), 1);
    EXPECT_EQ(count("leave"), 1);
    EXPECT_EQ(count("event:down"), 0);
    EXPECT_EQ(count("event:up"), 0);
}

TEST_F(DropBehaviourTest, ASecondCardInTheSameTurnGoesBackToTheHand) {
    dragCardTo(onPlayerSlot);
    // The first card has left the hand, so the new one is what the pointer finds at onCard.
    engine::GameObject& second = hand.addUiChild("Second");
    second.rectTransform()->setSizeDelta({120.f, 160.f});
    second.addComponent<engine::Image>();
    auto& secondInput = second.addComponent<StandalonePointer::StandalonePointerInput>();
    second.addComponent<CardView>(journal);
    // Cleared so that the counts below belong to the second card alone.
    journal->clear();
    dragCardTo(onPlayerSlot);
    EXPECT_EQ(count("itemDrop Second"), 0);
    // A refused card takes the failure route and also gets its end of drag, unlike an accepted
    // one.
    EXPECT_EQ(count("dropFailed"), 1);
    EXPECT_EQ(count("endDrag"), 1);
    EXPECT_EQ(second.parent(), &hand);
    EXPECT_TRUE(secondInput.canvasGroup().blocksRaycasts());

    DropBehaviour::setAvailability(true);  // the next own turn opens the slot again
    // The first card was never taken out of the slot, and the second is still accepted once the
    // flag is open.
    dragCardTo(onPlayerSlot);
    EXPECT_EQ(second.parent(), &playerSlot);
}

TEST_F(DropBehaviourTest, TheOpponentsSlotIgnoresDropsEvenWhenOpen) {
    dragCardTo(onOpponentSlot);
    EXPECT_EQ(count("itemDrop Card"), 0);
    EXPECT_EQ(count("dropFailed"), 1);
    EXPECT_EQ(card.parent(), &hand);
    // A refused drop must not use up the turn, so the flag stays open.
    EXPECT_TRUE(DropBehaviour::isAvailable());
}

TEST_F(DropBehaviourTest, ADoubleClickGlidesTheCardIntoTheSlotIn015Seconds) {
    input.tap(onCard);
    runtime.step(0.1f);
    input.tap(onCard);
    runtime.step(0.3f);  // the double click: the slot closes and announces the card at once
    // "itemDrop Card" comes last and "dropSuccess" is not there yet: the play is announced before
    // the card moves.
    EXPECT_EQ(*journal, (Journal{"press", "event:down", "init", "leave", "event:up", "click", "event:click", "press",
                                 "event:down", "init", "leave", "event:up", "doubleClick", "event:double Card",
                                 "itemDrop Card"}));
    EXPECT_FALSE(DropBehaviour::isAvailable());
    EXPECT_EQ(card.parent(), &hand);

    runtime.step(0.05f);  // the glide starts: the card becomes the slot's child
    EXPECT_EQ(card.parent(), &playerSlot);
    EXPECT_EQ(journal->back(), "dropSuccess");
    const engine::Vec3 mid = card.transform().position();
    // More than one unit from the slot's centre proves that the card is gliding and did not jump
    // there.
    EXPECT_GT(std::fabs(mid.y - onPlayerSlot.y), 1.f);
    runtime.step(0.05f);
    // Together with the frame that started the glide this makes 3 x 0.05 = 0.15 s, the full
    // length.
    runtime.step(0.05f);
    const engine::Vec3 end = card.transform().position();
    EXPECT_NEAR(end.x, onPlayerSlot.x, 0.01f);
    EXPECT_NEAR(end.y, onPlayerSlot.y, 0.01f);
    // Landing must not announce the card a second time.
    EXPECT_EQ(count("itemDrop Card"), 1);
    EXPECT_FALSE(cardInput->dropped());  // a double-clicked card is not marked as dropped
}

TEST_F(DropBehaviourTest, ADoubleClickOutOfTurnMovesNothing) {
    // Closing the flag stands for the opponent's turn; the double click itself is still performed.
    DropBehaviour::setAvailability(false);
    doubleClickCard();
    runtime.step(0.2f);
    EXPECT_EQ(card.parent(), &hand);
    EXPECT_EQ(count("itemDrop Card"), 0);
}

TEST_F(DropBehaviourTest, AutomaticPlayUsesTheDoubleClickRouteOnlyWhileAPlayerSlotIsEnabled) {
    // With the only player slot disabled nothing answers the request, so the card stays and the
    // turn is not used up.
    playerSlot.getComponent<DropBehaviour>()->setEnabled(false);
    cardInput->autoDrop();
    runtime.step(0.2f);
    EXPECT_EQ(card.parent(), &hand);
    EXPECT_TRUE(DropBehaviour::isAvailable());

    playerSlot.getComponent<DropBehaviour>()->setEnabled(true);
    cardInput->autoDrop();
    // Checked before any step, because the announcement is made inside autoDrop() itself.
    EXPECT_EQ(count("itemDrop Card"), 1);
    runtime.step(0.1f);
    // Two steps of 0.1 s exceed the 0.15 s glide, so the card has arrived by the checks below.
    runtime.step(0.1f);
    EXPECT_EQ(card.parent(), &playerSlot);
    EXPECT_NEAR(card.transform().position().y, onPlayerSlot.y, 0.01f);
    EXPECT_EQ(count("itemDrop Card"), 1);
}

TEST_F(DropBehaviourTest, ADroppedObjectThatIsNotACardIsLeftToItsOwnEndOfDrag) {
    engine::GameObject& chip = canvas.addUiChild("Chip");
    chip.rectTransform()->setAnchoredPosition({200.f, -400.f});  // centre (560, 240)
    chip.addComponent<engine::Image>();
    chip.addComponent<StandalonePointer::StandalonePointerInput>();  // no card view on it
    logging::Capture capture;
    input.drag({560.f, 240.f}, onPlayerSlot, 4);
    runtime.step(0.016f);
    EXPECT_TRUE(capture.contains("not a card", logging::Level::Warning));
    // An object that is not a card must leave the turn open for a real one.
    EXPECT_TRUE(DropBehaviour::isAvailable());
    EXPECT_NE(chip.parent(), &playerSlot);
}

}  // namespace
