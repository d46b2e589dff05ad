// The hand on the match board, driven through the engine's pointer input like a player would:
// the deal, draws into free slots, the lock while one card is handled or dropped, the automatic
// pick and the pool of reused card views.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DragAndDropBehaviour/DropBehaviour.h"
#include "common/FunctionTimer.h"
#include "common/ShellWidgets.h"
#include "data/Card.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "game/v2/SlotManager.h"
#include "log/Log.h"

namespace {

using namespace com::tarnwickgames;
using DragAndDropBehaviour::DropBehaviour;
using game::v2::GamePlayCardView;
using game::v2::SlotManager;

// The one name goes into several of the card's fields, so tests can compare it with the view's
// cardName and look the card up by it.
data::CardPtr card(const std::string& name, data::CardType type = data::CardType::Batting) {
    return std::make_shared<data::Card>(name, 1, name, "", name, "Common", type);
}

// Builds the hand and a drop slot on a bare canvas, with no match around them. Tests call the hand
// directly for what the game would do and use the pointer for what the player does.
class SlotManagerTest : public ::testing::Test {
protected:
    SlotManagerTest() {
        // The availability is static, so it outlives a test. A test that ends with a card in the
        // slot leaves it closed, which is why it is opened here and again in the destructor.
        DropBehaviour::setAvailability(true);
        // The HUD's drop slot above the hand: centre (360, 640).
        dropSlot.rectTransform()->setSizeDelta({160.f, 220.f});
        dropSlot.addComponent<engine::Image>();
        dropSlot.addComponent<DropBehaviour>(true);
        runtime.step(0.016f);
        // A fixed seed makes the random picks the same on every run.
        hand.seedRandom(7);
    }
    ~SlotManagerTest() override {
        DropBehaviour::setAvailability(true);
        // The destructor's body runs before the members are destroyed, so pending timers are gone
        // while the runtime and the hand still exist.
        common::FunctionTimer::DestroyAll();
    }

    void frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) runtime.step(dt);
    }
    // 20 frames of 0.05 s are a full second, against 0.45 s for three flights. Call it once per
    // test, on a fresh counter, since it expects exactly one completion. A failed assertion leaves
    // only this helper, not the calling test.
    void dealThree() {
        hand.Initialize({card("Drive"), card("Pull"), card("Sweep")}, false, "", -1, "", [this] { ++dealt; });
        frames(20);
        ASSERT_EQ(dealt, 1);
    }
    // Gives x = 160, 360 and 560 for slots 0 to 2, at y = 150. The middle slot lies straight below
    // the drop slot.
    static engine::Vec2 slotCentre(int slot) { return {160.f + 200.f * static_cast<float>(slot), 150.f}; }
    engine::GameObject* slotObject(int slot) { return &hand.m_cardSlots[static_cast<std::size_t>(slot)]->gameObject(); }
    // Returns null for an empty slot and also for one holding two objects, so a doubly filled slot
    // does not pass for a good one.
    GamePlayCardView* inSlot(int slot) {
        engine::GameObject* s = slotObject(slot);
        return s->childCount() == 1 ? s->child(0).getComponent<GamePlayCardView>() : nullptr;
    }
    static bool takesPointer(GamePlayCardView& v) { return v.input()->canvasGroup().blocksRaycasts(); }
    static float alpha(GamePlayCardView& v) { return v.input()->canvasGroup().alpha(); }

    // The order of these members matters: the objects below are created while the runtime exists,
    // and because it is declared first it is destroyed last.
    engine::Runtime runtime;
    engine::GameObject& canvas = common::shellui::canvasRoot("TestCanvas", nullptr, 0);
    engine::GameObject& dropSlot = canvas.addUiChild("PlayerDropSlot");
    SlotManager& hand = game::v2::buildSlotManager(canvas);
    engine::Input& input = runtime.input();
    int dealt = 0;
};

