/*
 * Checks the deck commands against a scripted transport, with the test playing the backend. A test
 * dispatches a request signal and runs a frame so that the command sends, then looks at the
 * recorded request and answers it by its id. Another frame delivers the answer, and the outcome is
 * read from response signals, opened canvases, the log or the cached deck. The frame between each
 * step matters: without it there is no request to answer yet, or no result to check.
 */
#include "deck/DeckCommands.h"

#include <gtest/gtest.h>

#include "RootFixture.h"
#include "deck/DeckSignals.h"
#include "gamemodels/IPlayer.h"
#include "log/Log.h"

#include <functional>

namespace {

using namespace com::tarnwickgames;

// Passing true to RootFixture selects the setup in which the tests answer requests themselves
// through transport. Every details signal is stored with its card, so tests can check which card
// an answer was matched to.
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
    // A complete details answer that the command accepts. Tests vary the runs to tell two answers
    // apart, or spoil a single field to show that this field alone makes the command fail.
    static nlohmann::json detailsOf(int runs) {
        return {{"ballsFaced", 10}, {"runsScored", runs}, {"wicketsFallen", 1}, {"ballsBowled", 0},
                {"runsGiven", 0},   {"wicketsTaken", 0},  {"currentLevelName", "Rare"},
                {"description", "d"}, {"nextLevelName", "Epic"}, {"currentLevelRuns", 5},
                {"nextLevelRuns", 50}, {"nextLevelCost", 200}, {"nextLevelCostType", "Coins"}};
    }
    std::vector<std::pair<gamemodels::CardInfo, gamemodels::Card>> shown;
    // Declared after shown, so it is destroyed before the vector that its callback fills.
    ioc::ScopedListener details;
};

// Two requests are open at once, and each answer must find the card of its own request.
TEST_F(DeckCommandsTest, CardDetailsRequestAndTwoAnswersInReverseOrder) {
    auto ask = get<deck::GetCardInfoSignalResponse>();
    ask->dispatch(card("Sweep", common::CardType::ALLROUNDER));
    ask->dispatch(card("Yorker", common::CardType::BOWLING));
    frames(1);
    ASSERT_EQ(transport->sent().size(), 2u);
    const backend::Request& first = transport->sent()[0];
    EXPECT_EQ(first.eventKey, "GetCardDetails");
    // The card type travels as a lower-case word, not as the enum's number.
    EXPECT_EQ(first.attributes.getString("type"), "allrounder");
    EXPECT_EQ(first.attributes.items().back().name, "gameCode");
    EXPECT_TRUE(first.durable);

    // The second request is answered first. Yorker must come out with 2 runs and Sweep with 1; a
    // command that remembered just the latest card would report Yorker twice.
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

// Separates two kinds of bad outcome. An error answer raises CardUpgradeRefusedSignal, while a
// normal answer whose Response is "failure" goes out through CardUpgradeResponseSignal with its
// message.
TEST_F(DeckCommandsTest, AnUpgradeThatEndsInAnErrorSaysSoAndNothingElse) {
    int refused = 0, answered = 0;
    auto onRefused = get<deck::CardUpgradeRefusedSignal>()->scoped([&] { ++refused; });
    auto onAnswer = get<deck::CardUpgradeResponseSignal>()->scoped(
        [&](const common::ServiceResponse&, const backend::Document&, const gamemodels::Card&, const std::string&) {
            ++answered;
        });
    get<deck::GetCardUpgradeSignal>()->dispatch(card("Sweep", common::CardType::BATTING), "Rare");
    frames(1);
    ASSERT_EQ(transport->last().eventKey, "UpdateCard");
    transport->answerError(transport->last().id, {{"cardName", "UNKNOWN"}});
    frames(1);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(answered, 0);
    get<deck::GetCardUpgradeSignal>()->dispatch(card("Sweep", common::CardType::BATTING), "Rare");
    frames(1);
    transport->answerScript(transport->last().id, {{"Response", "failure"}, {"Message", "Not enough coins"}});
    frames(1);
    // The count still stands at 1 from the error, so the "failure" answer did not raise the
    // refused signal as well.
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(answered, 1);
}

// Both requests end without details: one answer lacks nextLevelCost and is logged, the other is an
// error that opens the session-expired screen.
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
    // Failed commands must also finish. One that stayed in the binder would still be counted here.
    EXPECT_EQ(root().commandBinder().runningCount(), 0u);
}

