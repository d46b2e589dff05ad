// The deck tutorial: its steps, shades, texts and preferences, its end, skip and the rules that
// mark it done.

#include <gtest/gtest.h>

#include "DeckFixture.h"
#include "engine/Input.h"

namespace {

using namespace decktest;
using Names = std::vector<std::string>;

// Drives the deck tutorial through the screen's own buttons and checks the step text, the shades
// and the stored preferences along the way. The steps build on one another: start() builds the
// screen, pending() marks the tutorial as not done, open() shows the first step, infoPhase() goes
// through the details popup, and selectStep() stops with the replacement still to be chosen. From
// there a test either exchanges and saves, or skips. Preferences outlive a closing of the screen,
// so the pending mark has to be set before open().
class DeckTutorialTest : public DeckFixture {
protected:
    // An absent key and "false" are different states: without the key no tutorial starts, while
    // "false" starts it at the next opening. Saving, skipping or leaving on the hub's path turns
    // it to "true".
    void pending() { prefs().setString("isDeckTutorial", "false"); }
    std::string description() { return view().m_tutorialDescriptionText->text(); }
    bool descriptionShown() { return visible("DeckCanvas/Body/TutorialDescription"); }
    std::string update() { return view().updateDeckTutorialText->text(); }
    bool shade(const char* name) { return visible(std::string("DeckCanvas/Body/") + name); }
    // Looks at the template instead of a tile, because a template left unclickable would hand that
    // state on to tiles built later.
    bool templateClickable() { return view().deckCardViewTemplate->cardClickButton->interactable(); }
    void skip(bool exchanged);