TEST_F(SlotManagerTest, DealIsThreeFlightsInARowAndCompletesAfterTheThird) {
    hand.Initialize({card("Drive"), card("Pull"), card("Sweep")}, false, "", -1, "", [this] { ++dealt; });
    // Each flight takes 0.15 s and starts when the one before landed.
    std::vector<std::size_t> seated;
    // Twelve frames are 0.6 s, enough for the three flights of 0.45 s in all.
    for (int frame = 0; frame < 12; ++frame) {
        runtime.step(0.05f);
        std::size_t inSlots = 0;
        for (int s = 0; s < 3; ++s) inSlots += slotObject(s)->childCount();
        seated.push_back(inSlots);
        // Frames 0 to 7 reach 0.40 s, when the third card is still in the air. Frame 8 ends right
        // at 0.45 s, where rounding could tip it either way, so it is left out.
        if (frame < 8) {
            EXPECT_EQ(dealt, 0) << "frame " << frame;
        }
    }
    EXPECT_EQ(dealt, 1);
    EXPECT_EQ(seated.front(), 1u) << "the first card is put under its slot as its flight starts";
    EXPECT_EQ(seated.back(), 3u);
    const std::vector<std::string> names{"Drive", "Pull", "Sweep"};
    for (int s = 0; s < 3; ++s) {
        GamePlayCardView* v = inSlot(s);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->cardName, names[static_cast<std::size_t>(s)]);
        EXPECT_EQ(v->gameObject().name(), "HandCard" + std::to_string(s));
        EXPECT_TRUE(v->gameObject().activeSelf());
        EXPECT_FALSE(takesPointer(*v)) << "the hand stays locked until the first turn";
        EXPECT_NEAR(v->cardRect().anchoredPosition().x, 0.f, 0.01f);
    }
    EXPECT_EQ(hand.handCards().size(), 3u);
}

TEST_F(SlotManagerTest, ShortOrUnknownHandDealsOnlyKnownCardsAndStillCompletes) {
    logging::Capture log;
    // One of the two entries is null, so only slot 0 is filled. The completion must still come,
    // exactly once, or whoever waits for the deal would wait forever.
    hand.Initialize({card("Drive"), nullptr}, false, "", -1, "", [this] { ++dealt; });
    frames(20);
    EXPECT_EQ(dealt, 1);
    ASSERT_EQ(hand.handCards().size(), 1u);
    EXPECT_EQ(inSlot(0)->cardName, "Drive");
    EXPECT_EQ(inSlot(1), nullptr);
    EXPECT_EQ(inSlot(2), nullptr);
    EXPECT_TRUE(log.contains("not an owned card"));
    EXPECT_TRUE(log.mentions("slots stay free"));
}

TEST_F(SlotManagerTest, DrawFillsTheFreedSlotDimmedAndAFullHandTakesNothing) {
    dealThree();
    logging::Capture log;
    hand.GetHandCard(card("Hook"), false, "", -1, "");
    EXPECT_EQ(hand.handCards().size(), 3u) << "no free slot";
    EXPECT_TRUE(log.mentions("no free slot"));

    // The middle card leaves for the board (the drop slot took it); its slot is free again.
    GamePlayCardView* played = inSlot(1);
    // Moves the view by hand in place of a real drop. SetToPlayed() then takes the card out of the
    // hand, and a second call for the same name finds nothing.
    played->gameObject().setParent(&dropSlot, false);
    EXPECT_EQ(hand.SetToPlayed("Pull"), played);
    EXPECT_EQ(played->gameObject().name(), "PlayedCard");
    EXPECT_EQ(hand.SetToPlayed("Pull"), nullptr) << "already out of the hand";
    hand.GetHandCard(card("Hook"), false, "", -1, "");
    frames(10);
    GamePlayCardView* drawn = inSlot(1);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->cardName, "Hook");
    EXPECT_EQ(drawn->gameObject().name(), "HandCard1");
    EXPECT_NE(drawn, played) << "the played view stays on the board";
    EXPECT_FALSE(takesPointer(*drawn));
    EXPECT_FLOAT_EQ(alpha(*drawn), SlotManager::kDimmedAlpha);
    hand.GetHandCard(nullptr, false, "", -1, "");
    EXPECT_EQ(hand.handCards().size(), 3u);

    // A card reported as played that never left its slot (no drop) still frees the slot for the draw.
    GamePlayCardView* stayed = inSlot(0);
    // This time nothing has moved the view, so SetToPlayed() itself has to take it out of slot 0.
    // If it stayed there, the draw below would find no free slot.
    ASSERT_EQ(hand.SetToPlayed("Drive"), stayed);
    EXPECT_EQ(slotObject(0)->childCount(), 0u);
    hand.GetHandCard(card("Glance"), false, "", -1, "");
    frames(10);
    ASSERT_NE(inSlot(0), nullptr);
    EXPECT_EQ(inSlot(0)->cardName, "Glance");
}

