// The card-details popup: statistics by card type and level, the upgrade button's rules and tooltips,
// and the upgrade through the embedded backend.

#include <gtest/gtest.h>

#include "DeckFixture.h"

namespace {

using namespace decktest;
namespace child = deck::tilechild;

// Each test gets its own deck screen, started from smallRecord and already open. The first two
// tests call ShowCardDetailsView directly with made-up details, so they check the popup's rules
// without a request. The later ones press tiles and go through the signals and the backend.
class CardDetailsViewTest : public DeckFixture {
protected:
    CardDetailsViewTest() {
        start(smallRecord);
        open();
    }
    // The fixed statistics differ from one another so that a value shown under the wrong label is
    // caught: 11 appears as balls faced, 13 as balls bowled and 14 as runs given. Only the numbers
    // that decide the progress bar and the upgrade are left to the caller.
    static gamemodels::CardInfo info(int runs, int wickets, int nextRuns, int cost, const std::string& costType,
                                     int currentRuns = 0) {
        return gamemodels::CardInfo(11, runs, 2, 13, 14, wickets, "Rare", "A fine card", "Epic", currentRuns, nextRuns,
                                    cost, costType);
    }
    // Name and DisplayName differ in case, so the header check for "Probe Details" proves that the
    // popup uses the display name.
    static deck::Card card(common::CardType type, int level) {
        deck::Card c;
        c.Name = "probe";
        c.DisplayName = "Probe";
        c.CardType = type;
        c.Level = level;
        return c;
    }
    // Sets both currencies on the player model. Call it before ShowCardDetailsView, because the
    // tests read the button's state straight after showing the popup and do not refresh it later.
    void balances(int coins, int crickCoins) {
        get<data::IPlayer>()->SetPlayerCoins(coins);
        get<data::IPlayer>()->setPlayerCrickCoins(crickCoins);
    }
    std::string popupText(const std::string& name) { return text("DeckCanvas/Body/CardDetailsPopup/" + name); }
};

// Runs drive the progress of a batting card and wickets that of a bowling card. The other
// statistic is set to a different number in every row, so mixing them up changes the summary.
TEST_F(CardDetailsViewTest, StatisticsAndUnitsFollowTheCardTypeAndLevel) {
    using common::CardType;
    struct Case {
        CardType type;
        int level;
        int runs, wickets;
        const char* ballsLabel;
        const char* balls;
        const char* runsLabel;
        const char* runsValue;
        const char* wicketsLabel;
        const char* summary;
    };
    // The summary uses the singular for 0 and 1 and the plural from there on: 0 gives "0 run", 1
    // gives "1 run", 12 gives "12 runs". The level 5 row has no target to show, so its summary
    // stops after "7 runs" and keeps the trailing space.
    const Case cases[] = {
        {CardType::BATTING, 2, 1, 9, "Balls  Faced:", "11", "Runs  Scored:", "1", "Wickets  Fallen:", "1 run / 50 runs"},
        {CardType::BATTING, 2, 0, 9, "Balls  Faced:", "11", "Runs  Scored:", "0", "Wickets  Fallen:", "0 run / 50 runs"},
        {CardType::BATTING, 3, 12, 9, "Balls  Faced:", "11", "Runs  Scored:", "12", "Wickets  Fallen:", "12 runs / 50 runs"},
        {CardType::BOWLING, 2, 40, 1, "Balls  Bowled:", "13", "Runs  Given:", "14", "Wickets  Taken:", "1 wkt / 50 wkts"},
        {CardType::BOWLING, 4, 40, 3, "Balls  Bowled:", "13", "Runs  Given:", "14", "Wickets  Taken:", "3 wkts / 50 wkts"},
        {CardType::BATTING, 5, 7, 0, "Balls  Faced:", "11", "Runs  Scored:", "7", "Wickets  Fallen:", "7 runs "},
    };
    for (const auto& c : cases) {
        // With no money the cost of 100 cannot be paid, yet the upgrade button is still expected
        // to be visible below level 5. Visibility depends on the level, while the balance decides
        // whether the button can be pressed.
        balances(0, 0);
        view().ShowCardDetailsView(info(c.runs, c.wickets, 50, 100, "Coins", 20), card(c.type, c.level), "Rare");
        const std::string at = std::string(c.summary);
        EXPECT_EQ(popupText("BallsLabel"), c.ballsLabel) << at;
        EXPECT_EQ(popupText("BallsValue"), c.balls) << at;
        EXPECT_EQ(popupText("RunsLabel"), c.runsLabel) << at;
        EXPECT_EQ(popupText("RunsValue"), c.runsValue) << at;
        EXPECT_EQ(popupText("WicketsLabel"), c.wicketsLabel) << at;
        EXPECT_EQ(popupText("ProgressSummary"), c.summary);
        // The bar runs from the current level's mark (20) to the next one's (50).
        const int progress = c.type == CardType::BATTING ? c.runs : c.wickets;
        // Progress below the current level's mark is shown at the mark, since the slider does not
        // go under its minimum: 12 runs with a mark of 20 give 20.
        EXPECT_EQ(details().autoSlider->value(), static_cast<float>(std::max(progress, 20))) << at;
        EXPECT_EQ(details().autoSlider->minValue(), 20.f) << at;
        EXPECT_EQ(details().autoSlider->maxValue(), 50.f) << at;
        // At level 5 the next-level fields hold a single space, not an empty string, and the
        // upgrade button is hidden.
        const bool top = c.level == 5;
        EXPECT_EQ(popupText("NextLevelRuns"), top ? " " : "50") << at;
        EXPECT_EQ(popupText("NextLevelName"), top ? " " : "Epic") << at;
        EXPECT_EQ(popupText("CurrentLevelRuns"), top ? " " : "20") << at;
        EXPECT_EQ(visible("DeckCanvas/Body/CardDetailsPopup/UpgradeButton"), !top) << at;
        // The heading follows the level name passed to the popup, not the level number: the level
        // 5 row is shown as "Rare" and keeps the normal heading.
        EXPECT_EQ(popupText("NextLevelHeading"), "Next  Level:") << at;
    }
    // The reverse of the level 5 row: a level 4 card shown as "Legendary" gets the final heading
    // and loses the underline. The expected text must match the popup's own spelling letter for
    // letter.
    view().ShowCardDetailsView(info(1, 1, 50, 100, "Coins"), card(CardType::BATTING, 4), "Legendary");
    EXPECT_EQ(popupText("NextLevelHeading"), "You have reached the maximun level.");
    EXPECT_FALSE(visible("DeckCanvas/Body/CardDetailsPopup/NextLevelUnderline"));
    EXPECT_EQ(popupText("Header"), "Probe Details");
    EXPECT_EQ(popupText("Description"), "A fine card");
    EXPECT_EQ(popupText("DescriptionLabel"), "Description:");
    EXPECT_FALSE(visible("DeckCanvas/Body/SpinLoader"));
}

// Two conditions open the upgrade: the card's own statistic reaches the target of 50, and the
// balance in the cost's currency covers the cost. Both limits are inclusive, so 50 runs and 100
// coins for a cost of 100 are enough.
TEST_F(CardDetailsViewTest, TheUpgradeOpensWhenTheCardsOwnStatisticAndTheBalanceAllowIt) {
    using common::CardType;
    struct Case {
        const char* name;
        CardType type;
        int runs, wickets, cost;
        const char* costType;
        int coins, crickCoins;
        bool upgradable;
        // Expected number of unmet conditions: 0 opens the upgrade, 1 uses the small tooltip and 2
        // the big one.
        int first;
        const char* tooltip;
    };
    // "Coins", "Coin" and "coins" all draw on the coin balance. An unknown currency counts as
    // unpaid whatever the player owns: "Star" at cost 1 is refused with 500 of both, and the
    // tooltip falls back to the CrickCoins text.
    const Case cases[] = {
        {"requirement met exactly, coins equal the cost", CardType::BATTING, 50, 0, 100, "Coins", 100, 0, true, 0, ""},
        {"\"Coin\" is paid in coins", CardType::BATTING, 60, 0, 100, "Coin", 100, 0, true, 0, ""},
        {"\"coins\" is paid in coins", CardType::BOWLING, 0, 50, 100, "coins", 300, 0, true, 0, ""},
        {"too few runs", CardType::BATTING, 49, 0, 100, "Coins", 500, 0, false, 1, "Not enough runs"},
        {"too few wickets", CardType::BOWLING, 99, 3, 100, "Coins", 500, 0, false, 1, "Not enough wickets"},
        {"wickets do not lift a batting card", CardType::BATTING, 10, 90, 100, "Coins", 500, 0, false, 1, "Not enough runs"},
        {"too few coins", CardType::BATTING, 60, 0, 600, "Coins", 500, 0, false, 1, "Not enough Coins"},
        {"too few crick coins", CardType::BOWLING, 0, 60, 100, "CrickCoins", 500, 99, false, 1, "Not enough CrickCoins"},
        {"crick coins enough", CardType::BOWLING, 0, 60, 100, "CrickCoins", 0, 100, true, 0, ""},
        {"neither, coins", CardType::BATTING, 10, 0, 600, "Coins", 500, 0, false, 2,
         "Need to score required runs and have enough coins"},
        {"neither, crick coins", CardType::BATTING, 10, 0, 600, "CrickCoins", 500, 0, false, 2,
         "Need to score required runs and have enough CrickCoins"},
        {"neither, bowling", CardType::BOWLING, 10, 1, 600, "Coins", 500, 0, false, 2,
         "Need to take required wickets and have enough coins"},
        {"an unknown currency is not paid", CardType::BATTING, 60, 0, 1, "Star", 500, 500, false, 1,
         "Not enough CrickCoins"},
    };
    for (const auto& c : cases) {
        balances(c.coins, c.crickCoins);
        deck::CardDetailsView& popup = details();
        // The same popup object serves all rows. Its count, cost flag and texts are cleared so
        // that a row cannot pass on what the row before it left behind.
        popup.first = 0;
        popup.NextLevelCost = false;
        popup.ShowUpgradeTooltipText->setText("");
        popup.ShowUpgradeTooltipBigText->setText("");
        // Level 2 and "UnCommon" keep the card below the top level, so the button's state comes
        // from the two conditions alone.
        view().ShowCardDetailsView(info(c.runs, c.wickets, 50, c.cost, c.costType), card(c.type, 2), "UnCommon");
        EXPECT_EQ(popup.UpgradeButton->interactable(), c.upgradable) << c.name;
        EXPECT_EQ(visible("DeckCanvas/Body/CardDetailsPopup/UpgradeMask"), !c.upgradable) << c.name;
        EXPECT_EQ(visible("DeckCanvas/Body/CardDetailsPopup/UpgradeToolTipButton"), !c.upgradable) << c.name;
        EXPECT_EQ(popup.first, c.first) << c.name;
        // When nothing is missing this reads the small text, which must still be empty from the
        // reset above.
        const std::string shownTip = c.first == 2 ? popup.ShowUpgradeTooltipBigText->text() : popup.ShowUpgradeTooltipText->text();
        EXPECT_EQ(shownTip, c.tooltip) << c.name;
        // The tooltip button opens the tooltip of the case, and nothing while the upgrade is open.
        popup.OnTooltipClicked();
        EXPECT_EQ(visible("DeckCanvas/Body/CardDetailsPopup/UpgradeTooltip"), c.first == 1 && !c.upgradable) << c.name;
        EXPECT_EQ(visible("DeckCanvas/Body/CardDetailsPopup/UpgradeTooltipBig"), c.first == 2 && !c.upgradable) << c.name;
        // Closing ends the row with a hidden popup, so the next row has to open it again.
        popup.OnCloseClicked();
        EXPECT_FALSE(popup.shown());
    }
}

// Follows an upgrade from the tile press to the backend record and back, then repeats it with a
// balance that the backend refuses.
TEST_F(CardDetailsViewTest, AnUpgradeChangesLevelAndCoinsOnceAndARefusalChangesNothing) {
    // The first press selects the tile, which brings up its help button, and the second asks for
    // the details. The spinner covers the time until frames() delivers the answer, so it is
    // checked on both sides of that call.
    auto openDetails = [&](const std::string& name, DeckList list) {
        deck::DeckCardView& t = tile(list, name);
        t.cardClickButton->press();
        t.HelpButton->press();
        EXPECT_TRUE(visible("DeckCanvas/Body/SpinLoader"));
        frames();
        EXPECT_FALSE(visible("DeckCanvas/Body/SpinLoader"));
        EXPECT_TRUE(details().shown()) << name;
    };
    openDetails("bat_block", DeckList::DeckBat);
    EXPECT_EQ(popupText("LevelName"), "Common");
    EXPECT_EQ(popupText("UpgradeButton/Cost"), "100");
    engine::Button& upgrade = *details().UpgradeButton;
    ASSERT_TRUE(upgrade.interactable());
    upgrade.press();
    upgrade.press();  // a second tap while the first is on its way sends nothing
    EXPECT_FALSE(upgrade.interactable());
    frames();
    EXPECT_EQ(tile(DeckList::DeckBat, "bat_block").cardLevelName->text(), "UnCommon");
    EXPECT_EQ(tile(DeckList::DeckBat, "bat_block").CardInfo()->Level, 2);
    // The cost of 100 is taken once in spite of two presses, which leaves 400. The player model,
    // the header and the backend record must all agree on it.
    EXPECT_EQ(get<data::IPlayer>()->meta().coins, 400);
    EXPECT_EQ(text("DeckCanvas/Body/Header/Coins"), "400");
    EXPECT_EQ(record()["coins"], 400);
    for (const auto& owned : record()["cards"]) {
        if (owned["name"] == "bat_block") {
            EXPECT_EQ(owned["level"], 2);
        }
    }
    EXPECT_EQ(popupText("UpgradeMessage/Text"), "Upgraded to UnCommon");
    // The message has to be read before this wait, because the popup is closed by the end of it.
    wait(2.1f);
    EXPECT_FALSE(details().shown()) << "the popup closes after the success message";

    // The backend's balance is lower than the screen knows: the refusal leaves everything as it was.
    record()["coins"] = 50;
    openDetails("bat_nudge", DeckList::UnlockedBat);
    // The button is open because the player model still holds 400 coins, while the record now has
    // 50. The refusal can therefore come only from the backend.
    ASSERT_TRUE(details().UpgradeButton->interactable());
    details().UpgradeButton->press();
    frames();
    EXPECT_EQ(popupText("UpgradeMessage/Text"), "Not enough coins");
    wait(2.1f);
    // Unlike a success, a refusal leaves the popup open after the same wait.
    EXPECT_TRUE(details().shown());
    EXPECT_EQ(details().ShowUpgradeTooltipText->color(), engine::Color::red());
    EXPECT_TRUE(details().UpgradeButton->interactable()) << "a refused upgrade may be tried again";
    EXPECT_EQ(tile(DeckList::UnlockedBat, "bat_nudge").cardLevelName->text(), "Common");
    // The refusal does not copy the backend's balance to the player: the model stays at 400 and
    // the record at 50.
    EXPECT_EQ(get<data::IPlayer>()->meta().coins, 400);
    EXPECT_EQ(record()["coins"], 50);
}

TEST_F(CardDetailsViewTest, AnUpgradeEndingInAnErrorTurnsTheButtonBackOn) {
    deck::DeckCardView& t = tile(DeckList::DeckBat, "bat_block");
    t.cardClickButton->press();
    t.HelpButton->press();
    frames();
    engine::Button& upgrade = *details().UpgradeButton;
    ASSERT_TRUE(upgrade.interactable());
    upgrade.press();
    EXPECT_FALSE(upgrade.interactable());
    // No frames run between the press and this dispatch, so the backend's answer to the press
    // cannot be what turns the button back on.
    get<deck::CardUpgradeRefusedSignal>()->dispatch();  // as the command does for an error answer
    EXPECT_TRUE(upgrade.interactable());
    EXPECT_FALSE(visible("DeckCanvas/Body/CardDetailsPopup/UpgradeMessage")) << "an error answer shows nothing";
}

// The spinner starts with the request, so a request that brings no details must take it away as
// well, without opening the popup.
TEST_F(CardDetailsViewTest, DetailsOfACardNotOwnedOrAFailedRequestLeaveNoSpinner) {
    press("DeckCanvas/Body/LockedToggle");
    deck::DeckCardView& locked = tile(DeckList::LockedBat, "bat_cut");
    // The click times are passed in by hand, 0.1 seconds apart, which is close enough to count as
    // a double click.
    locked.countClick(20.0);
    locked.countClick(20.1);  // the locked tile's info button is shut, but a double click asks
    EXPECT_TRUE(visible("DeckCanvas/Body/SpinLoader"));
    frames();
    EXPECT_FALSE(visible("DeckCanvas/Body/SpinLoader"));
    EXPECT_FALSE(details().shown());
}

}  // namespace
