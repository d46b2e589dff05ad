// The deck editor built from the player's record: its six lists, the exchange, save and discard.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "DeckFixture.h"
#include "LayoutChecks.h"
#include "StandaloneDrag/AnimateCoins.h"
#include "common/ResourceProvide.h"
#include "engine/Assets.h"
#include "engine/Image.h"
#include "engine/Input.h"

namespace {

using namespace decktest;
using Names = std::vector<std::string>;
namespace child = deck::tilechild;

// Builds the deck editor from a small stored record and follows cards through it: into the six
// lists, through exchanges between deck and owned cards, and on to a save, a discard or an unlock.
// Most tests press the real buttons and then compare three places that must agree: the card lists,
// the tiles on screen, and the cached or stored deck. Exchanges and messages take game time, so
// checks on their results come after wait(), while signals recorded during a press can be read at
// once.
class DeckViewTest : public DeckFixture {
protected:
    // Makes a card with just a name and a type. Two calls with the same name give two distinct
    // objects, which the tile comparison test depends on.
    static gamemodels::CardPtr card(const std::string& name, common::CardType type) {
        auto c = std::make_shared<gamemodels::Card>();
        c->Name = name;
        c->CardType = type;
        return c;
    }
    // Selects the owned card `entering`, uses it, then replaces the deck card `leaving` with it.
    void exchange(const std::string& entering, const std::string& leaving, bool batting = true) {
        const DeckList owned = batting ? DeckList::UnlockedBat : DeckList::UnlockedBowl;
        const DeckList deckList = batting ? DeckList::DeckBat : DeckList::DeckBowl;
        deck::DeckCardView& in = tile(owned, entering);
        in.cardClickButton->press();
        in.useButton->press();
        deck::DeckCardView& out = tile(deckList, leaving);
        // The replace buttons appear only after the use button is pressed, which is why the order
        // of presses matters. A failed assertion leaves just this helper; the calling test runs
        // on.
        ASSERT_TRUE(out.partShown(child::Replace)) << "the use choice offers the deck tiles' replace buttons";
        out.replaceItButton->press();
        wait(0.6f);  // the tiles' places are exchanged after the flight
    }
};

TEST_F(DeckViewTest, TheListsShowEachOwnedCardOnceAndLeaveOutCardsNotOwned) {
    start(smallRecord);
    open();
    // The record's deck is bat_block twice, bat_drive, bowl_line, bowl_bouncer and bat_loft. The
    // second bat_block is dropped as a duplicate and bat_loft because the player does not own it,
    // which leaves two batting and two bowling cards.
    EXPECT_EQ(names(DeckList::DeckBat), (Names{"bat_block", "bat_drive"}));
    EXPECT_EQ(names(DeckList::DeckBowl), (Names{"bowl_line", "bowl_bouncer"}));
    // These are the owned cards that are not in the deck. bat_nudge is owned twice and listed
    // once.
    EXPECT_EQ(names(DeckList::UnlockedBat), (Names{"bat_nudge"}));
    EXPECT_EQ(names(DeckList::UnlockedBowl), (Names{"bowl_offbreak"}));
    // bat_loft turns up here although the stored deck names it: not being owned decides where it
    // goes.
    EXPECT_EQ(names(DeckList::LockedBat),
              (Names{"bat_cut", "bat_pull", "bat_sweep", "bat_loft", "bat_scoop", "bat_helicopter", "bat_switch"}));
    EXPECT_EQ(names(DeckList::LockedBowl).size(), 7u);
    EXPECT_EQ(view().activeDeckIndex, "Deck 1");
    Names saved;
    for (const auto& card : view().lastDeckItems) saved.push_back(card->Name);
    // The remembered deck holds the filtered cards, batting first and then bowling, and not the
    // six names of the record.
    EXPECT_EQ(saved, (Names{"bat_block", "bat_drive", "bowl_line", "bowl_bouncer"}));
    // The batting tab is selected: batting deck and owned batting cards show.
    EXPECT_EQ(shown(DeckList::DeckBat), (Names{"bat_block", "bat_drive"}));
    EXPECT_EQ(shown(DeckList::UnlockedBat), (Names{"bat_nudge"}));
    EXPECT_FALSE(visible("DeckCanvas/Body/PlayerBowlingDeckPanel"));
    EXPECT_FALSE(visible("DeckCanvas/Body/LockedBattingCardsPanel"));
    // Owned tiles carry no lock; locked ones do, with their info button shut.
    EXPECT_FALSE(tile(DeckList::DeckBat, "bat_block").partShown(child::Lock));
    press("DeckCanvas/Body/LockedToggle");
    deck::DeckCardView& locked = tile(DeckList::LockedBat, "bat_cut");
    EXPECT_TRUE(locked.partShown(child::Lock));
    EXPECT_FALSE(locked.HelpButton->interactable());
    EXPECT_EQ(text("DeckCanvas/Body/Header/Coins"), "500");
}

TEST_F(DeckViewTest, TheEditorIsBuiltOnlyWithTheLockedCardList) {
    start(smallRecord);
    const backend::Response answer = call(backend::Request::event("GetPlayerInfo").with("gamecode", "Cricket"));
    // The answer is fetched once and each case edits its own copy, so one case's edit cannot leak
    // into the next.
    nlohmann::json data = answer.scriptData().value();
    struct Case {
        std::function<void(nlohmann::json&)> edit;
        bool built;
    };
    const std::vector<Case> cases{
        {[](nlohmann::json& d) { d["playerInfo"].erase("lockedCards"); }, false},
        {[](nlohmann::json& d) { d["playerInfo"]["lockedCards"] = nullptr; }, false},
        {[](nlohmann::json& d) { d["playerInfo"]["lockedCards"] = nlohmann::json::array(); }, true},
    };
    // A missing list and a null list both keep the editor from being built, while an empty array
    // counts as a list and lets it build.
    for (const auto& c : cases) {
        nlohmann::json edited = data;
        c.edit(edited);
        (void)get<gamemodels::IPlayer>()->fill(backend::Document(edited).view());
        // Cards left from an earlier opening would make an unbuilt editor look built, so the lists
        // are emptied first.
        for (auto& source : view().lists) source.cards.clear();
        open();
        EXPECT_EQ(names(DeckList::DeckBat).empty(), !c.built);
        EXPECT_EQ(text("DeckCanvas/Body/Header/Coins"), "500");  // the texts show either way
        get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(mainmenu::v2::CanvasType::Deck, false);
    }
}

// A tile is the card as the match hand draws it: its picture, the level's frame and strip, the role
// icon beside the level name (child 6, where the editor writes it) and the name line; no plain squares.
TEST_F(DeckViewTest, ATileDrawsItsCardWithTheMatchHandsArt) {
    // Four steps up from this file (deck, src, tests, root) lead to the directory that holds the
    // assets. The root is set before start(), which builds the screen.
    runtime.assets().setRoot(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "assets");
    start(smallRecord);
    open();
    // The record has bat_block at level 1 and bat_drive at level 2, so the art is checked for two
    // levels.
    for (const char* name : {"bat_block", "bat_drive"}) {
        SCOPED_TRACE(name);
        deck::DeckCardView& t = tile(DeckList::DeckBat, name);
        EXPECT_EQ(t.part(child::LevelName), &t.cardLevelName->gameObject());
        EXPECT_EQ(t.cardLevelName->text(), t.CardInfo()->LevelName);
        EXPECT_EQ(t.cardNameText->text(), t.CardInfo()->DisplayName);
        EXPECT_FALSE(layoutchecks::overlap(t.shotTypeImage->gameObject(), t.cardLevelName->gameObject()));
        EXPECT_EQ(&t.cardClickButton->gameObject(), &t.cardBGImage->gameObject()) << "the whole card is pressed";
        for (engine::Image* image : {t.cardImage.get(), t.shotTypeImage.get(), t.cardBGImage.get(), t.cardTypeImage.get()}) {
            SCOPED_TRACE(image->gameObject().name());
            ASSERT_TRUE(image->sprite());
            // White leaves the sprite's own colours unchanged; any other colour would tint the
            // card's art.
            EXPECT_EQ(image->color(), engine::Color::white());
            EXPECT_TRUE(layoutchecks::within(image->gameObject(), t.gameObject()));
        }
    }
}

TEST_F(DeckViewTest, TheScreensContextBuildsEveryMediator) {
    start();
    ASSERT_NE(view().context(), nullptr);
    // validate() returns a list of strings, and the empty list is the passing result.
    EXPECT_EQ(view().context()->validate(), std::vector<std::string>{});
}

TEST_F(DeckViewTest, ReopeningAfterAnyHideShowsTheSameTilesAndNoLeftovers) {
    start(smallRecord);
    open();
    const std::size_t deckTiles = activeTiles(DeckList::DeckBat);
    // This counts active tiles under the list's content, not names. Leftovers from an earlier
    // opening would therefore show up as extra tiles, for example 4 instead of 2, even when the
    // list of names reads correctly.
    ASSERT_EQ(deckTiles, 2u);
    press("DeckCanvas/Body/Header/HomeButton");
    frames(1);
    EXPECT_FALSE(visible("DeckCanvas"));
    EXPECT_EQ(activeTiles(DeckList::DeckBat), 0u) << "a close empties the lists";
    open();
    EXPECT_EQ(activeTiles(DeckList::DeckBat), deckTiles);
    // Another module hides the screen without closing it; the next opening rebuilds in place.
    get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(mainmenu::v2::CanvasType::Deck, false);
    // No Home press came before this opening, so the rebuild itself has to deal with the tiles
    // already there.
    open();
    EXPECT_EQ(activeTiles(DeckList::DeckBat), deckTiles);
    EXPECT_EQ(activeTiles(DeckList::UnlockedBat), 1u);
    EXPECT_EQ(shown(DeckList::DeckBat), (Names{"bat_block", "bat_drive"}));
}

TEST_F(DeckViewTest, AClosedEditorReadiesItsTilesSoTheFirstOpeningCopiesNone) {
    // The resource collection is shared beyond this test. Emptying it first makes the later
    // contains() check prove that this editor loaded the entry.
    common::ResourceProvide::Clear();
    start(smallRecord);
    // The screen is not opened during these frames; the tiles have to be made ready while it is
    // closed.
    frames(30);
    std::array<std::size_t, 6> warmed{};
    for (std::size_t i = 0; i < warmed.size(); ++i) {
        CustomLayout::BaseLayoutController& layout = *view().lists[i].layout;
        warmed[i] = layout.createdCount();
        EXPECT_GT(warmed[i], 0u) << "list " << i;
        // Equal counts mean that each tile created so far is waiting in the pool and none is in
        // use.
        EXPECT_EQ(layout.pooledCount(), warmed[i]) << "list " << i;
        EXPECT_EQ(activeTiles(static_cast<DeckList>(i)), 0u) << "list " << i;
    }
    EXPECT_TRUE(common::ResourceProvide::collection().contains("Cards_Common_UnCommon"));
    open();
    for (std::size_t i = 0; i < warmed.size(); ++i) {
        // An unchanged created count shows that opening copied no tile, and the empty pool shows
        // that it used all those made ready. Too few would raise the first number, too many would
        // leave the second above 0.
        EXPECT_EQ(view().lists[i].layout->createdCount(), warmed[i]) << "list " << i;
        EXPECT_EQ(view().lists[i].layout->pooledCount(), 0u) << "list " << i;
    }
    EXPECT_EQ(shown(DeckList::DeckBat), (Names{"bat_block", "bat_drive"}));
    EXPECT_EQ(shown(DeckList::UnlockedBat), (Names{"bat_nudge"}));
    EXPECT_EQ(activeTiles(DeckList::DeckBat), 2u);
}

TEST_F(DeckViewTest, TheBackKeyClosesOnlyWithoutSpinnerOrPendingTutorial) {
    start(smallRecord);
    open();
    // Down and up get a frame each, so that the next round of the loop starts with a fresh press.
    auto back = [&] {
        runtime.input().keyDown(engine::Key::Back);
        frames(1);
        runtime.input().keyUp(engine::Key::Back);
        frames(1);
    };
    struct Case {
        int spinner;
        const char* tutorial;
        bool closes;
    };
    // The first two cases each break one condition: the spinner value, then the pending tutorial.
    // The closing case has to come last, because it leaves no open screen for another round.
    for (const Case& c : {Case{1, "true", false}, Case{2, "false", false}, Case{2, "true", true}}) {
        prefs().setInt("IsSpinner", c.spinner);
        prefs().setString("isDeckTutorial", c.tutorial);
        back();
        EXPECT_EQ(!visible("DeckCanvas"), c.closes) << c.spinner << " " << c.tutorial;
    }
    // Closing with the back key empties the lists just as the Home button does.
    EXPECT_EQ(activeTiles(DeckList::DeckBat), 0u);
}

TEST_F(DeckViewTest, ExchangeSaveAndDiscardFollowTheDeckState) {
    start(smallRecord);
    open();
    deck::DeckView& v = view();
    engine::Button& save = *v.continuebtn;

    // Nothing exchanged yet: continue sends nothing and shows nothing.
    save.setInteractable(true);
    save.press();
    // IsDeckUpdate takes three values in this test: 0 before any exchange and after a discard, -1
    // once cards have been exchanged and while a save awaits its answer, and 1 when the saved
    // editor closes.
    EXPECT_EQ(v.IsDeckUpdate, 0);
    EXPECT_TRUE(saves.empty());
    EXPECT_FALSE(visible("DeckCanvas/Body/PopUp"));

    // A replace whose card is not in the deck, before any exchange, records nothing.
    EXPECT_FALSE(v.SwapItem(DeckList::DeckBat, v.list(DeckList::UnlockedBat).cards[0], v.list(DeckList::LockedBat).cards[0]));
    EXPECT_EQ(v.IsDeckUpdate, 0);
    // The button was forced on above, so finding it off here shows it was shut again without any
    // exchange being recorded.
    EXPECT_FALSE(save.interactable());

    // Exchange: the entering card takes the leaving card's place; the leaving card joins the owned ones.
    exchange("bat_nudge", "bat_block");
    EXPECT_EQ(v.IsDeckUpdate, -1);
    EXPECT_TRUE(save.interactable());
    // The deck was bat_block, bat_drive. bat_nudge lands in first place, where bat_block stood,
    // and is not added at the end; the order matters because it is also the order sent.
    EXPECT_EQ(names(DeckList::DeckBat), (Names{"bat_nudge", "bat_drive"}));
    EXPECT_EQ(names(DeckList::UnlockedBat), (Names{"bat_block"}));
    EXPECT_EQ(shown(DeckList::DeckBat), (Names{"bat_nudge", "bat_drive"}));

    // Discard puts the lists back as built.
    press("DeckCanvas/Body/CloseButton");
    // A discard returns the state to 0, as if no exchange had been made, and the save button is
    // shut with it.
    EXPECT_EQ(v.IsDeckUpdate, 0);
    EXPECT_EQ(names(DeckList::DeckBat), (Names{"bat_block", "bat_drive"}));
    EXPECT_EQ(names(DeckList::UnlockedBat), (Names{"bat_nudge"}));
    EXPECT_FALSE(save.interactable());

    // An exchange made and undone by hand: the same deck as saved, nothing sent.
    exchange("bat_nudge", "bat_block");
    // bat_block is now the owned card, so the names swap roles to bring the deck back to
    // bat_block, bat_drive.
    exchange("bat_block", "bat_nudge");
    save.press();
    EXPECT_TRUE(saves.empty());
    // The state still reads as exchanged although the deck is back as built. It is the comparison
    // of the decks that stops the sending, not this value.
    EXPECT_EQ(v.IsDeckUpdate, -1);
    EXPECT_FALSE(save.interactable());
    EXPECT_EQ(text("DeckCanvas/Body/PopUp/Text"), "This is same as last deck you saved");
    EXPECT_EQ(v.popUpText->color(), engine::Color::red());
    // The message stays up for 2 s, so the wait is slightly longer.
    wait(2.1f);
    EXPECT_FALSE(visible("DeckCanvas/Body/PopUp"));

    // A changed deck is sent in its on-screen order, batting first, each name once.
    exchange("bat_nudge", "bat_drive");
    save.press();
    ASSERT_EQ(saves.size(), 1u);
    // bat_nudge takes bat_drive's second place, and the bowling cards follow the batting ones in
    // the same list under the deck's name.
    EXPECT_EQ(saves[0], (deck::DeckNames{{"Deck 1", {"bat_block", "bat_nudge", "bowl_line", "bowl_bouncer"}}}));
    EXPECT_EQ(v.IsDeckUpdate, -1);
    // The answer arrives during these frames. Until then the save has been sent but not confirmed,
    // which is why the state was still -1 above.
    frames();
    // The backend took it: the message shows green, and 2 s later the editor closes saved.
    EXPECT_TRUE(visible("DeckCanvas/Body/PopUp"));
    EXPECT_EQ(v.popUpText->color(), engine::Color::green());
    EXPECT_EQ(cachedDeck(), (Names{"bat_block", "bat_nudge", "bowl_line", "bowl_bouncer"}));
    wait(2.1f);
    EXPECT_EQ(v.IsDeckUpdate, 1);
    EXPECT_FALSE(visible("DeckCanvas"));
    const auto stored = record()["decks"][0]["cards"];
    // The sent list replaces the stored one entirely: the second bat_block and the unowned
    // bat_loft are gone, so six names have become four.
    EXPECT_EQ(stored, nlohmann::json({"bat_block", "bat_nudge", "bowl_line", "bowl_bouncer"}));
}

TEST_F(DeckViewTest, DiscardUndoesAChainOfExchangesLatestFirst) {
    start(smallRecord);
    open();
    exchange("bat_nudge", "bat_block");  // nudge in, block out
    exchange("bat_block", "bat_drive");  // block back in for drive
    EXPECT_EQ(names(DeckList::DeckBat), (Names{"bat_nudge", "bat_block"}));
    EXPECT_EQ(names(DeckList::UnlockedBat), (Names{"bat_drive"}));
    // The deck went from block, drive to nudge, drive and then to nudge, block. Undoing the latest
    // first gives nudge, drive and then block, drive. Undoing the first exchange first would put
    // block in for nudge while block already stands in second place.
    press("DeckCanvas/Body/CloseButton");
    EXPECT_EQ(names(DeckList::DeckBat), (Names{"bat_block", "bat_drive"}));
    EXPECT_EQ(names(DeckList::UnlockedBat), (Names{"bat_nudge"}));
    EXPECT_EQ(shown(DeckList::DeckBat), (Names{"bat_block", "bat_drive"}));
    // What is sent next is what is shown.
    exchange("bat_nudge", "bat_drive");
    press("DeckCanvas/Body/ContinueButton");
    // The undone exchanges must leave no trace in what is sent: the list below holds the one
    // exchange made after the discard.
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].at("Deck 1"), (Names{"bat_block", "bat_nudge", "bowl_line", "bowl_bouncer"}));
}

