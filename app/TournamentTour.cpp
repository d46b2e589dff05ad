/*
 * Works through the tournament screen as a player would, one small step per call of act(),
 * printing what it reads. A stage that finds the screen ready moves on with next(); otherwise it
 * returns through waitOr(), which keeps the stage for another try until its patience ends. The
 * card, name, amount and earlier coins are kept in members because the result of a press shows
 * only in a later stage. The order matters: the leaderboard belongs to the tournament joined
 * before, and the search needs the code the form gave.
 */
#include "TournamentTour.h"

#include <cstdlib>

#include "Autoplay.h"
#include "engine/Dropdown.h"
#include "engine/GameObject.h"

namespace app {
namespace {

constexpr const char* kBody = "TournamentScreen/Body";
constexpr const char* kForm = "CreateTournamentForm/Body";
constexpr int kPatience = 900;          // frames a stage may wait (15 s at 60 fps)
constexpr int kMatchPatience = 60000;   // a whole match
// Typed into the form and later compared with the name of the card found, so both places must use
// the same text.
constexpr const char* kCreated = "Autoplay Cup";

// Two cards per row: index 5 gives Row2/Card1, and the indexes 0 to 7 used here cover Row0 to
// Row3.
std::string cardPath(int index) {
    return std::string(kBody) + "/Grid/Content/Row" + std::to_string(index / 2) + "/Card" + std::to_string(index % 2);
}

// Missing text and text that does not start with a number both give 0.
int number(Autoplay& player, const std::string& path) {
    const auto text = player.textAt(path);
    return text ? std::atoi(text->c_str()) : 0;
}

int screenCoins(Autoplay& player) { return number(player, std::string(kBody) + "/Coins"); }

// The first card whose `button` shows, or whose name is `name` when one is given.
std::string findCard(Autoplay& player, const std::string& button, const std::string& name = "") {
    // Cards are tried in grid order and the first that passes wins. An empty argument switches its
    // test off; when both are given, both must hold. An empty result means no card, so callers
    // check it before building a path on it.
    for (int i = 0; i < 8; ++i) {
        const std::string card = cardPath(i);
        if (!player.shown(card)) continue;
        if (!name.empty() && player.textAt(card + "/Name").value_or("") != name) continue;
        if (!button.empty() && !player.shown(card + "/" + button)) continue;
        return card;
    }
    return {};
}

}  // namespace

// The counter restarts with the stage, so no stage inherits the wait of the one before. Setting
// stage_ alone would break that.
void TournamentTour::next(Stage stage) {
    stage_ = stage;
    waited_ = 0;
}

AutoplayTour::Step TournamentTour::waitOr(Autoplay& player, const std::string& reason) {
    // The count goes up before the comparison: calls 1 to 899 wait, call 900 gives up.
    if (++waited_ < kPatience) return Step::Waiting;
    player.giveUp("tournaments: " + reason + "; the tournament tour stops");
    // Giving up with the screen open goes through Close to leave it. Close itself is excluded,
    // otherwise a home button that cannot be pressed would send the tour back to Close without
    // end.
    const bool open = stage_ != Stage::Close && player.shown(kBody);
    next(open ? Stage::Close : Stage::Done);
    return open ? Step::Waiting : Step::Done;
}

// A failed condition leaves the stage unchanged, so the next call runs the case again from its top
// and reads its values anew. Step::Acted marks a call that pressed something.
AutoplayTour::Step TournamentTour::act(Autoplay& player) {
    switch (stage_) {
        case Stage::Open:
            if (!player.tap("TournamentButton")) return waitOr(player, "the tournament button cannot be pressed");
            player.say("tournaments: hub coins " + player.textAt(kHubCoins).value_or("?") + "; opened the tournaments");
            next(Stage::Listed);
            return Step::Acted;
        case Stage::Listed: {
            // The grid shows its cards before the list's answer names them: read it once the answer is in.
            if (!player.shown(kBody) || !player.shown(cardPath(0)) || player.answersPending() ||
                player.textAt(cardPath(0) + "/Name").value_or("").empty()) {
                return waitOr(player, "no tournament is listed");
            }
            std::string names;
            for (int i = 0; i < 8; ++i) {
                if (!player.shown(cardPath(i))) continue;
                names += (names.empty() ? "" : ", ") + player.textAt(cardPath(i) + "/Name").value_or("?") + " (" +
                         player.textAt(cardPath(i) + "/State").value_or("") + ")";
            }
            player.say("tournaments: regular tab: " + names);
            next(Stage::Join);
            return Step::Waiting;
        }
        case Stage::Join: {
            // An open regular tournament with an entry fee and no card restriction.
            for (int i = 0; i < 8 && card_.empty(); ++i) {
                const std::string card = cardPath(i);
                if (player.shown(card + "/JoinButton") && player.textAt(card + "/Fee").value_or("FREE") != "FREE" &&
                    player.textAt(card + "/RuleHeader").value_or("") == "Rule") {
                    card_ = card;
                }
            }
            if (card_.empty()) return waitOr(player, "no open tournament to join");
            joined_ = player.textAt(card_ + "/Name").value_or("?");
            amount_ = number(player, card_ + "/Fee");
            // Read before the press, as the balance the Joined stage compares with.
            coinsBefore_ = screenCoins(player);
            if (!player.tap(card_ + "/JoinButton")) return waitOr(player, "the join button cannot be pressed");
            next(Stage::Joined);
            return Step::Acted;
        }
        case Stage::Joined: {
            // Pressing the popup away returns at once and leaves waited_ alone; the card is looked
            // for on a later call.
            if (player.tap(std::string(kBody) + "/JoinPopup/CardLevelPanel/ContinueButton")) return Step::Acted;
            // Looked up again by name, since the card's place in the grid may have changed, and it
            // must now show a play button.
            const std::string card = findCard(player, "PlayButton", joined_);
            if (card.empty()) return waitOr(player, "the joined tournament does not offer play");
            card_ = card;
            // With a fee of 50, coins going from 500 to 450 differ by exactly amount_. A mismatch
            // is only reported; the tour goes on.
            const int after = screenCoins(player);
            player.say("tournaments: joined " + joined_ + " for " + std::to_string(amount_) + " coins: coins " +
                       std::to_string(coinsBefore_) + " -> " + std::to_string(after) +
                       (coinsBefore_ - after == amount_ ? " (the fee exactly)" : " (NOT the fee)"));
            next(Stage::Play);
            return Step::Waiting;
        }
        case Stage::Play:
            if (!player.tap(card_ + "/PlayButton")) return waitOr(player, "the play button cannot be pressed");
            player.say("tournaments: playing a match of " + joined_);
            next(Stage::Back);
            return Step::Acted;
        case Stage::Back: {
            const std::string card = player.shown(kBody) ? findCard(player, "LeaderboardButton", joined_) : "";
            if (card.empty()) {
                // When the match patience is spent, waited_ is far above kPatience, so waitOr()
                // gives up on that same call instead of waiting another 900 frames.
                if (++waited_ < kMatchPatience) return Step::Waiting;
                return waitOr(player, "the tournament screen did not come back after the match");
            }
            card_ = card;
            player.say("tournaments: back from the match; " + joined_ + ": " +
                       player.textAt(card_ + "/State").value_or(""));
            next(Stage::Leaderboard);
            return Step::Waiting;
        }
        case Stage::Leaderboard: {
            const std::string popup = std::string(kBody) + "/LeaderboardPopup/Panel";
            if (!player.shown(popup)) {
                if (waited_ == 0 && !player.tap(card_ + "/LeaderboardButton")) {
                    return waitOr(player, "the leaderboard button cannot be pressed");
                }
                if (waited_ == 0) {
                    ++waited_;
                    return Step::Acted;
                }
                return waitOr(player, "the leaderboard did not open");
            }
            std::string rows;
            // Hidden rows are skipped. A shown row reads like "1. Name W3 D0 L1", the letters
            // labelling Column1 to Column3 in that order.
            for (int r = 0; r < 8; ++r) {
                const std::string row = popup + "/Rows/Content/Row" + std::to_string(r);
                if (!player.shown(row)) continue;
                rows += (rows.empty() ? "" : "; ") + player.textAt(row + "/Rank").value_or("?") + ". " +
                        player.textAt(row + "/Name").value_or("?") + " W" +
                        player.textAt(row + "/Column1").value_or("?") + " D" +
                        player.textAt(row + "/Column2").value_or("?") + " L" +
                        player.textAt(row + "/Column3").value_or("?");
            }
            if (player.shown(popup + "/PlayerBar")) rows += "; pinned: " + player.textAt(popup + "/PlayerBar/Rank").value_or("?");
            player.say("tournaments: " + player.textAt(popup + "/Title").value_or("?") + ": " +
                       (rows.empty() ? std::string("no rows") : rows));
            next(Stage::CloseLeaderboard);
            return Step::Waiting;
        }
        case Stage::CloseLeaderboard:
            if (!player.tap(std::string(kBody) + "/LeaderboardPopup/Panel/BackButton")) {
                return waitOr(player, "the leaderboard cannot be closed");
            }
            next(Stage::OpenForm);
            return Step::Acted;
        case Stage::OpenForm:
            // Two presses and a wait are spread over several calls. The flags remember which
            // presses are done, so neither is repeated while the form is awaited.
            if (!pressedPrivate_) {
                if (!player.tap(std::string(kBody) + "/PrivateTab")) return waitOr(player, "no private tab");
                pressedPrivate_ = true;
                return Step::Acted;
            }
            if (!pressedCreate_) {
                if (!player.tap(std::string(kBody) + "/CreateButton")) return waitOr(player, "no create button");
                pressedCreate_ = true;
                return Step::Acted;
            }
            if (!player.shown(kForm)) return waitOr(player, "the create form did not open");
            next(Stage::FillForm);
            return Step::Waiting;
        case Stage::FillForm: {
            // Looked up before anything is typed, so a form without it is left untouched. If
            // Create cannot be pressed, the next call enters the same values again.
            engine::GameObject* type = player.find(std::string(kForm) + "/TypeDropdown");
            if (type == nullptr) return waitOr(player, "the form has no type choice");
            player.type(std::string(kForm) + "/NameInput", kCreated);
            player.type(std::string(kForm) + "/MaxPlayersInput", "8");
            player.type(std::string(kForm) + "/FeeInput", "10");
            type->getComponent<engine::Dropdown>()->choose(1);  // Private
            player.type(std::string(kForm) + "/PasswordGroup/PasswordInput", "wicket");
            if (!player.tap(std::string(kForm) + "/CreateButton")) return waitOr(player, "Create cannot be pressed");
            player.say("tournaments: asked for the private tournament " + std::string(kCreated) + " (8 players, fee 10)");
            next(Stage::Created);
            return Step::Acted;
        }
        case Stage::Created: {
            const auto code = player.textAt(std::string(kForm) + "/CodePanel/Code");
            if (!code) {
                // Printed with waited_ at 0, 120, 240 and so on, two seconds apart at 60 fps, so a
                // lasting message does not fill the log. A single space counts as no message.
                if (const auto message = player.textAt(std::string(kForm) + "/MessagePanel/Text");
                    message && waited_ % 120 == 0 && !message->empty() && *message != " ") {
                    player.say("tournaments: the form says: " + *message);
                }
                return waitOr(player, "no tournament code came back");
            }
            player.say("tournaments: created; " + *code);
            // The code is what follows the last space: "Code: AB12" gives "AB12". Text without a
            // space is taken whole.
            const auto colon = code->rfind(' ');
            code_ = colon == std::string::npos ? *code : code->substr(colon + 1);
            if (!player.tap(std::string(kForm) + "/CodePanel/CloseButton")) return waitOr(player, "the code panel stays");
            next(Stage::Search);
            return Step::Acted;
        }
        case Stage::Search:
            // The form presses the private tab twice on its way out; search after that.
            if (++waited_ < 60) return Step::Waiting;
            if (!player.type(std::string(kBody) + "/CodeInput", code_)) return waitOr(player, "no code input");
            if (!player.tap(std::string(kBody) + "/SearchButton")) return waitOr(player, "no search button");
            next(Stage::Found);
            return Step::Acted;
        case Stage::Found: {
            // Until the search is answered another card may stand in the first place, so the name
            // has to match before the stage moves on.
            if (player.textAt(cardPath(0) + "/Name").value_or("") != kCreated || !player.shown(cardPath(0))) {
                return waitOr(player, "the code " + code_ + " finds nothing");
            }
            player.say("tournaments: the code " + code_ + " finds " + std::string(kCreated) + " (code " +
                       player.textAt(cardPath(0) + "/Rule").value_or("?") + ")");
            next(Stage::OpenFinished);
            return Step::Waiting;
        }
        case Stage::OpenFinished:
            if (!player.tap(std::string(kBody) + "/FinishedTab")) return waitOr(player, "no finished tab");
            next(Stage::Finished);
            return Step::Acted;
        case Stage::Finished: {
            std::string card;
            for (int i = 0; i < 8 && card.empty(); ++i) {
                // The whole text must match, so a button reading CLAIMED is not picked here.
                if (player.textAt(cardPath(i) + "/ClaimButton/Text").value_or("") == "CLAIM") card = cardPath(i);
            }
            // Claimed cards count only once no answer is outstanding; before that, a reward still
            // to be claimed might yet appear.
            if (card.empty() && !player.answersPending()) {
                // A player back for another start finds the rewards it claimed before: nothing is left.
                for (int i = 0; i < 8 && card.empty(); ++i) {
                    if (player.textAt(cardPath(i) + "/ClaimButton/Text").value_or("") == "CLAIMED") card = cardPath(i);
                }
                if (!card.empty()) {
                    player.say("tournaments: finished: " + player.textAt(card + "/Name").value_or("?") +
                               ": its reward is claimed already");
                    next(Stage::Close);
                    return Step::Waiting;
                }
            }
            if (card.empty()) {
                // waitOr() adds one before it compares, so this holds on the very call that gives
                // up, with waited_ at 899. The cards are thus listed once, to show what was there
                // instead.
                if (waited_ + 1 >= kPatience) {
                    for (int i = 0; i < 8; ++i) {
                        if (!player.shown(cardPath(i))) continue;
                        player.say("tournaments: finished: " + player.textAt(cardPath(i) + "/Name").value_or("?") +
                                   " (" + player.textAt(cardPath(i) + "/State").value_or("") + ")");
                    }
                }
                return waitOr(player, "no finished tournament has a reward to claim");
            }
            card_ = card;
            // The members used for joining are reused: from here joined_, amount_ and coinsBefore_
            // describe the claim.
            joined_ = player.textAt(card + "/Name").value_or("?");
            amount_ = number(player, card + "/ClaimButton/ClaimValue");
            coinsBefore_ = screenCoins(player);
            if (!player.tap(card + "/ClaimButton")) return waitOr(player, "the claim button cannot be pressed");
            next(Stage::Claimed);
            return Step::Acted;
        }
        case Stage::Claimed: {
            const auto message = player.textAt(std::string(kBody) + "/ResponsePopup/Text");
            if (!message) return waitOr(player, "the claim was not answered");
            // The difference is taken the other way round than for the fee, as coins should rise:
            // 450 to 550 with amount_ at 100 is the exact reward.
            const int after = screenCoins(player);
            player.say("tournaments: claimed " + joined_ + ": \"" + *message + "\"; coins " +
                       std::to_string(coinsBefore_) + " -> " + std::to_string(after) +
                       (after - coinsBefore_ == amount_ ? " (the reward exactly)" : " (NOT the reward)"));
            next(Stage::Close);
            return Step::Waiting;
        }
        case Stage::Close:
            // The stage ends when the screen is gone, not when the home button is pressed, so the
            // press is repeated until then.
            if (!player.shown(kBody)) {
                next(Stage::Done);
                return Step::Waiting;
            }
            if (!player.tap(std::string(kBody) + "/HomeButton")) return waitOr(player, "the screen cannot be closed");
            return Step::Acted;
        // Comes on the call after the screen was seen closed; the hub coins printed here pair with
        // those printed at the opening.
        case Stage::Done:
            player.say("tournaments: back on the hub; hub coins " + player.textAt(kHubCoins).value_or("?"));
            return Step::Done;
    }
    return Step::Waiting;
}

}  // namespace app
