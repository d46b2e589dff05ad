// The deck commands against the embedded backend's deck rules.

#include <gtest/gtest.h>

#include "RootFixture.h"
#include "deck/DeckCommands.h"
#include "localbackend/CardCatalogue.h"

namespace {

using namespace com::tarnwickgames;

// Signs in first, then collects the "Response" of each deck save in order of arrival. A missing
// field is stored as "?", so it cannot be mistaken for a real answer.
class DeckBackendTest : public testsupport::RootFixture {
protected:
    DeckBackendTest() {
        signIn();
        saved = get<deck::DeckUpdateResponseSignal>()->scoped(
            [this](const backend::Document& d) { saves.push_back(d.getString("Response").value_or("?")); });
    }
    // The name alone is enough for the backend to find the card in these requests.
    static gamemodels::Card card(const std::string& name) {
        gamemodels::Card c;
        c.Name = name;
        return c;
    }
    std::vector<std::string> saves;
    // Declared after saves, so it is destroyed before the vector that its callback writes to.
    ioc::ScopedListener saved;
};

TEST_F(DeckBackendTest, SavesADeckOfOwnedCardsAndRefusesOthers) {
    const auto owned = localbackend::starterCardNames();
    get<deck::UpdateDeckSignal>()->dispatch({{"Deck 1", {owned[0], owned[1], owned[2]}}}, {});
    frames();
    // A deck naming the same owned card twice is refused, just like one with an unknown name.
    // Running frames after each save keeps the answers in order.
    get<deck::UpdateDeckSignal>()->dispatch({{"Deck 1", {owned[0], owned[0]}}}, {});
    frames();
    get<deck::UpdateDeckSignal>()->dispatch({{"Deck 1", {"NoSuchCard"}}}, {});
    frames();
    EXPECT_EQ(saves, (std::vector<std::string>{"success", "failure", "failure"}));
}

TEST_F(DeckBackendTest, CardDetailsAndAnUpgradePaidInCoins) {
    const std::string name = localbackend::starterCardNames().front();
    std::vector<gamemodels::CardInfo> details;
    auto listen = get<deck::CardDetailsSignal>()->scoped(
        [&](const gamemodels::CardInfo& info, const gamemodels::Card&) { details.push_back(info); });
    get<deck::GetCardInfoSignalResponse>()->dispatch(card(name));
    frames();
    ASSERT_EQ(details.size(), 1u);
    EXPECT_FALSE(details[0].CurrentLevelName().empty());
    EXPECT_GT(details[0].Nextlevelcost(), 0);

    std::vector<int> gold;
    auto upgrades = get<deck::CardUpgradeResponseSignal>()->scoped(
        [&](const common::ServiceResponse&, const backend::Document& d, const gamemodels::Card&, const std::string&) {
            // A missing balance becomes -1, which fails the comparison below instead of throwing
            // here.
            gold.push_back(d.getDocument("playerHUDData").value_or(backend::Document()).getInt("gold").value_or(-1));
        });
    get<deck::GetCardUpgradeSignal>()->dispatch(card(name), details[0].NextLevelName());
    frames();
    ASSERT_EQ(gold.size(), 1u);
    // The player starts with 500 coins, and the upgrade must take exactly the price that the
    // details quoted.
    EXPECT_EQ(gold[0], 500 - details[0].Nextlevelcost());
}

}  // namespace