    // The info phase: a deck card, its info button, the details popup and its OK.
    void infoPhase() {
        // The record names bat_block twice in the deck, but the list holds it once, so this lookup
        // has a single match.
        deck::DeckCardView& deckCard = tile(DeckList::DeckBat, "bat_block");
        deckCard.cardClickButton->press();
        EXPECT_EQ(description(), "Click on info button above");
        deckCard.HelpButton->press();
        EXPECT_FALSE(descriptionShown());
        EXPECT_FALSE(shade("ShadeBackground"));
        EXPECT_FALSE(shade("ShadeUnlockedBatting"));
        frames();
        ASSERT_TRUE(details().shown());
        EXPECT_TRUE(visible("DeckCanvas/Body/CardDetailsPopup/TutorialPanel"));
        EXPECT_EQ(text("DeckCanvas/Body/CardDetailsPopup/TutorialPanel/TutorialBox/Text"),
                  "Need to score 0 runs and have enough coins to upgrade Card");
        press("DeckCanvas/Body/CardDetailsPopup/TutorialPanel/OkButton");
        // No frames run between the OK press and the checks below, so closing the popup, marking
        // the info phase done and starting the update phase all have to happen within the press.
        EXPECT_FALSE(details().shown());
        EXPECT_EQ(prefs().getString("isCardInfoTutorial"), "true");
        // The update phase.
        EXPECT_TRUE(descriptionShown());
        EXPECT_EQ(description(), "Click on any card in unlocked tab");
        EXPECT_EQ(prefs().getString("isUpdateDeckTutorial"), "false");
        EXPECT_TRUE(shade("ShadeBackground"));
        EXPECT_TRUE(shade("ShadeBattingDeck"));
        EXPECT_FALSE(shade("ShadeUnlockedBatting"));
    }
    // Selects the owned card and presses its use button (the select step).
    void selectStep() {
        deck::DeckCardView& owned = tile(DeckList::UnlockedBat, "bat_nudge");
        owned.cardClickButton->press();
        EXPECT_EQ(description(), "Click on select button to replace!");
        owned.useButton->press();
        // The prompt moves from the description to a second text object, so both are checked: one
        // must show and the other must be gone.
        EXPECT_EQ(update(), "Click on replace button with which you want to replace!");
        EXPECT_TRUE(visible("DeckCanvas/Body/UpdateDeckTutorial"));
        EXPECT_FALSE(descriptionShown());
        EXPECT_TRUE(shade("ReplaceBlocker"));
        EXPECT_TRUE(shade("TutorialSkipButton"));
        EXPECT_FALSE(templateClickable());
    }
};

TEST_F(DeckTutorialTest, ThePendingTutorialLeadsThroughDetailsExchangeAndSave) {
    start(smallRecord);
    pending();
    open();
    EXPECT_TRUE(shade("TutorialDefaultShade"));
    EXPECT_TRUE(descriptionShown());
    EXPECT_EQ(description(), "Click on any one of the above cards ");
    EXPECT_TRUE(shade("ShadeBackground"));
    EXPECT_TRUE(shade("ShadeUnlockedBatting"));
    EXPECT_EQ(prefs().getString("isCardInfoTutorial"), "false");

    infoPhase();
    selectStep();
    // bat_nudge takes the place of bat_block. The shades change at once, while the cards are still
    // in flight; the wait below lets the flight end before the deck is saved.
    tile(DeckList::DeckBat, "bat_block").replaceItButton->press();
    EXPECT_EQ(update(), "To save the deck, Click on continue below!");
    EXPECT_FALSE(shade("ReplaceBlocker"));
    EXPECT_FALSE(shade("TutorialDefaultShade"));
    EXPECT_TRUE(shade("ShadeForContinue"));
    EXPECT_FALSE(shade("TutorialSkipButton"));
    EXPECT_TRUE(templateClickable());
    wait(0.6f);

    // The back key waits while the tutorial is pending.
    prefs().setInt("IsSpinner", 2);
    // With IsSpinner at 2 the spinner does not hold the key back, so the pending tutorial alone
    // keeps the canvas open here.
    runtime.input().keyDown(engine::Key::Back);
    frames(1);
    runtime.input().keyUp(engine::Key::Back);
    frames(1);
    EXPECT_TRUE(visible("DeckCanvas"));

    press("DeckCanvas/Body/ContinueButton");
    // The listener added in start() records the save during the press, so no frame is needed
    // before counting it.
    EXPECT_EQ(saves.size(), 1u);
    EXPECT_EQ(prefs().getInt("DeckshowInMainMenu"), 1);
    EXPECT_EQ(prefs().getString("isDeckTutorial"), "true");
    EXPECT_EQ(prefs().getString("DeckTutorialCompleted"), "false");
    EXPECT_FALSE(visible("DeckCanvas/Body/UpdateDeckTutorial"));
    EXPECT_FALSE(shade("ShadeForContinue"));
    // The editor closes 2 s after the backend accepts the save; 2.2 s makes 132 + 2 = 134 frames,
    // which covers the answer and the delay.
    wait(2.2f);
    EXPECT_FALSE(visible("DeckCanvas")) << "saved and closed";
}

// Skip, offered at the select step, ends the tutorial and closes the editor; `exchanged` makes the
// exchange first, which the skip then sends.
void DeckTutorialTest::skip(bool exchanged) {
    start(smallRecord);
    pending();
    open();
    infoPhase();
    selectStep();
    if (exchanged) {
        tile(DeckList::DeckBat, "bat_block").replaceItButton->press();
        wait(0.6f);
    }
    // The handler is called directly because the skip button is hidden once the exchange is made;
    // the same call then serves both cases.
    view().onTutorialSkipClicked();
    EXPECT_EQ(saves.size(), exchanged ? 1u : 0u);
    EXPECT_EQ(prefs().getString("isDeckTutorial"), "true");
    EXPECT_EQ(prefs().getInt("DeckshowInMainMenu"), 1);
    EXPECT_FALSE(visible("DeckCanvas"));
    EXPECT_TRUE(templateClickable()) << "tiles built after a skip can still be clicked";
    ASSERT_FALSE(canvases.empty());
    EXPECT_EQ(canvases.back(), std::make_pair(mainmenu::v2::CanvasType::Deck, false));
    frames();
    if (exchanged) {
        // The stored deck began with bat_block, so bat_nudge in first place shows that the skip
        // sent the exchanged deck and the backend kept it.
        EXPECT_EQ(record()["decks"][0]["cards"][0], "bat_nudge");
    }
}

TEST_F(DeckTutorialTest, SkipBeforeTheExchangeSendsNothing) { skip(false); }

TEST_F(DeckTutorialTest, SkipAfterTheExchangeSendsTheDeck) { skip(true); }

TEST_F(DeckTutorialTest, AbsentKeyMeansNoTutorialAndLeavingMarksItDoneOnlyFromTheHubsPath) {
    start(smallRecord);
    open();
    EXPECT_FALSE(shade("TutorialDefaultShade"));
    EXPECT_FALSE(descriptionShown());
    // Opening without the key must not create the phase keys either, or a later opening would find
    // a half-started tutorial.
    EXPECT_FALSE(prefs().hasKey("isCardInfoTutorial"));
    tile(DeckList::DeckBat, "bat_block").cardClickButton->press();
    EXPECT_EQ(description(), "") << "no step without the key";

    // Pending, left with Home before the hub's tutorial path: still pending, and starts again.
    press("DeckCanvas/Body/Header/HomeButton");
    pending();
    open();
    tile(DeckList::DeckBat, "bat_block").cardClickButton->press();
    EXPECT_EQ(description(), "Click on info button above");
    press("DeckCanvas/Body/Header/HomeButton");
    EXPECT_EQ(prefs().getString("isDeckTutorial"), "false");
    open();
    EXPECT_EQ(description(), "Click on any one of the above cards ") << "the next build starts from the first step";
    // Steps outside the tutorial's change nothing.
    view().showTutorialDescription(static_cast<deck::Tutorial>(5));
    EXPECT_EQ(description(), "Click on any one of the above cards ");
    // Once the hub sent the player here, leaving marks the tutorial done.
    prefs().setInt("DeckshowInMainMenu", 1);
    // The same press as before with the opposite result: with DeckshowInMainMenu at 1, Home turns
    // the pending "false" into "true".
    press("DeckCanvas/Body/Header/HomeButton");
    EXPECT_EQ(prefs().getString("isDeckTutorial"), "true");
}

}  // namespace
