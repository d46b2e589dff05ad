// The card side of the first-generation board: dealing, slots, drops, clashes and the automatic play.
#include <gtest/gtest.h>

#include "FirstGenerationBoardFixture.h"
#include "engine/Input.h"
#include "game/card/DropView.h"
#include "log/Log.h"

#include <set>

namespace {

using namespace com::tarnwickgames;
using game::GamePlayCardView;

// Adds nothing to the shared fixture. The tests call the board's methods directly and move
// simulated time on with frames, so a figure such as 2.4f is engine seconds, not waiting time.
class FirstGenerationCardsTest : public testsupport::FirstGenerationBoardFixture {};

// Follows the opening deal from an empty table to a playable hand. The three hand cards and the
// next card differ in scale and in whether they accept the pointer, and both differences are
// checked here.
TEST_F(FirstGenerationCardsTest, ThreeHandCardsReachTheirSlotsAfterTheDealAndTheFourthWaitsInTheNextSlot) {
    cards = deck();
    board.InitializeActiveDeckView(cards);
    ASSERT_EQ(board.playerCardsList.size(), 12u);
    board.InitializeSlots({cards[0], cards[1], cards[2]}, {cards[3]});
    // 2.2 s is just short of the end of the deal and the 0.2 s below carries it past, so the end
    // is pinned between 2.2 and 2.4 s. Other tests step 2.4 s for the same reason.
    frames(2.2f);
    EXPECT_TRUE(board.handCardsSetup->activeSelf()) << "the deal is still showing";
    EXPECT_EQ(inSlot(0), nullptr);
    frames(0.2f);
    EXPECT_FALSE(board.handCardsSetup->activeSelf());
    for (int slot = 0; slot < 3; ++slot) {
        GamePlayCardView* view = inSlot(slot);
        ASSERT_NE(view, nullptr) << slot;
        // The expected name is computed from the slot: 0 gives A, 1 gives B, 2 gives C. This
        // relies on deck() naming its cards in alphabetical order.
        EXPECT_EQ(view->CardInfo()->Name, std::string(1, static_cast<char>('A' + slot)));
        EXPECT_FLOAT_EQ(view->transform().localScale().x, 1.38f);
        EXPECT_TRUE(view->gameObject().activeInHierarchy());
        EXPECT_TRUE(view->canvasGroup->blocksRaycasts());
    }
    engine::GameObject& next = board.nextCardSlot[0]->gameObject();
    // Must be an ASSERT, because child(0) is read right after it.
    ASSERT_EQ(next.childCount(), 1u);
    auto* waiting = next.child(0).getComponent<GamePlayCardView>();
    EXPECT_EQ(waiting->CardInfo()->Name, "D");
    EXPECT_FLOAT_EQ(next.transform().localScale().x, 0.8f);
    EXPECT_FALSE(waiting->canvasGroup->blocksRaycasts()) << "the next card cannot be picked up";
    EXPECT_EQ(board.playerNextCardsList.size(), 1u);
}

// Z and Y are not among the dealt cards, so no view exists for them. A missing card keeps its
// index: B is second in the hand list and lands in slot 1, it does not move up into the free slot
// 0. In the next-card list the missing Y does not block E, which comes after it.
TEST_F(FirstGenerationCardsTest, CardsWithoutAViewAreSkippedWithTheirLogLines) {
    cards = deck();
    board.InitializeActiveDeckView(cards);
    // Has to be alive before InitializeSlots, so that lines written during the call and during the
    // deal are both caught.
    logging::Capture log;
    board.InitializeSlots({card("Z", false), cards[1]}, {card("Y", false), cards[4]});
    frames(2.4f);
    EXPECT_TRUE(log.contains("hand Cardview not found"));
    EXPECT_TRUE(log.contains("next Cardview not found"));
    EXPECT_EQ(inSlot(0), nullptr) << "slot 0 belonged to the missing card";
    ASSERT_NE(inSlot(1), nullptr);
    EXPECT_EQ(inSlot(1)->CardInfo()->Name, "B");
    EXPECT_EQ(board.nextCardSlot[0]->gameObject().child(0).getComponent<GamePlayCardView>()->CardInfo()->Name, "E");
}

// The shown level has three possible sources: the card's own level name, the name of the maximum,
// and the match's level. With a maximum of 3, a level 4 card shows Epic and a level 2 card shows
// Rare. A maximum of 0 means no limit, so level 4 then shows Rare as well. Without a restriction
// none of this counts and the card shows Legendary.
TEST_F(FirstGenerationCardsTest, TheShownLevelFollowsTheTournamentRestriction) {
    struct Case {
        const char* what;
        bool restricted;
        int maximumLevel;
        int cardLevel;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"no restriction: the card's own level", false, 3, 4, "Legendary"},
        {"above the maximum: the maximum's name", true, 3, 4, "Epic"},
        {"within the maximum: the match's level", true, 3, 2, "Rare"},
        {"no maximum: the match's level", true, 0, 4, "Rare"},
    };
    for (const Case& c : cases) {
        // Each row builds its own runtime, canvas and view, so playerCardsList starts empty and
        // the size of 1 below belongs to this row alone. The fixture's board is not used in this
        // test.
        engine::Runtime local;
        engine::GameObject& localCanvas = common::shellui::canvasRoot("Canvas", nullptr, 0);
        game::GamePlayView& view = game::buildGamePlayView(localCanvas);
        auto record = std::make_shared<gamemodels::MatchData>();
        record->setIscardsRestriction(c.restricted);
        record->setMaximumCardLevel(c.maximumLevel);
        record->setMaximumCardsLevel("Epic");
        record->setCardLevel("Rare");
        // The record must be in place before the deck is built, because the level is chosen while
        // the card views are made; the texts are read straight afterwards with no frame in
        // between.
        view.matchData = record;
        view.InitializeActiveDeckView({card("A", false, c.cardLevel, "Legendary")});
        ASSERT_EQ(view.playerCardsList.size(), 1u) << c.what;
        EXPECT_EQ(view.playerCardsList[0]->cardTypeText->text(), c.expected) << c.what;
        EXPECT_EQ(view.playerCardsList[0]->LevelName, c.expected) << c.what;
    }
}

