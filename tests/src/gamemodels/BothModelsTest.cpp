// One player record fills the live model and the older cache, as the player-record command does, and both
// tell the same story about the player's cards and active deck.

#include <gtest/gtest.h>

#include "PlayerInfoSample.h"
#include "data/Player.h"
#include "gamemodels/Player.h"

namespace {

namespace data = com::tarnwickgames::data;
namespace gm = com::tarnwickgames::gamemodels;
using stumpwell::sample::playerInfoAnswer;

TEST(BothModels, FillFromTheSameAnswer) {
    const nlohmann::json answer = nlohmann::json::parse(playerInfoAnswer().dump());
    data::Player live;
    gm::Player older;
    ASSERT_TRUE(live.fill(answer.at("playerInfo")).ok());
    ASSERT_EQ(older.fill(answer).status, gm::FillStatus::Filled);

    // The older cache's active deck is the live model's active deck, card for card.
    const auto liveDeck = *live.GetActiveDeckCards();
    ASSERT_EQ(liveDeck.size(), older.ActiveDeckCards().size());
    for (std::size_t i = 0; i < liveDeck.size(); ++i) {
        EXPECT_EQ(liveDeck[i]->name(), older.ActiveDeckCards()[i]->Name);
        EXPECT_EQ(liveDeck[i]->levelName(), older.ActiveDeckCards()[i]->LevelName);
        EXPECT_EQ(static_cast<int>(liveDeck[i]->cardType()), static_cast<int>(older.ActiveDeckCards()[i]->CardType));
    }
    // Every locked card of the cache is in the live catalogue and not owned there.
    for (const gm::CardPtr& locked : older.LockedCards()) {
        EXPECT_NE(live.GetCard(locked->Name), nullptr);
        EXPECT_EQ(live.GetActiveCard(locked->Name), nullptr);
    }
    EXPECT_EQ(live.availableEmojis(), older.ChatMessages());
    EXPECT_EQ(live.proTipsList(), older.ProTipsList());
    EXPECT_EQ(live.meta().matchesPlayed, older.MatchesPlayed());
    EXPECT_EQ(live.meta().referralCode, older.ReferralCode());
}

TEST(BothModels, AMalformedPlayerDocumentFailsBothWithoutTouchingThem) {
    data::Player live;
    gm::Player older;
    nlohmann::json answer = playerInfoAnswer();
    answer["playerInfo"] = "not a document";
    EXPECT_EQ(live.fill(answer["playerInfo"]).status, data::FillStatus::Malformed);
    EXPECT_EQ(older.fill(answer).status, gm::FillStatus::Malformed);
    EXPECT_EQ(live.GetCard("bat_000"), nullptr);
    EXPECT_TRUE(older.TotalCards().empty());
}

}  // namespace
