// Card gestures: click counting on the engine's clock, a drag released where no slot takes the
// card, the slot's hand-over, and cards without a listener.

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "CardFixture.h"
#include "engine/EventSystem.h"
#include "log/Log.h"

using testcards::CardFixture;
using testcards::Journal;

namespace {

class StandalonePointerInputTest : public CardFixture {};

// Seconds between consecutive taps, and what the listener hears.
using ClickCase = std::tuple<std::vector<float>, Journal>;

class ClickTimingTest : public CardFixture, public ::testing::WithParamInterface<ClickCase> {};

// The first tap comes at 0.1 s and each gap places the next one. A tap within half a second of an
// unpaired click becomes a double click and uses that click up, so gaps of 0.3 and 0.3 give click,
// double click, click, while 0.6 and 0.3 give click, click, double click.
TEST_P(ClickTimingTest, ClicksPairIntoDoubleClicksWithinHalfASecond) {
    const auto& [gaps, expected] = GetParam();
    listenedCard();
    input.tap(onCard);
    runtime.step(0.1f);
    for (float gap : gaps) {
        input.tap(onCard);
        runtime.step(gap);  // the tap is handled at the start of this frame, `gap` after the last
    }
    // Presses, releases and the rest are dropped, leaving the click entries in order. The double
    // click event is matched by prefix because its entry ends with the card's name.
    Journal heard;
    for (const auto& s : *journal) {
        if (s == "click" || s == "doubleClick" || s == "event:click" || s.rfind("event:double", 0) == 0) heard.push_back(s);
    }
    EXPECT_EQ(heard, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClickTimingTest,
    ::testing::Values(
        ClickCase{{0.3f}, {"click", "event:click", "doubleClick", "event:double Card"}},
        ClickCase{{0.3f, 0.3f},
                  {"click", "event:click", "doubleClick", "event:double Card", "click", "event:click"}},
        ClickCase{{0.6f}, {"click", "event:click", "click", "event:click"}},
        ClickCase{{0.6f, 0.3f}, {"click", "event:click", "click", "event:click", "doubleClick", "event:double Card"}},
        ClickCase{{0.3f, 0.3f, 0.3f},
                  {"click", "event:click", "doubleClick", "event:double Card", "click", "event:click", "doubleClick",
                   "event:double Card"}}));

TEST_F(StandalonePointerInputTest, APressReportsToTheListenerThenTheClassWideEvents) {
    listenedCard();
    input.tap(onCard);
    runtime.step(0.1f);
    // The tap's press and release are handled in one step, and the leave and up entries still come
    // before the click.
    EXPECT_EQ(*journal, (Journal{"press", "event:down", "init", "leave", "event:up", "click", "event:click"}));
}

TEST_F(StandalonePointerInputTest, ADragReleasedOverEmptyBoardFailsAndTheCardSnapsBackWithHitsOn) {
    Input& cardInput = listenedCard();
    input.pointerDown(onCard.x, onCard.y);
    // Press and move are queued together, so a single step has to start the drag and already place
    // the card.
    input.pointerMove(onCard.x + 50.f, onCard.y + 50.f);
    runtime.step(0.016f);
    EXPECT_TRUE(cardInput.selected());
    EXPECT_EQ(runtime.eventSystem().currentSelected(), &card);
    // With its raycasts off, the dragged card does not hide what lies under the finger from hit
    // tests.
    EXPECT_FALSE(cardInput.canvasGroup().blocksRaycasts());
    EXPECT_FLOAT_EQ(card.transform().position().x, onCard.x + 50.f);  // the pivot follows the finger

    input.pointerMove(onNothing.x, onNothing.y);
    input.pointerUp(onNothing.x, onNothing.y);
    runtime.step(0.016f);
    // No click entry follows the release, because the gesture became a drag; the failed drop is
    // told before the end of the drag.
    EXPECT_EQ(*journal, (Journal{"press", "event:down", "init", "beginDrag", "event:dragBegin", "leave", "event:up",
                                 "dropFailed", "endDrag", "event:dragEnd"}));
    EXPECT_EQ(card.parent(), &hand);
    EXPECT_EQ(card.rectTransform()->anchoredPosition(), (engine::Vec2{0.f, 0.f}));
    EXPECT_TRUE(cardInput.canvasGroup().blocksRaycasts());
    EXPECT_FALSE(cardInput.selected());
    EXPECT_FALSE(cardInput.dropped());
    EXPECT_EQ(cardInput.originPosition(), (engine::Vec2{0.f, 0.f}));
}

TEST_F(StandalonePointerInputTest, DetachSnapsAHeldCardBackAndDoesNothingWhenIdle) {
    Input& cardInput = listenedCard();
    cardInput.detach();  // idle: nothing moves
    EXPECT_EQ(card.parent(), &hand);
    input.pointerDown(onCard.x, onCard.y);
    input.pointerMove(onCard.x + 80.f, onCard.y);
    runtime.step(0.016f);
    cardInput.detach();  // the slot manager snaps held cards back
    EXPECT_EQ(card.rectTransform()->anchoredPosition(), (engine::Vec2{0.f, 0.f}));
    EXPECT_FALSE(cardInput.selected());
    // The finger lifts only after the detach, so this release meets a card that is no longer
    // selected.
    input.pointerUp(onCard.x + 80.f, onCard.y);
    runtime.step(0.016f);
    // The drag was released by the detach, so no end of drag follows.
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "endDrag"), 0);
}

TEST_F(StandalonePointerInputTest, ACardWithoutListenerStillRaisesTheClassWideEventsAndWarnsOnce) {
    logging::Capture capture;
    Input& cardInput = card.addComponent<Input>();
    input.tap(onCard);
    runtime.step(0.1f);
    input.drag(onCard, onNothing, 4);
    runtime.step(0.1f);
    cardInput.autoDrop();
    // The drag starts soon after the tap and still yields no click of either kind. The last entry
    // comes from autoDrop, which raises the double click event without a tap.
    EXPECT_EQ(*journal, (Journal{"event:down", "event:up", "event:click", "event:down", "event:dragBegin", "event:up",
                                 "event:dragEnd", "event:double Card"}));
    // The tap, the drag and autoDrop all run without a listener, so a warning per report would
    // give a higher count. Each matching entry adds 1, as the comparison yields a bool.
    int warnings = 0;
    for (const auto& e : capture.entries()) warnings += e.text.find("no pointer listener") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(card.parent(), &hand);
}

TEST_F(StandalonePointerInputTest, ADropReleaseMakesTheCardTheSlotsChildKeepingItsLocalPlacement) {
    Input& cardInput = listenedCard();
    engine::GameObject& slot = canvas.addUiChild("Slot");
    slot.rectTransform()->setAnchoredPosition({0.f, 100.f});
    card.rectTransform()->setAnchoredPosition({5.f, 7.f});
    cardInput.onDropRelease(*slot.rectTransform());
    EXPECT_EQ(card.parent(), &slot);
    // Keeping the card's place on the board would have changed this value: with the card at (-195,
    // -393) from the board's centre and the slot at (0, 100), it would read (-195, -493).
    EXPECT_EQ(card.rectTransform()->anchoredPosition(), (engine::Vec2{5.f, 7.f}));
    EXPECT_TRUE(cardInput.dropped());
    // Raycasts stay off after a successful drop, unlike after the snap back.
    EXPECT_FALSE(cardInput.canvasGroup().blocksRaycasts());
    EXPECT_EQ(*journal, (Journal{"dropSuccess"}));
}

}  // namespace