TEST_F(SlotManagerTest, EnablingAndDisablingTheHandFadesAndGatesEveryCard) {
    dealThree();
    hand.EnableRayCast(true);
    // A quarter of a second lets the fade finish, because the opacity is compared with its end
    // value.
    frames(5);
    for (GamePlayCardView* v : hand.handCards()) {
        EXPECT_TRUE(takesPointer(*v));
        EXPECT_FLOAT_EQ(alpha(*v), 1.f);
    }
    hand.EnableRayCast(false);
    frames(5);
    for (GamePlayCardView* v : hand.handCards()) {
        EXPECT_FALSE(takesPointer(*v));
        EXPECT_FLOAT_EQ(alpha(*v), SlotManager::kDimmedAlpha);
    }
}

TEST_F(SlotManagerTest, DraggingACardIntoTheOpenSlotLocksTheRestOfTheHand) {
    dealThree();
    hand.EnableRayCast(true);
    frames(5);
    std::vector<std::string> dropped;
    auto hook = hand.onHandCardDropped.addListener([&](GamePlayCardView& v) { dropped.push_back(v.cardName); });
    input.drag(slotCentre(2), {360.f, 640.f}, 6);
    frames(6);
    EXPECT_EQ(dropped, (std::vector<std::string>{"Sweep"}));
    // The dropped card can still be found by name: the drop moves its object, but SetToPlayed()
    // has not been called yet.
    GamePlayCardView* sweep = hand.GetHintUsedCard("Sweep");
    ASSERT_NE(sweep, nullptr);
    EXPECT_EQ(sweep->gameObject().parent(), &dropSlot);
    EXPECT_EQ(sweep->gameObject().name(), "DroppedCard");
    EXPECT_EQ(slotObject(2)->childCount(), 0u) << "its slot is free for the next card";
    EXPECT_FALSE(DropBehaviour::isAvailable()) << "one card per turn";
    for (GamePlayCardView* v : hand.handCards()) EXPECT_FALSE(takesPointer(*v)) << v->cardName;
    EXPECT_FLOAT_EQ(alpha(*inSlot(0)), SlotManager::kDimmedAlpha);
    // The listener writes to a local vector, while the hand belongs to the fixture and lives
    // longer. It has to be removed before the vector goes away.
    hand.onHandCardDropped.removeListener(hook);
}

TEST_F(SlotManagerTest, DoubleClickPlacesTheCardInTheSlot) {
    dealThree();
    hand.EnableRayCast(true);
    frames(5);
    input.tap(slotCentre(0));
    // The taps are 0.1 s apart, close enough to count as a double click. No drag is involved, so
    // the hand must move the card to the drop slot by itself.
    runtime.step(0.1f);
    input.tap(slotCentre(0));
    frames(8);
    GamePlayCardView* drive = hand.GetHintUsedCard("Drive");
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(drive->gameObject().parent(), &dropSlot);
    EXPECT_FALSE(DropBehaviour::isAvailable());
    EXPECT_TRUE(slotObject(0)->childCount() == 0);
}

TEST_F(SlotManagerTest, WithTheSlotClosedPressingACardStartsNoDrag) {
    dealThree();
    hand.EnableRayCast(true);
    frames(5);
    // Closed after the hand was enabled, so the cards still take the pointer when the press
    // arrives and the refusal has to come from the press itself.
    DropBehaviour::setAvailability(false);
    input.pointerDown(slotCentre(1).x, slotCentre(1).y);
    runtime.step(0.016f);
    // The press alone already locks the whole hand, the pressed card included. The moves and the
    // release over the drop slot must then have no effect.
    for (GamePlayCardView* v : hand.handCards()) EXPECT_FALSE(takesPointer(*v)) << v->cardName;
    input.pointerMove(360.f, 500.f);
    runtime.step(0.016f);
    input.pointerMove(360.f, 640.f);
    runtime.step(0.016f);
    input.pointerUp(360.f, 640.f);
    frames(3);
    EXPECT_EQ(inSlot(1)->cardName, "Pull") << "the card never left its slot";
    EXPECT_NEAR(inSlot(1)->cardRect().anchoredPosition().y, 0.f, 0.01f);
    EXPECT_EQ(dropSlot.childCount(), 0u);
}