// The level passed in is shown only when the card is restricted and the level is not empty; the
// other combinations show Common. The mark depends on the card type alone.
TEST_F(FirstGenerationCardsTest, TheCardFaceShowsTheLevelAndTheMarkOfItsType) {
    struct Case {
        const char* what;
        common::CardType type;
        bool restricted;
        std::string level;
        std::string shownLevel;
        std::string mark;
    };
    const std::vector<Case> cases{
        {"restricted to Rare", common::CardType::BATTING, true, "Rare", "Rare", "SPR_BatIcon"},
        {"restricted without a level", common::CardType::BOWLING, true, "", "Common", "SPR_BallIcon"},
        {"not restricted", common::CardType::BATTING, false, "Rare", "Common", "SPR_BatIcon"},
        {"an all-rounder keeps the template's mark", common::CardType::ALLROUNDER, false, "", "Common", "Template"},
    };
    for (const Case& c : cases) {
        GamePlayCardView& face = *board.cardViewTemplate;
        // The four rows share one face, so the mark is reset each time. An all-rounder leaves the
        // sprite untouched, and without the reset the last row would still show the SPR_BatIcon of
        // the row before it.
        face.shotTypeImage->setSprite(engine::Sprite{"Template", nullptr, {}});
        auto shown = card("A", false);
        shown->CardType = c.type;
        face.InitializeCard(shown, c.restricted, c.level);
        EXPECT_EQ(face.cardTypeText->text(), c.shownLevel) << c.what;
        EXPECT_EQ(face.shotTypeImage->spriteName(), c.mark) << c.what;
        // The face carries the display name, "A shown", and not the card's Name, which is "A".
        EXPECT_EQ(face.Name, "A shown") << c.what;
    }
}

