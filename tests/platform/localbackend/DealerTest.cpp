// Hands by role: three cards and two waiting ones of one role, topped up when a deck is short, and
// the turn of a played card through the waiting cards.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "localbackend/CardCatalogue.h"
#include "localbackend/Dealer.h"

namespace {

using localbackend::CardRole;

TEST(Dealer, AHandHoldsOnlyCardsOfItsRoleWhateverTheDeck) {
    // Each row is dealt once for each role. The deck is what the player brings, and the reserve
    // holds further cards that may fill a hand the deck cannot.
    struct Case {
        const char* what;
        std::vector<std::string> deck;
        std::vector<std::string> reserve;
    };
    const std::vector<Case> cases{
        {"the starter deck", localbackend::starterCardNames(), {}},
        {"a deck of batting cards only", localbackend::starterCardNames(CardRole::Batting), {}},
        {"a short deck and owned cards", {"bat_loft", "bowl_doosra"}, {"bowl_googly", "bat_scoop"}},
        {"no deck", {}, {}},
        {"unknown names", {"no-such-card", "bowl_line", "bowl_line"}, {}},
    };
    for (const Case& c : cases) {
        for (const CardRole role : {CardRole::Batting, CardRole::Bowling}) {
            SCOPED_TRACE(std::string(c.what) + (role == CardRole::Batting ? ", batting" : ", bowling"));
            // A fixed seed, made anew for each deal, so a failing row fails the same way on the
            // next run and does not depend on the rows before it.
            std::mt19937 random(7);
            const auto hand = localbackend::deal(c.deck, c.reserve, role, random);
            ASSERT_EQ(hand.handCards.size(), localbackend::handSize);
            ASSERT_EQ(hand.nextCards.size(), localbackend::waitingCards);
            // The three cards in hand and the two waiting are checked as one group of five, since
            // a card may not stand in both places either.
            std::vector<std::string> all = hand.handCards;
            all.insert(all.end(), hand.nextCards.begin(), hand.nextCards.end());
            for (const auto& card : all) EXPECT_EQ(localbackend::roleOf(card), role) << card;
            // Sorting brings equal names together, which adjacent_find needs in order to find a
            // repeated card.
            std::sort(all.begin(), all.end());
            EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << "no card twice";
            for (const auto& card : c.deck) {
                const bool roleCard = localbackend::roleOf(card) == role;
                // A deck of at most five cards fits into the five places, so none of its cards of
                // this role may be passed over. A larger deck can leave some out.
                if (roleCard && c.deck.size() <= 5) {
                    EXPECT_NE(std::find(all.begin(), all.end(), card), all.end()) << card << " of the deck is dealt";
                }
            }
        }
    }
}

TEST(Dealer, APlayedCardWaitsBehindTheNextCards) {
    localbackend::Hand hand{{"a", "b", "c"}, {"d", "e"}};
    EXPECT_FALSE(localbackend::playFromHand(hand, "d")) << "a waiting card is not in the hand";
    ASSERT_TRUE(localbackend::playFromHand(hand, "b"));
    EXPECT_EQ(hand.handCards, (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(hand.nextCards, (std::vector<std::string>{"e", "b"}));
    // Traced from a, c, d with e, b waiting: playing a gives c, d, e with b, a waiting, and
    // playing c gives d, e, b with a, c waiting. A played card thus returns after two further
    // plays.
    ASSERT_TRUE(localbackend::playFromHand(hand, "a"));
    ASSERT_TRUE(localbackend::playFromHand(hand, "c"));
    EXPECT_EQ(hand.handCards, (std::vector<std::string>{"d", "e", "b"})) << "the first played card is back";
}

}  // namespace
