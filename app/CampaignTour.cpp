/*
 * Runs the campaign visit as a state machine: each call of act() handles the current stage and
 * either moves on with next() or falls into waitOr(), which counts the fruitless calls and gives
 * up when patience runs out. The path goes from the hub through the list and the levels panel into
 * a match, then back through the list to the hub. Coins, price, reward and target are picked up
 * from screen texts along the way and kept in fields, so the last stage can check the balance
 * against them.
 */
#include "CampaignTour.h"

#include <cstdlib>

#include "Autoplay.h"

namespace app {
namespace {

constexpr const char* kList = "CampaignScreen/Body";
// A bare name, so the look-up matches an active object of that name wherever it sits; with several
// cells listed, the first one found is the campaign visited.
constexpr const char* kCell = "CampaignCell";
constexpr const char* kLevels = "CampaignLevelsScreen/Body";
constexpr int kPatience = 900;         // frames a stage may wait (15 s at 60 fps)
constexpr int kMatchPatience = 60000;  // a whole match

// The last whole number in a text ("Unlocked for 20 coins" gives 20), or 0.
int lastNumber(const std::string& text) {
    const auto end = text.find_last_of("0123456789");
    if (end == std::string::npos) return 0;
    const auto start = text.find_last_not_of("0123456789", end);
    // The length passed to substr may run past the digits, which is harmless because atoi stops at
    // the first other character: here it gets "20 coins" and returns 20. When nothing but digits
    // precedes the end, start is npos and the number begins at 0.
    return std::atoi(text.substr(start == std::string::npos ? 0 : start + 1, end + 1).c_str());
}

// Reads a leading number. A text that is not shown gives 0, the same as a real 0, so callers that
// care check shown() first.
int number(Autoplay& player, const std::string& path) {
    const auto text = player.textAt(path);
    return text ? std::atoi(text->c_str()) : 0;
}

std::string levels(const std::string& child) { return std::string(kLevels) + "/" + child; }

}  // namespace

// Clearing the count gives every stage its own full patience.
void CampaignTour::next(Stage stage) {
    stage_ = stage;
    waited_ = 0;
}

AutoplayTour::Step CampaignTour::waitOr(Autoplay& player, const std::string& reason) {
    // The 900th fruitless call in a stage is the one that gives up; earlier ones just ask to be
    // called again.
    if (++waited_ < kPatience) return Step::Waiting;
    player.giveUp("campaign: " + reason + "; the campaign tour stops");
    // Leaves what it opened, so the next tour finds the hub.
    if (player.shown(kLevels) && player.tap(levels("BackButton"))) {
        // The stage stays as it is and gets fresh patience; once the levels panel is gone, the
        // next time it runs out the code below deals with the list.
        waited_ = 0;
        return Step::Acted;
    }
    // An open list is left through Close. When Close itself has run out of patience the tour ends
    // here instead, since going back to Close would repeat forever.
    const bool open = stage_ != Stage::Close && player.shown(kList);
    next(open ? Stage::Close : Stage::Done);
    return open ? Step::Waiting : Step::Done;
}

AutoplayTour::Step CampaignTour::act(Autoplay& player) {
    switch (stage_) {
        case Stage::Open:
            if (!player.tap("CampaignButton")) return waitOr(player, "the campaign button cannot be pressed");
            // Read before anything is bought, as the starting balance for the sum in Done.
            hubCoinsBefore_ = number(player, kHubCoins);
            player.say("campaign: hub coins " + std::to_string(hubCoinsBefore_) + "; opened the campaign");
            next(Stage::Listed);
            return Step::Acted;
        case Stage::Listed: {
            const std::string cell = std::string(kCell) + "/StarName";
            if (!player.shown(kList) || !player.shown(cell)) return waitOr(player, "no campaign is listed");
            player.say("campaign: " + player.textAt(cell).value_or("?") + " (" +
                       player.textAt(std::string(kCell) + "/TimeLeft").value_or("") + " left): " +
                       player.textAt(std::string(kCell) + "/Description").value_or(""));
            next(Stage::OpenLevels);
            // Nothing was pressed, so Waiting lets the next stage start without the pause that
            // Acted brings.
            return Step::Waiting;
        }
        case Stage::OpenLevels:
            if (!player.tap(std::string(kCell) + "/OpenButton")) return waitOr(player, "the campaign cannot be opened");
            next(Stage::Levels);
            return Step::Acted;
        case Stage::Levels: {
            if (!player.shown(kLevels)) return waitOr(player, "the campaign's levels did not open");
            // This stage runs again on later frames while the unlock button refuses the tap; the
            // flag keeps the description from being printed each time.
            if (!described_) {
                described_ = true;
                match_ = player.textAt(levels("Teams")).value_or("?");
                target_ = lastNumber(player.textAt(levels("Target")).value_or(""));
                reward_ = player.shown(levels("CoinReward")) ? number(player, levels("CoinReward/Amount")) : 0;
                player.say("campaign: " + player.textAt(levels("StarName")).value_or("?") + ": " + match_ + ", " +
                           player.textAt(levels("Target")).value_or("") + ", reward " + std::to_string(reward_) +
                           " coins");
            }
            if (player.shown(levels("UnlockButton"))) {
                if (!player.tap(levels("UnlockButton"))) return waitOr(player, "the unlock button cannot be pressed");
                next(Stage::Unlocked);
                return Step::Acted;
            }
            // No unlock button means nothing to pay here, so price_ keeps its initial 0.
            next(Stage::Play);
            return Step::Waiting;
        }
        case Stage::Unlocked: {
            const auto message = player.textAt(levels("ResponsePopup/Text"));
            // Both signs are required: the message carries the price, and the play button shows
            // that the match can start. If patience runs out, the message becomes part of the
            // reason printed.
            if (!message || message->empty() || !player.shown(levels("PlayButton"))) {
                return waitOr(player, "the match was not unlocked" + (message ? ": " + *message : std::string()));
            }
            price_ = lastNumber(*message);
            player.say("campaign: \"" + *message + "\"");
            next(Stage::Play);
            return Step::Waiting;
        }
        case Stage::Play:
            // Taken before the tap, so Back can recognise this match by the count going up.
            matchesBefore_ = player.matchesPlayed();
            if (!player.tap(levels("PlayButton"))) return waitOr(player, "the play button cannot be pressed");
            player.say("campaign: playing " + match_);
            next(Stage::Back);
            return Step::Acted;
        case Stage::Back: {
            // Counted, not read from the outcome list: a long run keeps only the last outcome.
            const bool over = player.matchesPlayed() > matchesBefore_ && !player.outcomes().empty();
            if (!over || !player.shown(std::string(kCell) + "/StarName")) {
                if (++waited_ < kMatchPatience) return Step::Waiting;
                // By now waited_ is far beyond kPatience, so this call gives up at once instead of
                // waiting further.
                return waitOr(player, "the campaign did not come back after the match");
            }
            const MatchOutcome& outcome = player.outcomes().back();
            // Equalling the target counts as reaching it: 45 scored against a target of 45 earns
            // the reward in the sum below.
            reached_ = outcome.myScore >= target_;
            played_ = true;
            player.say("campaign: back on the campaign after the match; target " + std::to_string(target_) +
                       (reached_ ? " reached" : " not reached") + " (scored " + std::to_string(outcome.myScore) + ")");
            next(Stage::Close);
            return Step::Waiting;
        }
        case Stage::Close:
            if (!player.shown(kList)) {
                next(Stage::Done);
                return Step::Waiting;
            }
            if (!player.tap(std::string(kList) + "/HomeButton")) return waitOr(player, "the campaign cannot be closed");
            // The stage does not change on the tap; a later call sees that the list has gone and
            // moves to Done, or taps again if it is still up.
            return Step::Acted;
        case Stage::Done: {
            const int after = number(player, kHubCoins);
            std::string line = "campaign: back on the hub; hub coins " + std::to_string(hubCoinsBefore_) + " -> " +
                               std::to_string(after);
            if (played_) {
                // With 100 coins before, a price of 20 and a reward of 50, the hub should show 130
                // after a reached target and 80 after a missed one. Without a match played, the
                // line gives the two balances and no verdict.
                const int expected = hubCoinsBefore_ - price_ + (reached_ ? reward_ : 0);
                line += " (price " + std::to_string(price_) + ", reward " + std::to_string(reached_ ? reward_ : 0) +
                        (after == expected ? ": exactly)" : ": NOT the price and reward)");
            }
            player.say(line);
            return Step::Done;
        }
    }
    // Each case above returns, so this only satisfies the function's need for a result after the
    // switch.
    return Step::Waiting;
}

}  // namespace app