TEST_F(SlotManagerTest, AutomaticPickPrefersTheHeldCardElseARandomHandCard) {
    EXPECT_EQ(hand.GetRandomCard(), nullptr) << "empty hand";
    dealThree();
    hand.EnableRayCast(true);
    frames(5);
    // Hold the left card mid-drag.
    input.pointerDown(slotCentre(0).x, slotCentre(0).y);
    runtime.step(0.016f);
    // The drop slot covers y from 530 to 750, so at 400 the card is being dragged but is not over
    // it. Releasing it there ends the hold without a drop.
    input.pointerMove(slotCentre(0).x + 40.f, 400.f);
    runtime.step(0.016f);
    GamePlayCardView* held = hand.GetHintUsedCard("Drive");
    ASSERT_TRUE(held->selected());
    // If the held card were ignored, ten even picks among three cards would all hit it about once
    // in 59,000 tries.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(hand.GetRandomCard(), held);
    input.pointerUp(slotCentre(0).x + 40.f, 400.f);
    frames(3);
    EXPECT_FALSE(held->selected());
    std::set<std::string> picked;
    // With even picks, the chance that 60 draws miss a given card is (2/3)^60, far below one in a
    // billion.
    for (int i = 0; i < 60; ++i) picked.insert(hand.GetRandomCard()->cardName);
    EXPECT_EQ(picked, (std::set<std::string>{"Drive", "Pull", "Sweep"}));
}

TEST_F(SlotManagerTest, FinishedBallViewsAreReusedOldestFirstThenClonesAreMade) {
    dealThree();
    GamePlayCardView* first = hand.SetToPlayed("Drive");
    GamePlayCardView* second = hand.SetToPlayed("Sweep");
    // Set here so that the reset on reuse can be seen further down.
    first->isAutoPlayedCard = true;
    hand.OnTurnCompleted(*first);
    hand.OnTurnCompleted(*second);
    hand.OnTurnCompleted(*second);  // a repeat does not pool it twice
    EXPECT_EQ(hand.poolSize(), 2u);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(first->gameObject().parent(), &hand.m_upcomingCardsSlot->gameObject());
    EXPECT_EQ(first->gameObject().name(), "PooledCard");

    // The pool hands out the view that finished first.
    EXPECT_EQ(&hand.GetCardView(), first);
    EXPECT_TRUE(first->cardName.empty()) << "reset for reuse";
    EXPECT_FALSE(first->isAutoPlayedCard);
    EXPECT_EQ(&hand.GetCardView(), second);
    // Both pooled views are taken by now, so this one has to be a new clone. The template itself
    // must not be handed out, as later clones are made from it.
    GamePlayCardView& fresh = hand.GetCardView();
    EXPECT_NE(&fresh, first);
    EXPECT_NE(&fresh, second);
    EXPECT_NE(&fresh, hand.cardTemplateView.get());
    EXPECT_EQ(fresh.gameObject().parent(), &hand.m_upcomingCardsSlot->gameObject());
}

TEST_F(SlotManagerTest, ClearReturnsTheWholeHandToThePoolAtFullOpacity) {
    dealThree();
    hand.Clear();
    EXPECT_TRUE(hand.handCards().empty());
    EXPECT_EQ(hand.poolSize(), 3u);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(slotObject(s)->childCount(), 0u);
    hand.Initialize({card("Late"), card("Cut"), card("Glance")}, false, "", -1, "", [this] { ++dealt; });
    frames(20);
    // Two completions: one from dealThree() and one from this deal.
    EXPECT_EQ(dealt, 2);
    EXPECT_EQ(hand.poolSize(), 0u) << "the new deal reuses the pooled views";
    EXPECT_FLOAT_EQ(alpha(*inSlot(0)), 1.f);
}

TEST_F(SlotManagerTest, ReopeningAfterAFailedPlayPutsTheCardBackAndUnlocksTheTurn) {
    dealThree();
    hand.EnableRayCast(true);
    frames(5);
    input.drag(slotCentre(1), {360.f, 640.f}, 6);
    frames(6);
    // Makes sure the card really left its slot. Otherwise the checks after ReopenHand() would also
    // pass for a card that had never moved.
    ASSERT_EQ(dropSlot.childCount(), 1u);
    hand.ReopenHand("Pull");
    frames(5);
    ASSERT_NE(inSlot(1), nullptr);
    EXPECT_EQ(inSlot(1)->cardName, "Pull");
    EXPECT_EQ(inSlot(1)->gameObject().name(), "HandCard1");
    EXPECT_EQ(dropSlot.childCount(), 0u);
    EXPECT_TRUE(DropBehaviour::isAvailable());
    for (GamePlayCardView* v : hand.handCards()) EXPECT_TRUE(takesPointer(*v)) << v->cardName;
    // The turn is playable again: the same card can be dropped once more.
    input.drag(slotCentre(1), {360.f, 640.f}, 6);
    // Checks the whole path with real pointer input, not just the flags: a card back in its slot
    // but deaf to the pointer, or a drop slot still closed, would fail here.
    frames(6);
    EXPECT_EQ(dropSlot.childCount(), 1u);
}

}  // namespace