TEST_F(DeckViewTest, AllRoundersOfTheDeckStayInTheSavedDeck) {
    start(smallRecord);
    open();
    const auto a = card("a", common::CardType::BATTING), x = card("x", common::CardType::BATTING);
    const auto r = card("r", common::CardType::ALLROUNDER), b = card("b", common::CardType::BOWLING);
    // The deck is a, r, b and the owned cards add x. The empty third list stands for no locked
    // cards, so the six lists hold just these hand-made cards.
    view().InitiaizeDeck({gamemodels::PlayerDeck({a, r, b}, true, "deck1")}, {a, x, r, b}, {});
    EXPECT_EQ(names(DeckList::DeckBat), (Names{"a"}));
    EXPECT_EQ(names(DeckList::UnlockedBat), (Names{"x"})) << "an all-rounder of the deck shows in no list";
    // SwapItem takes the entering card before the leaving one and works on the lists directly,
    // with no tile pressed and no flight to wait for.
    ASSERT_TRUE(view().SwapItem(DeckList::DeckBat, x, a));
    view().CheckForUpdatesBeforeClosing();
    ASSERT_EQ(saves.size(), 1u);
    // r was second in the deck but is sent last, after batting and bowling. Because it shows in no
    // list, a save put together from the lists alone would lose it.
    EXPECT_EQ(saves[0].at("deck1"), (Names{"x", "b", "r"}));
}

