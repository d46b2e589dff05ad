#pragma once
// Slides the two big pieces of the match screen: at the start the versus banner slides away and
// the hand of cards slides up into view; at the innings break the banner slides in, stays, and
// slides out while the hand slides down out of view. End values are absolute anchored
// positions, so repeating an animation lands in the same place.

#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/Text.h"

namespace StandaloneDrag {

class GameStartTweenHandler : public engine::Behaviour {
public:
    enum class SlideDirection { X = 0, Y = 1 };

    // Anchored x of the banner when it is off screen.
    static constexpr float bannerAwayX = 1200.f;
    // Seconds the opening waits before sliding.
    static constexpr float startWait = 0.5f;
    // Delays of the banner at the break: before it comes in, and before it leaves again.
    static constexpr float bannerInDelay = 0.35f;
    static constexpr float bannerStayDelay = 1.5f;

    GameStartTweenHandler() = default;
    GameStartTweenHandler(const GameStartTweenHandler&) = default;

    // The versus banner, the panel holding the hand of cards, and the banner's title.
    void setPlayerVs(engine::RectTransform* rect) { playerVs_ = rect; }
    void setHandCardsRect(engine::RectTransform* rect) { handCardsRect_ = rect; }
    void setTitleText(engine::Text* text) { titleText_ = text; }
    // Duration of every slide, 0.45 s unless changed.
    float time() const { return time_; }
    void setTime(float seconds) { time_ = seconds; }

    // The opening: title set; after 0.5 s the banner slides to x 1200 and the hand up to half its
    // height, `onComplete` running when the hand arrives.
    void letsStart(const std::string& title, std::function<void()> onComplete = {});
    // The innings break: the hand slides down to minus half its height (then `onComplete`, 0.45 s
    // after the call) while the banner comes in to x 0 after 0.35 s and leaves 1.5 s later.
    void doInningsDoneAnimation(std::function<void()> onComplete, const std::string& title);
    // Tweens `rect`'s anchored x or y to `howMuch` over time(), after `delay` seconds.
    void slide(engine::RectTransform& rect, float howMuch, float delay, SlideDirection direction,
               std::function<void()> onComplete = {});
    // Waits `seconds` of scaled time across frames, then runs `onComplete`.
    engine::Routine wait(float seconds, std::function<void()> onComplete);

protected:
    void remapReferences(const engine::ReferenceMap& map) override;

private:
    void setTitle(const std::string& title);
    // The hand panel, or null (logged) with `onComplete` run at once so the match goes on.
    engine::RectTransform* handOrFinish(const std::function<void()>& onComplete);

    engine::Ref<engine::RectTransform> playerVs_;
    engine::Ref<engine::RectTransform> handCardsRect_;
    engine::Ref<engine::Text> titleText_;
    float time_ = 0.45f;
};

}  // namespace StandaloneDrag
