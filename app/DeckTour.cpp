/*
 * Swaps one card of the batting deck, saves, then looks at the card that came out and tries to
 * upgrade it. act sends the stages up to Closed to exchange and the later ones to details, and
 * each call runs one stage. Where a tap fails or a text is absent, the stage usually returns
 * through waitOr, which has it tried again on the next call and ends the tour once the patience is
 * used up. Both halves share stage_ and waited_.
 */
#include "DeckTour.h"

#include "Autoplay.h"

namespace app {
namespace {

constexpr const char* kOwnedTile = "UnlockedBattingCardsPanel/CardList/Content/DeckCardTile";
constexpr const char* kDeckTile = "PlayerBattingDeckPanel/CardList/Content/DeckCardTile";
constexpr const char* kDetails = "CardDetailsPopup";
constexpr int kPatience = 900;  // frames a stage may wait (15 s at 60 fps)

std::string textOr(Autoplay& player, const std::string& path, const char* fallback) {
    return player.textAt(path).value_or(fallback);
}

}  // namespace

// Called when a stage could not go on, and counts that attempt. With waited_ starting at 0,
// attempts 1 to 899 return Waiting and the 900th reports the reason and ends the tour, whichever
// half it came from.
AutoplayTour::Step DeckTour::waitOr(Autoplay& player, const std::string& reason) {
    if (++waited_ < kPatience) return Step::Waiting;
    player.giveUp("deck: " + reason + "; the deck tour stops");
    stage_ = Stage::Done;
    return Step::Done;
}

AutoplayTour::Step DeckTour::act(Autoplay& player) {
    // This relies on the order of the Stage enum. A new stage must stand on the side of Closed
    // whose method handles it, or it falls to the other switch's default and waits without a
    // limit.
    if (stage_ <= Stage::Closed) return exchange(player);
    return details(player);
}

AutoplayTour::Step DeckTour::exchange(Autoplay& player) {
    switch (stage_) {
    case Stage::Open:
        if (!player.tap("DeckButton")) return waitOr(player, "the deck button cannot be pressed");
        player.say("deck: opened the deck screen");
        stage_ = Stage::PickOwned;
        waited_ = 0;
        return Step::Acted;
    case Stage::PickOwned:
        if (!player.tap(std::string(kOwnedTile) + "/CardClickButton")) return waitOr(player, "no owned batting card outside the deck");
        // Kept for the later messages, because the tile at this path shows another card once the
        // exchange is made.
        entering_ = textOr(player, std::string(kOwnedTile) + "/NameText", "?");
        player.say("deck: selected the owned card " + entering_);
        stage_ = Stage::Use;
        waited_ = 0;
        return Step::Acted;
    case Stage::Use:
        if (!player.tap(std::string(kOwnedTile) + "/UseButton")) return waitOr(player, "the use button does not show");
        player.say("deck: chose " + entering_ + " to enter the deck");
        stage_ = Stage::Replace;
        waited_ = 0;
        return Step::Acted;
    case Stage::Replace:
        // Read before the tap, while the tile still shows the card that is to leave.
        leaving_ = textOr(player, std::string(kDeckTile) + "/NameText", "?");
        if (!player.tap(std::string(kDeckTile) + "/ReplaceButton")) return waitOr(player, "no deck card offers a replace");
        player.say("deck: exchanged " + leaving_ + " for " + entering_);
        stage_ = Stage::Save;
        waited_ = 0;
        return Step::Acted;
    case Stage::Save:
        if (!player.tap("DeckCanvas/Body/ContinueButton")) return waitOr(player, "the save button cannot be pressed");
        player.say("deck: saving the deck");
        stage_ = Stage::SaveAnswer;
        waited_ = 0;
        return Step::Acted;
    case Stage::SaveAnswer: {
        // Only the text is taken here; Closed judges the save by whether the editor goes away.
        const auto message = player.textAt("DeckCanvas/Body/PopUp/Text");
        if (!message) return waitOr(player, "no answer to the save");
        player.say("deck: save answer: " + *message);
        stage_ = Stage::Closed;
        waited_ = 0;
        return Step::Waiting;
    }
    case Stage::Closed:
        if (player.shown("DeckCanvas")) {
            // A refused save leaves the editor open: the exchange is discarded and the tour ends.
            if (!player.shown("DeckCanvas/Body/PopUp") && player.tap("DeckCanvas/Body/Header/HomeButton")) {
                player.say("deck: the save was refused; left the deck screen");
                stage_ = Stage::Done;
                return Step::Done;
            }
            return waitOr(player, "the deck screen stays open");
        }
        player.say("deck: the deck is saved; back on the hub");
        stage_ = Stage::Reopen;
        waited_ = 0;
        return Step::Acted;
    default: return Step::Waiting;
    }
}

AutoplayTour::Step DeckTour::details(Autoplay& player) {
    switch (stage_) {
    case Stage::Reopen:
        if (!player.tap("DeckButton")) return waitOr(player, "the deck button cannot be pressed");
        player.say("deck: opened the deck screen again");
        stage_ = Stage::PickDeckCard;
        waited_ = 0;
        return Step::Acted;
    case Stage::PickDeckCard:
        // The card that left the deck now leads the owned cards.
        if (!player.tap(std::string(kOwnedTile) + "/CardClickButton")) return waitOr(player, "no owned card to pick");
        stage_ = Stage::Info;
        waited_ = 0;
        return Step::Acted;
    case Stage::Info:
        if (!player.tap(std::string(kOwnedTile) + "/InfoButton")) return waitOr(player, "the info button does not show");
        player.say("deck: asked for the details of " + textOr(player, std::string(kOwnedTile) + "/NameText", "?"));
        stage_ = Stage::Details;
        waited_ = 0;
        return Step::Acted;
    case Stage::Details: {
        if (!player.shown(kDetails)) return waitOr(player, "the card details do not open");
        // The deck tutorial's card-details step comes first for a new player.
        if (player.shown(std::string(kDetails) + "/TutorialPanel")) {
            if (!player.tap(std::string(kDetails) + "/TutorialPanel/OkButton")) return Step::Waiting;
            player.say("deck: read the tutorial's card-details step");
            // The details are then opened afresh through the card and its info button, and the
            // next pass finds the popup without the tutorial.
            stage_ = Stage::PickDeckCard;
            return Step::Acted;
        }
        // Stored because the popup is closed by the time a successful upgrade prints both levels.
        levelBefore_ = textOr(player, std::string(kDetails) + "/LevelName", "?");
        player.say("deck: level before: " + levelBefore_);
        stage_ = Stage::Upgrade;
        waited_ = 0;
        return Step::Waiting;
    }
    case Stage::Upgrade:
        // The upgrade itself is tried first and the tooltip button is the fallback. An attempt
        // counts against the patience only when neither can be tapped.
        if (player.tap(std::string(kDetails) + "/UpgradeButton")) {
            player.say("deck: upgrading for " + textOr(player, std::string(kDetails) + "/UpgradeButton/Cost", "?") + " coins");
            stage_ = Stage::UpgradeAnswer;
            waited_ = 0;
            return Step::Acted;
        }
        if (player.tap(std::string(kDetails) + "/UpgradeToolTipButton")) {
            stage_ = Stage::Why;
            waited_ = 0;
            return Step::Acted;
        }
        return waitOr(player, "the upgrade button is neither usable nor explained");
    case Stage::Why: {
        // The explanation can be in either tooltip; the big one is read only when the first gives
        // no text.
        auto why = player.textAt(std::string(kDetails) + "/UpgradeTooltip/Text");
        if (!why) why = player.textAt(std::string(kDetails) + "/UpgradeTooltipBig/Text");
        if (!why) return waitOr(player, "the upgrade tooltip does not open");
        player.say("deck: cannot upgrade: " + *why);
        player.tap(std::string(kDetails) + "/CloseButton");
        stage_ = Stage::Leave;
        return Step::Acted;
    }
    case Stage::UpgradeAnswer: {
        if (player.shown(kDetails)) {
            const auto message = player.textAt(std::string(kDetails) + "/UpgradeMessage/Text");
            // A message of a single space counts as no answer yet. reported_ keeps the answer from
            // being printed again on each call while it stays up.
            if (message && *message != " " && !reported_) {
                player.say("deck: upgrade answer: " + *message);
                reported_ = true;
            }
            // A refused upgrade leaves the popup open.
            if (reported_ && !player.shown(std::string(kDetails) + "/UpgradeMessage")) {
                // The answer has been shown and has gone while the popup is still open, so the
                // level has not changed and levelBefore_ serves as the level after.
                player.tap(std::string(kDetails) + "/CloseButton");
                player.say("deck: level after: " + levelBefore_);
                stage_ = Stage::Leave;
                return Step::Acted;
            }
            return waitOr(player, "no answer to the upgrade");
        }
        // The popup has closed without a tap from the tour, so the new level is read from the
        // card's tile in the list.
        player.say("deck: level before " + levelBefore_ + ", after " +
                   textOr(player, std::string(kOwnedTile) + "/LevelNameText", "?"));
        stage_ = Stage::Leave;
        return Step::Waiting;
    }
    case Stage::Leave:
        if (!player.tap("DeckCanvas/Body/Header/HomeButton")) return waitOr(player, "the deck screen cannot be left");
        // The next call prints the coins in Stage::Done, after the home tap. A tour ended by
        // waitOr returns Step::Done without that line.
        stage_ = Stage::Done;
        return Step::Acted;
    case Stage::Done:
        player.say("deck: hub coins " + textOr(player, kHubCoins, "?"));
        return Step::Done;
    default: return Step::Waiting;
    }
}

}  // namespace app