TEST_F(DeckCommandsTest, EachRequestHasItsKeyAttributesAndDurableFlag) {
    using Attributes = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        // A callable, so that the signal is dispatched inside the loop, after the transport's list
        // has been cleared.
        std::function<void()> send;
        std::string key;
        Attributes attributes;
    };
    const gamemodels::Card bowler = card("bowl_yorker", common::CardType::BOWLING);
    // The attribute names are part of the contract with the backend, including their case: the
    // deck save sends "gamecode" first, the others send "gameCode" last. The upgrade request does
    // not carry the target level "Epic"; it names just the card.
    const Case cases[] = {
        {[&] { get<deck::UpdateDeckSignal>()->dispatch({{"deck1", {"a", "b"}}}, {}); },
         "UpdateDeckData",
         {{"gamecode", "Cricket"}, {"deckData", R"({"deck1":["a","b"]})"}}},
        {[&] { get<deck::GetCardInfoSignalResponse>()->dispatch(bowler); },
         "GetCardDetails",
         {{"cardName", "bowl_yorker"}, {"type", "bowling"}, {"gameCode", "Cricket"}}},
        {[&] { get<deck::GetCardUpgradeSignal>()->dispatch(bowler, "Epic"); },
         "UpdateCard",
         {{"cardName", "bowl_yorker"}, {"gameCode", "Cricket"}}},
        {[&] { get<deck::UnlockedCardRequestSignal>()->dispatch(deck::TileObject(), bowler); },
         "UnlockCard",
         {{"cardName", "bowl_yorker"}, {"gameCode", "Cricket"}}},
    };
    for (const auto& c : cases) {
        transport->clearSent();
        c.send();
        frames(1);
        ASSERT_EQ(transport->sent().size(), 1u) << c.key;
        const backend::Request& sent = transport->last();
        EXPECT_EQ(sent.eventKey, c.key);
        EXPECT_TRUE(sent.durable) << c.key;
        Attributes attributes;
        for (const auto& item : sent.attributes.items()) {
            // An attribute that is not a string turns into a marker that no row expects, so a
            // wrong type shows up as a mismatch.
            attributes.emplace_back(item.name, sent.attributes.getString(item.name).value_or("<not text>"));
        }
        // The attributes are compared as a list, so their order counts as well as their values.
        EXPECT_EQ(attributes, c.attributes) << c.key;
        // An expired session answers every one of them with the session-expired screen.
        canvases.clear();
        transport->answerError(sent.id, {{"authentication", "NOTAUTHORIZED"}});
        frames(1);
        ASSERT_EQ(canvases.size(), 1u) << c.key;
        // One canvas per expired session, opened with the flag set to true.
        EXPECT_EQ(canvases[0], std::make_pair(mainmenu::v2::CanvasType::SessionExpired, true));
    }
    // An error without the session mark changes no screen.
    canvases.clear();
    // The upgrade fails again, this time with an error about the card. The session check must not
    // react to it, and the command still has to end.
    get<deck::GetCardUpgradeSignal>()->dispatch(bowler, "Epic");
    frames(1);
    transport->answerError(transport->last().id, {{"cardName", "UNKNOWN"}});
    frames(1);
    EXPECT_TRUE(canvases.empty());
    EXPECT_EQ(root().commandBinder().runningCount(), 0u);
}

