/*
 * Visits the daily bonus panel as a state machine: each act call runs the current stage once. A
 * stage moves on through the next helper, which also restarts the frame count that the limits are
 * measured by. A claimable day goes through Claim and the reward popup; a day without a claim, or
 * a claim left unanswered, goes through Close. Both ways end in Report.
 */
#include "DailyBonusTour.h"

#include "Autoplay.h"
#include "engine/Button.h"
#include "engine/GameObject.h"

namespace app {
namespace {

constexpr const char* kBody = "DailyBonusScreen/Body";
constexpr const char* kClaim = "DailyBonusScreen/Body/ClaimButton";
constexpr const char* kPopup = "DailyBonusScreen/Body/RewardPopup";
constexpr int kOpensByItself = 120;  // the start-up calendar answers well within this
constexpr int kAnswerFrames = 600;

bool claimable(Autoplay& player) {
    const engine::GameObject* button = player.find(kClaim);
    const auto* b = button != nullptr ? button->getComponent<engine::Button>() : nullptr;
    return b != nullptr && b->interactable();
}

}  // namespace

AutoplayTour::Step DailyBonusTour::act(Autoplay& player) {
    // Raised before the switch, so the first call in a stage sees 1.
    ++frames_;
    const auto next = [this](Stage stage) {
        stage_ = stage;
        frames_ = 0;
    };
    switch (stage_) {
        case Stage::WaitForPanel:
            // Kept once it is non-empty, so the report compares against the balance read before
            // any claim.
            if (coinsBefore_.empty()) coinsBefore_ = player.textAt(kHubCoins).value_or("?");
            if (player.shown(kBody)) {
                player.say("daily bonus: the panel opened by itself");
                next(Stage::WaitForCalendar);
                return Step::Waiting;
            }
            // Calls 1 to 119 wait; call 120 turns to the hub's button.
            if (frames_ < kOpensByItself) return Step::Waiting;
            next(Stage::Open);
            return Step::Waiting;
        case Stage::Open:
            if (!player.tap("DailyBonusButton")) return Step::Waiting;
            player.say("daily bonus: opened from the hub");
            next(Stage::WaitForCalendar);
            return Step::Acted;
        case Stage::WaitForCalendar:
            // A calendar with a claimable day makes the button pressable; give the answer its time.
            if (!claimable(player) && frames_ < kAnswerFrames / 4) return Step::Waiting;
            // Here either the button is pressable or 600 / 4 = 150 calls have passed. next changes
            // stage_ at once, so the test below reads the new stage.
            next(claimable(player) ? Stage::Claim : Stage::Close);
            if (stage_ == Stage::Close) {
                player.say("daily bonus: nothing to claim today (" + player.textAt(std::string(kBody) + "/Timer").value_or("") +
                           ")");
            }
            return Step::Waiting;
        case Stage::Claim:
            if (!player.tap(kClaim)) return Step::Waiting;
            next(Stage::WaitForReward);
            return Step::Acted;
        case Stage::WaitForReward:
            if (!player.shown(kPopup)) {
                // Call 601 is the first past the limit. Going on to Close means the coin report
                // still follows.
                if (frames_ > kAnswerFrames) {
                    player.giveUp("daily bonus: the claim was not paid");
                    next(Stage::Close);
                }
                return Step::Waiting;
            }
            player.say("daily bonus: " + player.textAt(std::string(kPopup) + "/Text").value_or("?"));
            next(Stage::CloseReward);
            return Step::Waiting;
        case Stage::CloseReward:
            if (!player.tap(std::string(kPopup) + "/CloseButton")) return Step::Waiting;
            next(Stage::Report);
            return Step::Acted;
        case Stage::Close:
            if (!player.shown(kBody)) {
                next(Stage::Report);
                return Step::Waiting;
            }
            if (!player.tap(std::string(kBody) + "/HomeButton")) return Step::Waiting;
            next(Stage::Report);
            return Step::Acted;
        case Stage::Report:
            // Holds back the final balance until the panel is out of view, but for no more than
            // 600 calls.
            if (player.shown(kBody) && frames_ < kAnswerFrames) return Step::Waiting;
            player.say("daily bonus: hub coins " + coinsBefore_ + " -> " + player.textAt(kHubCoins).value_or("?"));
            return Step::Done;
    }
    return Step::Waiting;
}

}  // namespace app