// Three cards go through one face in turn: B has slanted art, A has only the normal art and Q has
// neither. Because the face is reused, the last step also proves that A's sprite is cleared and
// not left standing.
TEST_F(FirstGenerationCardsTest, TheFaceTakesTheSlantedArtAndFallsBackToTheNormalArt) {
    GamePlayCardView& face = *board.cardViewTemplate;
    face.InitializeCard(card("B", false), false, "");
    EXPECT_EQ(face.icon->spriteName(), "B") << "slanted art";
    face.InitializeCard(card("A", false), false, "");
    EXPECT_EQ(face.icon->spriteName(), "A") << "no slanted art: the normal card";
    face.InitializeCard(card("Q", false), false, "");
    EXPECT_EQ(face.icon->spriteName(), "") << "no art at all";
}

// Automatic plays are limited to two. From a count of 0 or 1 a hand card is returned and the count
// rises by one; at 2 there is no card, the count stays and finishMatch is raised. A card in the
// player's hand at that moment goes before the random choice and costs nothing, and a card already
// dropped ends the matter with a null result and no give-up.
TEST_F(FirstGenerationCardsTest, TheAutomaticPlayFollowsItsRules) {
    struct Case {
        const char* what;
        int earlierAutoPlays;
        bool dragging;
        bool dropHeld;
        bool expectCard;
        int countAfter;
        bool givesUp;
    };
    const std::vector<Case> cases{
        {"first timeout: a hand card, counted", 0, false, false, true, 1, false},
        {"second timeout: a hand card, counted", 1, false, false, true, 2, false},
        {"third timeout: none and the match is finished", 2, false, false, false, 2, true},
        {"a dragged card is the one, not counted", 0, true, false, true, 0, false},
        {"a card already dropped: none", 0, false, true, false, 0, false},
    };
    // The board is dealt once for all rows, so each row sets its own count and afterwards takes
    // back its drag flag and its drop.
    dealAbcWithD();
    for (const Case& c : cases) {
        raised.clear();
        match->setAutoCardDeployCount(c.earlierAutoPlays);
        GamePlayCardView& b = *inSlot(1);
        b.isMoving = c.dragging;
        // The drop has to come before GetRandomHandCard is asked, since the rule under test looks
        // at what already lies on the table.
        if (c.dropHeld) board.DropCardAuto(*inSlot(2));
        GamePlayCardView* chosen = board.GetRandomHandCard();
        EXPECT_EQ(chosen != nullptr, c.expectCard) << c.what;
        if (c.dragging) {
            EXPECT_EQ(chosen, &b) << c.what;
        }
        EXPECT_EQ(match->AutoCardDeployCount(), c.countAfter) << c.what;
        EXPECT_EQ(raised, c.givesUp ? std::vector<std::string>{"finishMatch"} : std::vector<std::string>{}) << c.what;
        b.isMoving = false;
        if (c.dropHeld) board.TempResetContainers();
    }
}

TEST_F(FirstGenerationCardsTest, TheSameSeedPicksTheSameCards) {
    dealAbcWithD();
    // Asking for a card does not take it out of the hand, so eight picks in a row draw from the
    // same three cards.
    auto picks = [&](std::uint32_t seed) {
        board.seedRandom(seed);
        std::vector<std::string> names;
        for (int i = 0; i < 8; ++i) {
            // The count goes back to 0 before each pick. Otherwise the third pick would reach the
            // limit of two, return null and crash on CardInfo().
            match->setAutoCardDeployCount(0);
            names.push_back(board.GetRandomHandCard()->CardInfo()->Name);
        }
        return names;
    };
    const auto first = picks(7);
    EXPECT_EQ(picks(7), first);
    // The picks are fixed by the seed, so this check gives the same result on every run. It guards
    // against a choice that is repeatable only because it returns one card all the time.
    std::set<std::string> distinct(first.begin(), first.end());
    EXPECT_GT(distinct.size(), 1u) << "the choice is spread over the hand";
}

