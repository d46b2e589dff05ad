/*
 * Walks through the achievements panel as a state machine, one small step per call from the
 * autoplay. It opens the panel from the hub, waits for the list, then loops through claim, reward
 * popup and popup close until no claim button shows or the cap is reached, and leaves by the home
 * button. A tap that does not land leaves the stage as it is, so the next call tries again. The
 * stage never returns to the start, so one object serves one visit.
 */
#include "AchievementsTour.h"

#include "Autoplay.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace app {
namespace {

constexpr const char* kBody = "AchievementScreen/Body";
constexpr const char* kRow = "AchievementRow";
// The lookup skips rows whose button is inactive, so this path reaches the first row that still
// offers a claim.
constexpr const char* kClaim = "AchievementRow/ClaimButton";
constexpr const char* kPopup = "AchievementScreen/Body/RewardPopup";
constexpr int kAnswerFrames = 600;  // answers and panels take far less
constexpr int kSettleFrames = 20;   // a fresh list has placed its rows by then
constexpr int kMostClaims = 20;     // a backend that keeps offering the same claim is not followed for ever

std::string textOr(Autoplay& player, const std::string& path) { return player.textAt(path).value_or("?"); }

}  // namespace

AutoplayTour::Step AchievementsTour::act(Autoplay& player) {
    // Counts calls within the current stage, not rendered frames: the autoplay makes no call while
    // its pause after an action runs.
    ++frames_;
    const auto next = [this](Stage stage) {
        stage_ = stage;
        frames_ = 0;
    };
    switch (stage_) {
        case Stage::Open:
            // Read again on each attempt, so the value kept is the one just before the tap that
            // lands.
            coinsBefore_ = textOr(player, kHubCoins);
            if (!player.tap("AchievementsButton")) return Step::Waiting;
            next(Stage::WaitForList);
            return Step::Acted;
        case Stage::WaitForList:
            // A panel without rows is accepted at call 600 as an empty list; a missing panel gives
            // up at call 601.
            if (!player.shown(kBody) || (!player.shown(kRow) && frames_ < kAnswerFrames) || frames_ < kSettleFrames) {
                if (frames_ > kAnswerFrames) {
                    player.giveUp("achievements: the panel did not show");
                    return Step::Done;
                }
                return Step::Waiting;
            }
            next(Stage::Claim);
            return Step::Waiting;
        case Stage::Claim: {
            if (!player.shown(kClaim) || claimed_ >= kMostClaims) {
                player.say("achievements: " + std::to_string(claimed_) + " claimed; hub coins " + coinsBefore_ + " -> " +
                           textOr(player, kHubCoins));
                next(Stage::Close);
                return Step::Waiting;
            }
            // The title of the row whose claim button is tapped.
            std::string title = "?";
            if (const engine::GameObject* button = player.find(kClaim); button != nullptr && button->parent() != nullptr) {
                const engine::GameObject* name = button->parent()->findChild("Name");
                if (const auto* text = name != nullptr ? name->getComponent<engine::Text>() : nullptr) title = text->text();
            }
            if (!player.tap(kClaim)) return Step::Waiting;
            player.say("achievements: claiming " + title);
            // Counted at the tap, so a claim that brings no popup also uses up one of the twenty
            // and the loop still ends.
            ++claimed_;
            next(Stage::WaitForReward);
            return Step::Acted;
        }
        case Stage::WaitForReward:
            if (!player.shown(kPopup)) {
                if (frames_ > kAnswerFrames) {
                    player.giveUp("achievements: the claim was not paid");
                    next(Stage::Claim);
                }
                return Step::Waiting;
            }
            player.say("achievements: " + textOr(player, std::string(kPopup) + "/Text"));
            next(Stage::CloseReward);
            return Step::Waiting;
        case Stage::CloseReward:
            if (!player.tap(std::string(kPopup) + "/CloseButton")) return Step::Waiting;
            // Back to the list wait, not straight to the next claim, so the rows get their
            // settling time again.
            next(Stage::WaitForList);
            return Step::Acted;
        case Stage::Close:
            if (!player.tap(std::string(kBody) + "/HomeButton")) return Step::Waiting;
            return Step::Done;
    }
    return Step::Waiting;
}

}  // namespace app