TEST_F(DeckViewTest, TheSaveCheckComparesTilesNotNames) {
    start(smallRecord);
    open();
    const auto a = card("a", common::CardType::BATTING), b = card("b", common::CardType::BOWLING);
    const auto otherA = card("a", common::CardType::BATTING);  // another tile of the same card
    view().InitiaizeDeck({gamemodels::PlayerDeck({a, b}, true, "deck1")}, {a, b}, {});
    // otherA is a different object with the same name as a, so the names cannot reveal this
    // exchange; the card objects can.
    ASSERT_TRUE(view().SwapItem(DeckList::DeckBat, otherA, a));
    view().CheckForUpdatesBeforeClosing();
    ASSERT_EQ(saves.size(), 1u) << "a deck whose tile changed is saved, though the names read the same";
    EXPECT_EQ(saves[0].at("deck1"), (Names{"a", "b"}));
    // Putting the built tile back is the deck as saved.
    ASSERT_TRUE(view().SwapItem(DeckList::DeckBat, a, otherA));
    view().CheckForUpdatesBeforeClosing();
    // The count stays at 1: the comparison is still with the tiles the deck was built from, even
    // though a deck holding otherA has been sent since.
    EXPECT_EQ(saves.size(), 1u);
    EXPECT_EQ(text("DeckCanvas/Body/PopUp/Text"), "This is same as last deck you saved");
}