// Two separate rules can hold a clash back: the counter reaching 6, and a wicket. The test reaches
// the first with six balls, starts a new innings to reset the counter, and then triggers the
// second alone.
TEST_F(FirstGenerationCardsTest, OnlySixClashesShowInAnInningsAndNoneAfterAWicket) {
    dealAbcWithD();
    for (int ball = 1; ball <= 6; ++ball) {
        board.UpdateDropContainers();
        EXPECT_TRUE(board.CardClash->activeSelf()) << ball;
        // 1.1 s is enough for the clash to hide itself, so the next pass of the loop sees it shown
        // anew and not left over from the ball before.
        frames(1.1f);
    }
    EXPECT_FALSE(board.CardClash->activeSelf());
    board.UpdateDropContainers();
    EXPECT_TRUE(soundPlaying("CardClash"));
    EXPECT_FALSE(board.CardClash->activeSelf()) << "a seventh ball shows no clash";
    // The seventh call still plays the sound but does not count on, so the counter stops at 6.
    EXPECT_EQ(board.counter, 6);

    board.UpdateToSecondInnings({cards[6], cards[7], cards[8]}, {cards[9]});
    EXPECT_EQ(board.counter, 0);
    // The counter is 0 at this point, so only the wicket can be what suppresses the next clash. A
    // runs value of -1 stands for the wicket.
    board.UpdateScoreBoard(-1, 1, 0);  // a wicket
    frames(1.1f);
    board.UpdateDropContainers();
    EXPECT_FALSE(board.CardClash->activeSelf()) << "no clash after a wicket";
    board.UpdateToSecondInnings({cards[0], cards[1], cards[2]}, {cards[3]});
    board.UpdateDropContainers();
    EXPECT_TRUE(board.CardClash->activeSelf()) << "the next innings shows clashes again";
}

// A ball is scored first so that the strip has something to clear. The strip and the container are
// checked right after the call, the new hand only once the deal has run.
TEST_F(FirstGenerationCardsTest, TheSecondInningsDealsTheNewHandAndClearsTheStrip) {
    dealAbcWithD();
    board.UpdateScoreBoard(4, 1, 4);
    board.UpdateToSecondInnings({cards[6], cards[7], cards[8]}, {cards[9]});
    EXPECT_FALSE(board.overBallsScoreTexts[0]->gameObject().parent()->activeSelf());
    EXPECT_EQ(board.OverBallImageHud[0]->spriteName(), "BallNormal");
    EXPECT_EQ(board.playedCardsContainer->childCount(), 5u) << "three hand cards, the next card, the opponent's face";
    frames(2.4f);
    // The hand is cards 6 to 8 of the deck, so slots 0 to 2 hold G, H and I.
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(inSlot(slot)->CardInfo()->Name, std::string(1, static_cast<char>('G' + slot)));
}

// Builds the broken state by hand: slot 0 holds A and C while slot 2 is empty. The repair moves
// the given card to the empty slot and hides that slot's placeholder. Calling it again with one
// card per slot must change nothing.
TEST_F(FirstGenerationCardsTest, ADoubledSlotIsRepairedIntoTheLastEmptySlot) {
    dealAbcWithD();
    GamePlayCardView& c = *inSlot(2);
    c.gameObject().setParent(&board.handCardSlots[0]->gameObject(), false);
    board.HandCardSlot3->setActive(true);
    board.fallbackForHandCardCheck(c);
    EXPECT_EQ(c.gameObject().parent(), &board.handCardSlots[2]->gameObject());
    EXPECT_FALSE(board.HandCardSlot3->activeSelf());
    board.fallbackForHandCardCheck(c);  // nothing doubled: nothing moves
    EXPECT_EQ(c.gameObject().parent(), &board.handCardSlots[2]->gameObject());
}

