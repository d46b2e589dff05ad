#include "deck/DeckCommands.h"

#include <gtest/gtest.h>

#include "RootFixture.h"
#include "log/Log.h"

namespace {

using namespace com::tarnwickgames;

class DeckCommandsTest : public testsupport::RootFixture {
protected:
    DeckCommandsTest() : RootFixture(true) {
        details = get<deck::CardDetailsSignal>()->scoped(
            [this](const gamemodels::CardInfo& info, const gamemodels::Card& card) { shown.emplace_back(info, card); });
    }
    static gamemodels::Card card(const std::string& name, common::CardType type) {
        gamemodels::Card c;
        c.Name = name;
        c.CardType = type;
        return c;
    }
    static nlohmann::json detailsOf(int runs) {
        return {{"ballsFaced", 10}, {"runsScored", runs}, {"wicketsFallen", 1}, {"ballsBowled", 0},
                {"runsGiven", 0},   {"wicketsTaken", 0},  {"currentLevelName", "Rare"},
                {"description", "d"}, {"nextLevelName", "Epic"}, {"currentLevelRuns", 5},
                {"nextLevelRuns", 50}, {"nextLevelCost", 200}, {"nextLevelCostType", "Coins"}};
    }
    std::vector<std::pair<gamemodels::CardInfo, gamemodels::Card>> shown;
    ioc::ScopedListener details;
};

TEST_F(DeckCommandsTest, CardDetailsRequestAndTwoAnswersInReverseOrder) {
    auto ask = get<deck::GetCardInfoSignalResponse>();
    ask->dispatch(card("Sweep", common::CardType::ALLROUNDER));
    ask->dispatch(card("Yorker", common::CardType::BOWLING));
    frames(1);
    ASSERT_EQ(transport->sent().size(), 2u);
    const backend::Request& first = transport->sent()[0];
    EXPECT_EQ(first.eventKey, "GetCardDetails");
    EXPECT_EQ(first.attributes.getString("type"), "allrounder");
    EXPECT_EQ(first.attributes.items().back().name, "gameCode");
    EXPECT_TRUE(first.durable);

    transport->answerScript(transport->sent()[1].id, detailsOf(2));
    transport->answerScript(first.id, detailsOf(1));
    frames(1);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].second.Name, "Yorker");
    EXPECT_EQ(shown[0].first.RunsScored(), 2);
    EXPECT_EQ(shown[1].second.Name, "Sweep");
    EXPECT_EQ(shown[1].first.RunsScored(), 1);
    EXPECT_TRUE(splashes.empty());  // the deck commands show no spinner
}

TEST_F(DeckCommandsTest, DetailsWithoutANumberFailTheCommandAndErrorsOnlyCheckTheSession) {
    logging::Capture log;
    auto ask = get<deck::GetCardInfoSignalResponse>();
    ask->dispatch(card("Sweep", common::CardType::BATTING));
    ask->dispatch(card("Hook", common::CardType::BATTING));
    frames(1);
    auto partial = detailsOf(1);
    partial.erase("nextLevelCost");
    transport->answerScript(transport->sent()[0].id, partial);
    transport->answerError(transport->sent()[1].id, {{"authentication", "NOTAUTHORIZED"}});
    frames(1);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(log.contains("lack a number"));
    ASSERT_EQ(canvases.size(), 1u);
    EXPECT_EQ(canvases[0].first, mainmenu::v2::CanvasType::SessionExpired);
    EXPECT_EQ(root().commandBinder().runningCount(), 0u);
}

TEST_F(DeckCommandsTest, SaveAnswerIsPassedOnEvenWhenRefused) {
    std::vector<std::string> responses;
    auto listen = get<deck::DeckUpdateResponseSignal>()->scoped(
        [&](const backend::Document& d) { responses.push_back(d.getString("Response").value_or("")); });
    get<deck::UpdateDeckSignal>()->dispatch({{"deck1", {"Sweep", "Yorker"}}}, {});
    frames(1);
    const backend::Request& save = transport->last();
    EXPECT_EQ(save.eventKey, "UpdateDeckData");
    EXPECT_EQ(save.attributes.items().front().name, "gamecode");
    EXPECT_EQ(save.attributes.getString("deckData"), R"({"deck1":["Sweep","Yorker"]})");
    transport->answerScript(save.id, {{"Response", "failure"}, {"Message", "no"}});
    frames(1);
    EXPECT_EQ(responses, std::vector<std::string>{"failure"});
}

}  // namespace