TEST_F(DeckViewTest, ARefusedSaveShowsRedKeepsTheExchangesAndTheCachedDeck) {
    start(smallRecord);
    open();
    // The bowling tab has to be chosen first, because the batting half shows when the editor
    // opens.
    press("DeckCanvas/Body/BowlToggle");
    exchange("bowl_offbreak", "bowl_line", false);
    // Taken after the exchange and before the refusal, so the last check shows that the refusal
    // left the cached deck as it was.
    const Names before = cachedDeck();
    // The refusal is dispatched directly on the response signal, with no save sent, so the test
    // does not need the backend to turn a deck down.
    get<deck::DeckUpdateResponseSignal>()->dispatch(
        backend::Document(nlohmann::json{{"Response", "failure"}, {"Message", "Deck not saved"}}));
    frames(1);
    EXPECT_EQ(text("DeckCanvas/Body/PopUp/Text"), "Deck not saved");
    EXPECT_EQ(view().popUpText->color(), engine::Color::red()) << "a refusal never reads as success";
    wait(2.1f);
    EXPECT_FALSE(visible("DeckCanvas/Body/PopUp"));
    EXPECT_TRUE(visible("DeckCanvas"));
    // A refused save keeps the state at -1, so the player's exchanges stay unsaved but are not
    // thrown away.
    EXPECT_EQ(view().IsDeckUpdate, -1);
    EXPECT_EQ(names(DeckList::DeckBowl), (Names{"bowl_offbreak", "bowl_bouncer"}));
    EXPECT_EQ(cachedDeck(), before);
}

