/*
 * Works through the daily missions panel from the hub and back, one stage per act call. Once the
 * list is printed, Claim, WaitForAnswer and WaitForPopup form a loop that takes one claimable row
 * at a time and reads the answer from the popup before it looks at the list again. The loop ends
 * when no row offers a claim or the claim limit is reached. claims_ counts the claims tapped,
 * while paid_ adds up the coins of those answered as paid.
 */
#include "DailyMissionsTour.h"

#include <vector>

#include "Autoplay.h"
#include "common/JsonValues.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace app {
namespace {

constexpr const char* kBody = "DailyAchievementsScreen/Body";
constexpr const char* kRows = "DailyAchievementsScreen/Body/MissionList/Content";
constexpr const char* kPopup = "DailyAchievementsScreen/Body/RewardsPopup";
constexpr int kAnswerFrames = 600;  // answers and panels take far less
constexpr int kSettleFrames = 20;   // a fresh list has placed its rows by then
constexpr int kMostClaims = 20;     // a backend that keeps offering a claim is not followed for ever

// An inactive object gives the same empty string as a missing one, so callers need only test for
// empty().
std::string textIn(const engine::GameObject& row, const char* path) {
    const engine::GameObject* object = row.findChild(path);
    const auto* text = object != nullptr && object->activeInHierarchy() ? object->getComponent<engine::Text>() : nullptr;
    return text != nullptr ? text->text() : std::string();
}

// The mission rows on show, in list order.
std::vector<engine::GameObject*> rows(Autoplay& player) {
    std::vector<engine::GameObject*> shown;
    engine::GameObject* content = player.find(kRows);
    if (content == nullptr) return shown;
    for (std::size_t i = 0; i < content->childCount(); ++i) {
        engine::GameObject& row = content->child(i);
        // A row without a visible title does not count as a mission. The pointers are used only
        // within the act call that asked for them, since the list can be fetched again between
        // calls.
        if (row.activeInHierarchy() && !textIn(row, "Title").empty()) shown.push_back(&row);
    }
    return shown;
}

engine::Button* claimable(engine::GameObject& row) {
    engine::GameObject* object = row.findChild("ClaimButton");
    auto* button = object != nullptr && object->activeInHierarchy() ? object->getComponent<engine::Button>() : nullptr;
    return button != nullptr && button->isInteractable() ? button : nullptr;
}

// An inactive ClaimButton hides its label too, which then reads as empty, and the play button's
// label gives the state.
std::string state(engine::GameObject& row) {
    const std::string claim = textIn(row, "ClaimButton/Label");
    return !claim.empty() ? claim : textIn(row, "PlayButton/Label");
}

// Answers the rate-us panel with "Never" when it is up; true when it tapped.
bool dismissRating(Autoplay& player) {
    if (!player.shown("RateMePanel") || !player.tap("RateMePanel/NeverButton")) return false;
    player.say("daily missions: rate us? never");
    return true;
}

}  // namespace

AutoplayTour::Step DailyMissionsTour::act(Autoplay& player) {
    ++frames_;
    const auto next = [this](Stage stage) {
        stage_ = stage;
        frames_ = 0;
    };
    switch (stage_) {
        case Stage::Open:
            // The rate-us panel a claim asked for lies over the hub: answered first, as a person would.
            if (dismissRating(player)) return Step::Acted;
            // Read again on each attempt, so the value kept is from the call whose tap opened the
            // panel.
            coinsBefore_ = player.textAt(kHubCoins).value_or("?");
            if (!player.tap("DailyAchievementsButton")) return Step::Waiting;
            next(Stage::WaitForList);
            return Step::Acted;
        case Stage::WaitForList:
            // An empty list is accepted in the end, a hidden panel is not: shown without rows,
            // call 600 goes on with nothing to claim; still hidden, call 601 gives up. The 20
            // settle frames apply even when rows are there at once.
            if (!player.shown(kBody) || (rows(player).empty() && frames_ < kAnswerFrames) || frames_ < kSettleFrames) {
                if (frames_ > kAnswerFrames) {
                    player.giveUp("daily missions: the panel did not show");
                    return Step::Done;
                }
                return Step::Waiting;
            }
            for (engine::GameObject* row : rows(player)) {
                player.say("daily missions: " + textIn(*row, "Title") + " " + textIn(*row, "Progress") + " [" +
                           state(*row) + "]");
            }
            next(Stage::Claim);
            return Step::Waiting;
        case Stage::Claim: {
            engine::GameObject* row = nullptr;
            for (engine::GameObject* candidate : rows(player)) {
                if (claimable(*candidate) != nullptr) {
                    row = candidate;
                    break;
                }
            }
            // Refused and unanswered claims count too, so a row that stays claimable is tapped
            // again only until 20 taps have been made.
            if (row == nullptr || claims_ >= kMostClaims) {
                player.say("daily missions: " + std::to_string(claims_) + " claimed, " + std::to_string(paid_) +
                           " coins paid; hub coins " + coinsBefore_ + " -> " + player.textAt(kHubCoins).value_or("?"));
                next(Stage::Close);
                return Step::Waiting;
            }
            // Title and coins are taken before the tap, so they describe the offer as it was
            // pressed.
            const std::string title = textIn(*row, "Title");
            const int coins = com::tarnwickgames::common::json_values::decimalOrZero(textIn(*row, "Coins"));
            if (!player.tap(*row->findChild("ClaimButton"))) return Step::Waiting;
            player.say("daily missions: claiming " + title + " (" + std::to_string(coins) + " coins)");
            pendingCoins_ = coins;
            ++claims_;
            next(Stage::WaitForAnswer);
            return Step::Acted;
        }
        case Stage::WaitForAnswer: {
            const auto message = player.textAt(std::string(kPopup) + "/Text");
            if (!player.shown(kPopup) || !message || message->empty()) {
                if (frames_ > kAnswerFrames) {
                    player.giveUp("daily missions: the claim was not answered");
                    // The pending coins are not added to paid_, and the next claim overwrites
                    // them.
                    next(Stage::Claim);
                }
                return Step::Waiting;
            }
            const engine::GameObject* text = player.find(std::string(kPopup) + "/Text");
            const auto* t = text != nullptr ? text->getComponent<engine::Text>() : nullptr;
            // The panel colours a paid claim's message green and a refusal red.
            const bool paid = t != nullptr && t->color().g > t->color().r;
            if (paid) paid_ += pendingCoins_;
            player.say(std::string("daily missions: ") + (paid ? "paid: " : "refused: ") + *message);
            next(Stage::WaitForPopup);
            return Step::Waiting;
        }
        case Stage::WaitForPopup:
            // The popup shrinks away by itself; a refusal also fetches the list again meanwhile.
            if (player.shown(kPopup) && frames_ < kAnswerFrames) return Step::Waiting;
            // Waiting for the popup to go keeps WaitForAnswer from taking this message as the
            // answer to the next claim.
            next(Stage::Claim);
            return Step::Waiting;
        case Stage::Close:
            if (!player.tap(std::string(kBody) + "/HomeButton")) return Step::Waiting;
            next(Stage::Leave);
            return Step::Acted;
        case Stage::Leave:
            // The stage stays Leave after this tap, so the next call looks for the panel once more
            // before the tour ends.
            if (dismissRating(player)) return Step::Acted;
            return Step::Done;
    }
    return Step::Waiting;
}

}  // namespace app