TEST_F(DeckCommandsTest, CardDetailsNeedTheirNumbersAsIntegers) {
    logging::Capture log;
    auto details = detailsOf(12);
    // The text "50" is not converted to a number. It counts as missing, so no details are shown
    // and the same log line appears.
    details["nextLevelRuns"] = "50";
    get<deck::GetCardInfoSignalResponse>()->dispatch(card("bat_pull", common::CardType::BATTING));
    frames(1);
    transport->answerScript(transport->last().id, details);
    frames(1);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(log.contains("lack a number"));
}

// The cached deck starts as a, b and the save asks for x, b. The refusal comes first, so the
// unchanged deck can be seen before the accepted save replaces it.
TEST_F(DeckCommandsTest, OnlyASaveTheBackendTookChangesTheCachedDeck) {
    auto& cache = *get<gamemodels::IPlayer>();
    auto a = std::make_shared<gamemodels::Card>(card("a", common::CardType::BATTING));
    auto b = std::make_shared<gamemodels::Card>(card("b", common::CardType::BATTING));
    auto x = std::make_shared<gamemodels::Card>(card("x", common::CardType::BATTING));
    cache.InitializeCards({a, b, x});
    ASSERT_TRUE(cache.InitializeDecks({gamemodels::PlayerDeck({a, b}, true, "deck1")}));
    std::vector<std::string> responses;
    auto listen = get<deck::DeckUpdateResponseSignal>()->scoped(
        [&](const backend::Document& d) { responses.push_back(d.getString("Response").value_or("")); });
    // Reads the names from the cache on each call, so it shows the deck as it is at that moment.
    auto deckNames = [&] {
        std::vector<std::string> names;
        for (const auto& c : cache.TotalDecks().front().DeckCards()) names.push_back(c->Name);
        return names;
    };
    for (const char* answer : {"failure", "success"}) {
        // The first map holds the names sent to the backend, the second the card objects that go
        // into the cache once the save is accepted.
        get<deck::UpdateDeckSignal>()->dispatch({{"deck1", {"x", "b"}}}, {{"deck1", {x, b}}});
        frames(1);
        transport->answerScript(transport->last().id, {{"Response", answer}, {"Message", "m"}});
        frames(1);
        if (std::string(answer) == "failure") {
            EXPECT_EQ(deckNames(), (std::vector<std::string>{"a", "b"})) << "a refused save changes nothing";
        }
    }
    EXPECT_EQ(responses, (std::vector<std::string>{"failure", "success"}));
    EXPECT_EQ(deckNames(), (std::vector<std::string>{"x", "b"}));
    // The active cards must follow the saved deck too, or the cache would hold two different
    // versions of it.
    ASSERT_EQ(cache.ActiveDeckCards().size(), 2u);
    EXPECT_EQ(cache.ActiveDeckCards().front()->Name, "x");
}

// Listeners hear of a refused save as well, so the screen can react to it.
TEST_F(DeckCommandsTest, SaveAnswerIsPassedOnEvenWhenRefused) {
    std::vector<std::string> responses;
    auto listen = get<deck::DeckUpdateResponseSignal>()->scoped(
        [&](const backend::Document& d) { responses.push_back(d.getString("Response").value_or("")); });
    get<deck::UpdateDeckSignal>()->dispatch({{"deck1", {"Sweep", "Yorker"}}}, {});
    frames(1);
    const backend::Request& save = transport->last();
    EXPECT_EQ(save.eventKey, "UpdateDeckData");
    EXPECT_EQ(save.attributes.items().front().name, "gamecode");
    // The whole deck travels as one JSON string, with the cards in the order they were given.
    EXPECT_EQ(save.attributes.getString("deckData"), R"({"deck1":["Sweep","Yorker"]})");
    transport->answerScript(save.id, {{"Response", "failure"}, {"Message", "no"}});
    frames(1);
    EXPECT_EQ(responses, std::vector<std::string>{"failure"});
}

}  // namespace
