// The unfinished second deck screen, built and driven directly: nothing in the client opens it.

#include <gtest/gtest.h>

#include "DeckFixture.h"
#include "deck/v2/DeckBootStrap.h"
#include "deck/v2/DeckMediator.h"
#include "deck/v2/DeckView.h"

namespace {

using namespace decktest;

// Builds the second deck screen beside the live one and checks that it binds its own mediator and
// card pool, leaves the live screen's signals alone, and swaps pooled card views when the other
// half of the deck is chosen.
class DeckV2Test : public DeckFixture {};

TEST_F(DeckV2Test, BuiltAndBoundItTakesOnePooledCardViewPerCardOfTheChosenHalf) {
    start();
    auto& canvasSignal = *get<mainmenu::v2::UICanvasTypeSignal>();
    auto& deckData = *get<deck::GetDeckDataSignal>();
    // Counted before the second module is built, so that equal counts afterwards prove it added no
    // listener to the shared signals.
    const std::size_t canvasListeners = canvasSignal.listenerCount();
    const std::size_t deckDataListeners = deckData.listenerCount();

    deck::v2::buildDeckV2Module();
    frames(1);
    engine::GameObject& object = *engine::GameObject::find("DeckV2BootStrap")->findChild("DeckV2Canvas/DeckV2View");
    auto& view = *object.getComponent<deck::v2::DeckView>();
    ASSERT_NE(view.context(), nullptr);
    EXPECT_EQ(view.context()->validate(), std::vector<std::string>{});
    EXPECT_NE(dynamic_cast<deck::v2::DeckMediator*>(view.mediator()), nullptr);
    EXPECT_TRUE(view.m_pool.has_value()) << "the mediator made the pool when it registered";
    EXPECT_EQ(canvasSignal.listenerCount(), canvasListeners) << "the live screen signals are not touched";
    EXPECT_EQ(deckData.listenerCount(), deckDataListeners);
    canvasSignal.dispatch(mainmenu::v2::CanvasType::Deck, true);
    frames(1);
    EXPECT_FALSE(object.activeSelf()) << "the deck canvas type opens the live screen only";

    auto player = get<data::IPlayer>();
    const std::size_t batting = player->GetActiveDeckBatCards().size();
    const std::size_t bowling = player->GetActiveDeckBowlCards().size();
    // The unedited record has five cards in each half. After the tab press the pool must again
    // report 5 active views; 10 would mean the batting views were never given back.
    ASSERT_EQ(batting, 5u);
    ASSERT_EQ(bowling, 5u);
    // The canvas signal does not open this screen, so the mediator's handler is called directly.
    static_cast<deck::v2::DeckMediator*>(view.mediator())->onEnableDeck(true);
    EXPECT_TRUE(object.activeSelf());
    EXPECT_EQ(view.m_pool->GetAllActive().size(), batting);
    view.m_bowlingDeckBtn->press();
    EXPECT_EQ(view.m_pool->GetAllActive().size(), bowling);
    EXPECT_EQ(view.m_pool->GetAllActive().front()->gameObject().parent(), view.m_poolContainer.get());
    frames(1);
    // A card view is mediated, grows under a dragged card and counts as in the deck once dropped.
    deck::v2::DeckCardView& card = *view.m_pool->GetAllActive().front();
    EXPECT_NE(card.mediator(), nullptr);
    EXPECT_FALSE(card.m_inDeck);
    engine::RectTransform& slot = *view.m_handCardsContainer->rectTransform();
    card.onDropRelease(slot);
    EXPECT_TRUE(card.m_inDeck);

    // A tab calls its callback with its deck id, and nothing without one.
    int clicked = -1;
    // No callback has been given to this tab yet, so the click must do nothing and leave -1 in
    // place.
    view.m_decks[1]->onClick();
    EXPECT_EQ(clicked, -1);
    view.m_decks[1]->Initialize([&](int id) { clicked = id; }, 2);
    view.m_decks[1]->onClick();
    EXPECT_EQ(clicked, 2);
}

}  // namespace