TEST_F(DeckViewTest, UnlockingALockedCardPaysMovesItAndFliesTheCoins) {
    start(smallRecord);
    open();
    press("DeckCanvas/Body/LockedToggle");
    deck::DeckCardView& locked = tile(DeckList::LockedBat, "bat_cut");
    locked.lockedButton->press();
    // Unlocking takes two presses: the first only opens the part that shows the price, and the
    // second one pays.
    EXPECT_TRUE(locked.partShown(child::Unlock));
    EXPECT_EQ(locked.coinsText->text(), "400");  // twice the card's cost of 200
    locked.unLockedButton->press();
    frames();
    // 500 coins less the price of 400 leaves 100, both in the header and in the player model.
    EXPECT_EQ(text("DeckCanvas/Body/Header/Coins"), "100");
    EXPECT_EQ(get<data::IPlayer>()->meta().coins, 100);
    // Checked before the wait below, while the coins are still in flight.
    EXPECT_EQ(engine::GameObject::findObjectsOfType<StandaloneDrag::AnimateCoins>().size(), 1u);
    wait(2.6f);
    EXPECT_EQ(names(DeckList::LockedBat).front(), "bat_pull");
    // The unlocked card joins the end of the owned list, and bat_pull moves up to head the locked
    // one.
    EXPECT_EQ(names(DeckList::UnlockedBat), (Names{"bat_nudge", "bat_cut"}));
    EXPECT_EQ(view().list(DeckList::UnlockedBat).cards.back()->Cost, 0);
    auto& cache = *get<gamemodels::IPlayer>();
    // The cached player has to follow as well: the card is added to the owned cards and must not
    // remain among the locked ones, or a list rebuilt from the cache would show it locked again.
    EXPECT_EQ(cache.TotalCards().back()->Name, "bat_cut");
    for (const auto& card : cache.LockedCards()) EXPECT_NE(card->Name, "bat_cut");

    // Not enough coins now: the refusal shows red and the card stays locked.
    press("DeckCanvas/Body/LockedToggle");
    deck::DeckCardView& dear = tile(DeckList::LockedBat, "bat_pull");
    dear.lockedButton->press();
    dear.unLockedButton->press();
    frames();
    EXPECT_EQ(text("DeckCanvas/Body/PopUp/Text"), "Not enough coins");
    EXPECT_EQ(view().popUpText->color(), engine::Color::red());
    // The refusal also closes the price part again, and the checks below show that neither the
    // coins nor the list has changed.
    EXPECT_FALSE(dear.partShown(child::Unlock));
    EXPECT_EQ(get<data::IPlayer>()->meta().coins, 100);
    EXPECT_EQ(names(DeckList::LockedBat).front(), "bat_pull");
}

}  // namespace
