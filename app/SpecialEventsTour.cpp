/*
 * Opens the special events panel, reads how many events it lists and goes back to the hub, one
 * stage at a time across calls of act(). Stages change through next() and unmet conditions return
 * through waitOr(), so a stuck stage ends in closing the panel or in stopping. The count is
 * trusted only once it has held still, which steady_ and lastCount_ track between calls.
 */
#include "SpecialEventsTour.h"

#include "Autoplay.h"
#include "engine/GameObject.h"

namespace app {
namespace {

constexpr const char* kBody = "SpecialEventsScreen/Body";
constexpr const char* kCells = "SpecialEventsScreen/Body/SpecialEventsList/Content";
constexpr int kSteadyFrames = 30;  // the count holds this long once the answer is in

// The event cells on screen.
int cellsShown(Autoplay& player) {
    const engine::GameObject* content = player.find(kCells);
    if (content == nullptr) return 0;
    int count = 0;
    for (std::size_t i = 0; i < content->childCount(); ++i) {
        const engine::GameObject& cell = content->child(i);
        // Inactive children are skipped, and rfind from position 0 accepts the prefix only at the
        // start of the name.
        count += cell.activeSelf() && cell.name().rfind("SpecialEventCell", 0) == 0 ? 1 : 0;
    }
    return count;
}

}  // namespace

AutoplayTour::Step SpecialEventsTour::act(Autoplay& player) {
    switch (stage_) {
        case Stage::Open:
            if (!player.tap("SpecialEventsButton")) return waitOr(player, "the events button cannot be pressed");
            player.say("special events: opened from the hub");
            next(Stage::Listed);
            return Step::Acted;
        case Stage::Listed: {
            if (!player.shown(kBody)) return waitOr(player, "the panel did not open");
            // The spinner shows while the list is asked for; the count is read once it holds.
            const int count = player.shown("SplashCanvas/Spinner") ? -1 : cellsShown(player);
            // The spinner gives -1, so the first real count restarts the run: -1 then 5 sets
            // steady_ to 0, and thirty more calls reading 5 pass the check.
            steady_ = count == lastCount_ ? steady_ + 1 : 0;
            lastCount_ = count;
            if (count < 0 || steady_ < kSteadyFrames) return waitOr(player, "the events did not come");
            player.say("special events: " + std::to_string(count) + " events shown");
            next(Stage::Close);
            return Step::Waiting;
        }
        case Stage::Close:
            if (!player.tap(std::string(kBody) + "/HomeButton")) return waitOr(player, "the back button cannot be pressed");
            next(Stage::Back);
            return Step::Acted;
        case Stage::Back:
            if (player.shown(kBody)) return waitOr(player, "the panel did not close");
            player.say("special events: back on the hub");
            next(Stage::Done);
            return Step::Done;
        case Stage::Done:
            return Step::Done;
    }
    return Step::Waiting;
}

}  // namespace app