// The face is put into the opponent's container at once but stays hidden while the throw plays.
// Within 1.4 s the two swap: the animation goes off and the face comes on, with the level that was
// passed in.
TEST_F(FirstGenerationCardsTest, TheOpponentsCardShowsAfterItsThrow) {
    dealAbcWithD();
    board.ShowCardInOpponentContainer(cards[6], "Rare");
    auto& face = *board.opponentDropCardView;
    EXPECT_EQ(face.gameObject().parent(), board.opponentDropContainer.get());
    EXPECT_TRUE(board.OpponentDropAnimation->activeSelf());
    EXPECT_FALSE(face.gameObject().activeSelf());
    frames(1.4f);
    EXPECT_FALSE(board.OpponentDropAnimation->activeSelf());
    EXPECT_TRUE(face.gameObject().activeSelf());
    EXPECT_EQ(face.cardTypeText->text(), "Rare");
    EXPECT_EQ(board.AnimOpponentClashCard->PlayerName->text(), "G shown");
}

// Drags and clicks through the engine's pointer events.
class FirstGenerationDragTest : public testsupport::FirstGenerationBoardFixture {
protected:
    // The deal must come first, because the card views whose signals are listened to are made by
    // it. Each listener keeps its own copy of the card's name, so a drop is recorded by name even
    // after the loop variable is gone.
    FirstGenerationDragTest() {
        dealAbcWithD();
        for (auto& view : board.playerCardsList) {
            dropSignals.push_back(view->playerCardSignal->scoped([this, name = view->CardInfo()->Name] { dropped.push_back(name); }));
        }
    }
    engine::GameObject& zone() const { return *board.playerDropContainer; }
    // Like the other pointer helpers, runs one 0.02 s step after the event, so the engine has
    // handled it before the next one is sent.
    void press(engine::Vec2 at) {
        runtime.input().pointerDown(at.x, at.y);
        runtime.step(0.02f);
    }
    void moveTo(engine::Vec2 at) {
        runtime.input().pointerMove(at.x, at.y);
        runtime.step(0.02f);
    }
    void release(engine::Vec2 at) {
        runtime.input().pointerUp(at.x, at.y);
        runtime.step(0.02f);
    }
    // The starting point is read before the press, because the card moves with the pointer later.
    // The short move of 30 by 30 comes first so that a drag begins near the card before the
    // pointer jumps to its target.
    void dragTo(GamePlayCardView& card, engine::Vec2 to) {
        const engine::Vec2 from = centre(card.gameObject());
        press(from);
        moveTo({from.x + 30.f, from.y + 30.f});
        moveTo(to);
        release(to);
    }
    void click(GamePlayCardView& card) {
        const engine::Vec2 at = centre(card.gameObject());
        runtime.input().tap(at.x, at.y);
        runtime.step(0.02f);
    }

    std::vector<std::string> dropped;
    // Declared after dropped and therefore destroyed before it, so no listener outlives the list
    // it writes to.
    std::vector<ioc::ScopedListener> dropSignals;
};

// Uses the whole pointer path, from press to release over the container. The new parent, the flags
// and the signal have to agree: the card is locked against a second drag and its signal fires
// exactly once.
TEST_F(FirstGenerationDragTest, ACardDroppedOnThePlayersContainerIsPlayed) {
    GamePlayCardView& a = *inSlot(0);
    dragTo(a, centre(zone()));
    EXPECT_EQ(a.gameObject().parent(), &zone());
    EXPECT_TRUE(a.isCardPlayed);
    EXPECT_FALSE(a.isDraggable);
    EXPECT_FALSE(a.canvasGroup->blocksRaycasts());
    EXPECT_EQ(dropped, std::vector<std::string>{"A"});
    EXPECT_TRUE(inSlot(1)->isDraggable) << "the drag's end unlocks the other cards";
}

TEST_F(FirstGenerationDragTest, WhileOneCardIsDraggedTheOthersCannotStart) {
    GamePlayCardView& a = *inSlot(0);
    GamePlayCardView& b = *inSlot(1);
    const engine::Vec2 from = centre(a.gameObject());
    press(from);
    // A move of this size is enough to turn the press into a drag, which is when the other cards
    // are locked.
    moveTo({from.x + 30.f, from.y + 40.f});
    EXPECT_TRUE(a.isMoving);
    EXPECT_FALSE(b.isDraggable);
    EXPECT_FALSE(inSlot(2)->isDraggable);
    EXPECT_EQ(a.gameObject().parent()->name(), "Hand") << "the card leaves its slot while it travels";
    release({from.x + 30.f, from.y + 40.f});
    EXPECT_TRUE(b.isDraggable);
}

