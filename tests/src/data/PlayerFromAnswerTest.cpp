// The player record read in place from a parsed answer, as the sign-in does, against the same record read
// from an nlohmann value: the models come out the same, and a malformed answer is refused the same way.

#include <gtest/gtest.h>

#include "PlayerInfoSample.h"
#include "backend/Document.h"
#include "data/Player.h"
#include "log/Log.h"

namespace com::tarnwickgames::data {
namespace {

using stumpwell::sample::cardName;
using stumpwell::sample::playerInfoAnswer;

TEST(PlayerFromAnswer, ReadsAsTheSameRecordAsAnNlohmannValue) {
    const nlohmann::json answer = playerInfoAnswer({.ownedCards = 40, .lockedCards = 10, .decks = 4, .deckSize = 6});
    const backend::Document doc = backend::Document::parse(answer.dump());
    const auto info = doc.getDocument("playerInfo");
    ASSERT_TRUE(info);
    Player fromAnswer, fromValue;
    ASSERT_TRUE(fromAnswer.fill(info->view()).ok());
    ASSERT_TRUE(fromValue.fill(answer["playerInfo"]).ok());

    EXPECT_EQ(fromAnswer.meta().playerId, fromValue.meta().playerId);
    EXPECT_EQ(fromAnswer.meta().coins, fromValue.meta().coins);
    EXPECT_EQ(fromAnswer.meta().activeDeck, fromValue.meta().activeDeck);
    for (int i : {0, 1, 17, 39, 45}) {
        const auto a = fromAnswer.GetCard(cardName(i));
        const auto v = fromValue.GetCard(cardName(i));
        ASSERT_TRUE(a && v) << cardName(i);
        EXPECT_EQ(a->name(), v->name());
        EXPECT_EQ(a->level(), v->level());
        EXPECT_EQ(a->description(), v->description());
        EXPECT_EQ(a->cardType(), v->cardType());
    }
    EXPECT_EQ(fromAnswer.GetActiveDeckBatCards().size(), fromValue.GetActiveDeckBatCards().size());
}

TEST(PlayerFromAnswer, AMistypedMemberOfTheAnswerIsRefusedNamingIt) {
    nlohmann::json answer = playerInfoAnswer();
    answer["playerInfo"]["cards"][2]["level"] = "three";
    const backend::Document doc = backend::Document::parse(answer.dump());
    Player player;
    logging::Capture log;
    const FillResult result = player.fill(doc.getDocument("playerInfo")->view());
    EXPECT_EQ(result.status, FillStatus::Malformed);
    EXPECT_NE(result.reason.find("cards[2]"), std::string::npos) << result.reason;
    EXPECT_NE(result.reason.find("level"), std::string::npos) << result.reason;
}

}  // namespace
}  // namespace com::tarnwickgames::data
