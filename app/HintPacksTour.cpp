/*
 * Walks one purchase through the hints panel as a sequence of stages, where each call to act
 * handles the current stage and either moves on or hands a failed condition to waitOr with a
 * reason. The balances and the pack's terms are read from on-screen labels and kept in members
 * until Report compares them. A guest who is offered login follows the same closing path, but with
 * no change expected. A mismatch is only spoken in the report line, and the tour still ends as
 * Done.
 */
#include "HintPacksTour.h"

#include <cstdlib>

#include "Autoplay.h"

namespace app {
namespace {

constexpr const char* kBody = "HintsScreen/Body";
constexpr const char* kPack = "HintsScreen/Body/Packs/HintPack0";
constexpr const char* kResponse = "HintsScreen/Body/ResponsePopup";
constexpr const char* kLoginOffer = "HintsScreen/Body/LoginPopup";
constexpr const char* kHubHints = "MainMenuCanvas/MainMenuView/MainPanel/Header/Hints";

// Reads only the leading digits of a label, so "5 Hints" gives 5; a label that is absent or does
// not start with a number gives 0.
int number(Autoplay& player, const std::string& path) {
    const auto text = player.textAt(path);
    return text ? std::atoi(text->c_str()) : 0;
}

}  // namespace

AutoplayTour::Step HintPacksTour::act(Autoplay& player) {
    switch (stage_) {
        case Stage::Open:
            // Both balances are read before the tap because Report subtracts from them; read any
            // later, they could already include the purchase.
            coinsBefore_ = number(player, kHubCoins);
            hintsBefore_ = number(player, kHubHints);
            if (!player.tap("HintsButton")) return waitOr(player, "the hints button cannot be pressed");
            player.say("hint packs: opened from the hub with " + std::to_string(coinsBefore_) + " coins and " +
                       std::to_string(hintsBefore_) + " hints");
            next(Stage::Listed);
            return Step::Acted;
        case Stage::Listed:
            if (!player.shown(kPack)) return waitOr(player, "no hint pack is on offer");
            price_ = number(player, std::string(kPack) + "/PackValue");
            // The hint count is taken from the start of the pack's name, since Report needs it as
            // a number to check the gain.
            packHints_ = number(player, std::string(kPack) + "/PackName");
            player.say("hint packs: " + player.textAt(std::string(kBody) + "/AvailableHints").value_or("?") +
                       " hints held; the first pack is " + player.textAt(std::string(kPack) + "/PackName").value_or("?") +
                       " for " + std::to_string(price_) + " coins");
            next(Stage::Buy);
            return Step::Waiting;
        case Stage::Buy:
            if (!player.tap(std::string(kPack) + "/BuyButton")) return waitOr(player, "the buy button cannot be pressed");
            next(Stage::Bought);
            return Step::Acted;
        case Stage::Bought:
            // Tested before the response popup, since a guest gets this one instead. bought_ stays
            // false, so Report then expects both balances unchanged.
            if (player.shown(kLoginOffer)) {
                player.say("hint packs: a guest is offered login instead of the pack");
                next(Stage::Close);
                return Step::Waiting;
            }
            if (!player.shown(kResponse)) return waitOr(player, "the purchase was not answered");
            player.say("hint packs: " + player.textAt(std::string(kResponse) + "/Text").value_or("?") + "; " +
                       player.textAt(std::string(kBody) + "/AvailableHints").value_or("?") + " hints held");
            bought_ = true;
            next(Stage::Close);
            return Step::Waiting;
        case Stage::Close:
            // With the panel already gone there is no button to press, so the stage moves on
            // without acting.
            if (!player.shown(kBody)) {
                next(Stage::Report);
                return Step::Waiting;
            }
            if (!player.tap(std::string(kBody) + "/HomeButton")) return waitOr(player, "the back button cannot be pressed");
            next(Stage::Report);
            return Step::Acted;
        case Stage::Report: {
            // The panel must be gone and the hub's coins showing before the labels are read,
            // because number would turn a missing label into a balance of 0.
            if (player.shown(kBody) || !player.shown(kHubCoins)) return waitOr(player, "the hub did not come back");
            const int coins = number(player, kHubCoins);
            const int hints = number(player, kHubHints);
            const std::string change = "hub coins " + std::to_string(coinsBefore_) + " -> " + std::to_string(coins) +
                                       ", hints " + std::to_string(hintsBefore_) + " -> " + std::to_string(hints);
            // The subtractions run in opposite directions because coins fall while hints rise.
            // With 500 coins and 3 hints before, and a pack of 5 for 100, the hub must show 400
            // and 8: 500 - 400 = 100 and 8 - 3 = 5.
            const bool exact = coinsBefore_ - coins == (bought_ ? price_ : 0) && hints - hintsBefore_ == (bought_ ? packHints_ : 0);
            player.say("hint packs: " + change + (exact ? " (as the purchase says)" : " (NOT as the purchase says)"));
            next(Stage::Done);
            return Step::Done;
        }
        case Stage::Done:
            return Step::Done;
    }
    return Step::Waiting;
}

}  // namespace app
