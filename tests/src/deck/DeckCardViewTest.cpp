// Card tiles: click counting, selection by list, and upgrade answers applied to every tile of a card.

#include <gtest/gtest.h>

#include "DeckFixture.h"
#include "engine/ReferenceMap.h"

namespace {

using namespace decktest;
using Names = std::vector<std::string>;
namespace child = deck::tilechild;

class DeckCardViewTest : public DeckFixture {
protected:
    DeckCardViewTest() {
        start(smallRecord);
        open();
        listeners.push_back(get<deck::GetCardInfoSignal>()->scoped([this](const deck::Card& c) { infos.push_back(c.Name); }));
        listeners.push_back(get<deck::DisableUseViewDSignal>()->scoped([this](const std::string& s) { heard.push_back("use " + s); }));
        listeners.push_back(get<deck::DisableDeckViewSignal>()->scoped([this](const std::string& s) { heard.push_back("deck " + s); }));
        listeners.push_back(get<deck::DisableCardInfoViewDSignal>()->scoped([this](const std::string& s) { heard.push_back("info " + s); }));
        listeners.push_back(get<deck::DisableLockedViewSignal>()->scoped([this] { heard.push_back("locked"); }));
    }
    std::vector<std::string> infos;
    std::vector<std::string> heard;
};

TEST_F(DeckCardViewTest, TwoClicksWithinThreeTenthsOfASecondOpenTheDetailsAndSelect) {
    struct Case {
        std::vector<double> clicks;
        std::size_t infoRequests;
        int countAfter;
    };
    const Case cases[] = {
        {{10.0, 10.25}, 1, 0},        // a double click
        {{10.0, 10.35}, 0, 1},        // too slow: the second click starts a new pair
        {{10.0, 10.1, 10.2}, 1, 1},   // the second fires, the third starts a new pair
        {{10.0}, 0, 1},               // a single click only counts
    };
    for (const auto& c : cases) {
        deck::DeckCardView& t = tile(DeckList::DeckBat, "bat_block");
        t.m_clickCount = 0;
        t.m_clickTime = 0.0;
        infos.clear();
        for (double at : c.clicks) t.countClick(at);
        EXPECT_EQ(infos.size(), c.infoRequests) << c.clicks.size() << " clicks ending at " << c.clicks.back();
        EXPECT_EQ(t.m_clickCount, c.countAfter);
        EXPECT_EQ(t.m_doubleClicked, c.clicks.size() == 2 && c.infoRequests == 1);
        if (c.infoRequests == 1) {
            EXPECT_TRUE(t.partShown(child::Info)) << "the double click also selects";
            t.cardClickButton->press();  // unselect for the next case
        }
    }
}

TEST_F(DeckCardViewTest, SelectionShowsTheActionsOfTheTilesListAndResetsTheOthers) {
    // A deck tile: the info group shows, the owned tiles of the side and the locked tiles reset.
    deck::DeckCardView& first = tile(DeckList::DeckBat, "bat_block");
    deck::DeckCardView& second = tile(DeckList::DeckBat, "bat_drive");
    second.cardClickButton->press();
    first.cardClickButton->press();
    EXPECT_TRUE(first.partShown(child::Info));
    EXPECT_TRUE(first.partShown(child::InfoBackdrop));
    EXPECT_FALSE(first.partShown(child::Replace));
    EXPECT_FALSE(second.partShown(child::Info)) << "the other tiles of the list reset";
    EXPECT_EQ(heard, (Names{"use Batter", "locked", "use Batter", "locked"}));
    first.cardClickButton->press();
    EXPECT_FALSE(first.partShown(child::Info));
    EXPECT_FALSE(first.partShown(child::InfoBackdrop));

    // An owned tile outside the deck: use and info show, the deck's info icons reset.
    heard.clear();
    deck::DeckCardView& owned = tile(DeckList::UnlockedBat, "bat_nudge");
    owned.cardClickButton->press();
    EXPECT_TRUE(owned.partShown(child::Use));
    EXPECT_TRUE(owned.partShown(child::Info));
    EXPECT_EQ(owned.selectText->text(), "SELECT");
    EXPECT_EQ(owned.unlockedType, "Batter");
    EXPECT_EQ(heard, (Names{"info Batter"}));
    owned.useButton->press();
    EXPECT_EQ(owned.selectText->text(), "SELECTED");
    EXPECT_TRUE(first.partShown(child::Replace)) << "a use choice offers the deck's replace buttons";

    // A locked tile: the first selection shows the price and the unlock button, the second hides them.
    heard.clear();
    press("DeckCanvas/Body/LockedToggle");
    deck::DeckCardView& locked = tile(DeckList::LockedBat, "bat_cut");
    locked.lockedButton->press();
    EXPECT_TRUE(locked.partShown(child::Unlock));
    EXPECT_EQ(locked.coinsText->text(), "400");
    EXPECT_EQ(heard, (Names{"deck Batter"}));
    locked.lockedButton->press();
    EXPECT_FALSE(locked.partShown(child::Unlock));
    EXPECT_EQ(locked.coinsText->text(), " ");
}

TEST_F(DeckCardViewTest, AGuestSeesNoUnlockOnALockedTile) {
    deck::DeckCardView& locked = tile(DeckList::LockedBowl, "bowl_legbreak");
    locked.setPlayer("STORE_GUEST_PLAYER", "Guest");
    locked.lockedButton->press();
    EXPECT_FALSE(locked.partShown(child::Unlock));
    EXPECT_TRUE(heard.empty());
}

TEST_F(DeckCardViewTest, AnUpgradeAnswerIsAppliedOnceToEveryTileOfItsCard) {
    // A second tile of the same card, as the editor may show a card in two places.
    deck::DeckCardView& original = tile(DeckList::DeckBat, "bat_block");
    engine::GameObject& copy = engine::GameObject::instantiate(original.gameObject(), original.gameObject().parent(), false);
    frames(1);
    deck::DeckCardView& twin = *copy.getComponent<deck::DeckCardView>();
    twin.InitializeCard(original.CardInfo());
    deck::DeckCardView& other = tile(DeckList::DeckBat, "bat_drive");

    int huds = 0;
    std::vector<std::string> closes, refusals;
    listeners.push_back(get<deck::updateHudDataSignal>()->scoped([&] { ++huds; }));
    listeners.push_back(get<deck::DisableCardInfoPopupSignal>()->scoped([&](const std::string& m) { closes.push_back(m); }));
    listeners.push_back(get<deck::ShowUpgradeCardMessageSignal>()->scoped([&](const std::string& m) { refusals.push_back(m); }));

    deck::Card card = *original.CardInfo();
    auto& answers = *get<deck::CardUpgradeResponseSignal>();
    // Refused: only the message goes to the popup.
    answers.dispatch({}, backend::Document(nlohmann::json{{"Response", "failure"}, {"Message", "Not enough coins"}}), card, "UnCommon");
    EXPECT_EQ(refusals, (Names{"Not enough coins"}));
    EXPECT_EQ(original.cardLevelName->text(), "Common");
    EXPECT_EQ(huds, 0);

    answers.dispatch({}, backend::Document(nlohmann::json{{"Response", "success"}, {"Message", "Upgraded"},
                                                          {"playerHUDData", {{"gold", 420}, {"playerCrickCoins", 7}}}}),
                     card, "UnCommon");
    for (deck::DeckCardView* t : {&original, &twin}) {
        EXPECT_EQ(t->cardLevelName->text(), "UnCommon");
        EXPECT_EQ(t->CardInfo()->Level, card.Level + 1) << "one level up, not one per tile";
    }
    EXPECT_EQ(other.cardLevelName->text(), "UnCommon") << "bat_drive was UnCommon already";
    EXPECT_EQ(other.CardInfo()->Level, 2);
    EXPECT_EQ(huds, 1);
    EXPECT_EQ(closes, (Names{"Upgraded"}));
    EXPECT_EQ(get<data::IPlayer>()->meta().coins, 420);
    EXPECT_EQ(get<data::IPlayer>()->meta().cricketCoins, 7);
    for (const auto& c : get<gamemodels::IPlayer>()->AllCards()) {
        if (c->Name == "bat_block") {
            EXPECT_EQ(c->LevelName, "UnCommon");
        }
    }
    EXPECT_EQ(get<data::IPlayer>()->GetActiveCard("bat_block")->levelName(), "UnCommon");
    EXPECT_EQ(text("DeckCanvas/Body/Header/Coins"), "420");

    // A success without the balances still upgrades the card; only the balances stay.
    answers.dispatch({}, backend::Document(nlohmann::json{{"Response", "success"}, {"Message", "Upgraded again"}}),
                     *original.CardInfo(), "Rare");
    EXPECT_EQ(original.cardLevelName->text(), "Rare");
    EXPECT_EQ(original.CardInfo()->Level, 3);
    EXPECT_EQ(get<data::IPlayer>()->meta().coins, 420);
    EXPECT_EQ(huds, 2);
    EXPECT_EQ(closes, (Names{"Upgraded", "Upgraded again"}));
}

}  // namespace