// A refused card must come back unchanged: same slot, draggable, open to the pointer and not
// marked as played. Only the occupied container writes the log line; a container that is not the
// player's refuses silently.
TEST_F(FirstGenerationDragTest, ReleasesThatNoContainerTakesReturnTheCard) {
    struct Case {
        const char* what;
        bool occupied;         // the container already holds a card
        bool playerContainer;  // the container takes cards at all
        bool overContainer;    // released over the container (else over empty board)
        bool logged;
    };
    const std::vector<Case> cases{
        {"over empty board space", false, true, false, false},
        {"over a container that holds a card", true, true, true, true},
        {"over a container that is not the player's", false, false, true, false},
    };
    auto* container = zone().getComponent<card::DropView>();
    for (const Case& c : cases) {
        GamePlayCardView& a = *inSlot(0);
        // Remembered before the drag, because the card is moved out of its slot while it travels.
        engine::GameObject* slot = a.gameObject().parent();
        GamePlayCardView* holder = nullptr;
        if (c.occupied) {
            holder = inSlot(1);
            // B is placed in the container directly and not dragged there, so it fires no drop
            // signal and dropped can stay empty for all rows.
            holder->gameObject().setParent(&zone(), false);
        }
        container->isPlayerContainer = c.playerContainer;
        logging::Capture log;
        dragTo(a, c.overContainer ? centre(zone()) : engine::Vec2{40.f, 700.f});
        EXPECT_EQ(a.gameObject().parent(), slot) << c.what;
        EXPECT_TRUE(a.isDraggable) << c.what;
        EXPECT_FALSE(a.isCardPlayed) << c.what;
        EXPECT_TRUE(a.canvasGroup->blocksRaycasts()) << c.what;
        EXPECT_EQ(log.contains("Player drop container already have card", logging::Level::Info), c.logged) << c.what;
        EXPECT_TRUE(dropped.empty()) << c.what;
        // Puts B back and opens the container again, since the next row uses the same board.
        if (holder) holder->gameObject().setParent(&board.handCardSlots[1]->gameObject(), false);
        container->isPlayerContainer = true;
    }
}

// The delay is a minimum gap between the clicks, in seconds. With a delay of 1, a gap of 0.2 s is
// too short and nothing is played, while 1.5 s plays the card; with 0 even 0.1 s is enough. The
// count returns to 0 in the refused case too, so a later click starts a new pair.
TEST_F(FirstGenerationDragTest, TwoClicksPlayTheCardWhenTheyAreFarEnoughApart) {
    struct Case {
        const char* what;
        int clickDelay;
        float gap;
        bool played;
    };
    const std::vector<Case> cases{
        {"no delay: the second click plays", 0, 0.1f, true},
        {"0.2 s apart with a 1 s delay: nothing", 1, 0.2f, false},
        {"1.5 s apart with a 1 s delay: played", 1, 1.5f, true},
    };
    for (const Case& c : cases) {
        played.clear();
        GamePlayCardView& a = *inSlot(0);
        a.m_clickDelay = c.clickDelay;
        click(a);
        frames(c.gap, 0.02f);
        click(a);
        EXPECT_EQ(played, c.played ? std::vector<std::string>{"A"} : std::vector<std::string>{}) << c.what;
        EXPECT_EQ(a.gameObject().parent() == &zone(), c.played) << c.what;
        EXPECT_EQ(a.m_clickCount, 0) << c.what << ": the count restarts";
        if (c.played) {
            EXPECT_TRUE(a.isAutoDropped) << c.what;
            EXPECT_FLOAT_EQ(a.transform().localScale().x, 1.6f) << c.what;
            // The next row clicks the same card, so it is thrown back into the hand and its drag,
            // pointer and auto-drop flags are set back by hand.
            board.ThrowBackToHand(a);
            a.SetDrag(true);
            a.isAutoDropped = false;
            a.SetRayCast(true);
        }
    }
}

}  // namespace
