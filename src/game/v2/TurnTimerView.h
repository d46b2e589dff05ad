#pragma once
// One side's turn timer on the match board: a badge that slides into view when that side's turn
// begins, counts the seconds down with a number and a radial fill on the engine clock, reports when
// the time is up, and slides back out when the side has played.

#include <functional>
#include <optional>
#include <string>

#include "common/FunctionTimer.h"
#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Vec3.h"
#include "tween/Tween.h"

namespace com::tarnwickgames::game::v2 {

class TurnTimerView : public engine::Behaviour {
public:
    using Completion = std::function<void(bool)>;

    // Seconds of the slide in or out.
    static constexpr float kSlideSeconds = 0.25f;

    TurnTimerView() = default;
    // A copy keeps the scene links (remapped) but no countdown.
    TurnTimerView(const TurnTimerView& other);
    ~TurnTimerView() override;

    // Scene links, set by buildTurnTimerView.
    engine::Ref<engine::Image> m_fillImage;
    engine::Ref<engine::Image> m_timeoutImage;
    engine::Ref<engine::Text> m_timerText;
    engine::Ref<engine::RectTransform> m_moveTargetRect;  // the shown position
    std::optional<engine::Sprite> m_timeoutSprite;
    std::optional<engine::Sprite> m_normalSprite;

    // `turn` true: slides in and counts `timeInterval` seconds down, then calls `onComplete(true)`.
    // `turn` false: slides out; a running countdown stops at once and its completion never runs.
    void Show(bool turn, float timeInterval, Completion onComplete = {});
    // Exchanges the fill and time-out sprites of two badges.
    static void SwapSprites(TurnTimerView& view1, TurnTimerView& view2);

    // Sprites of the two images.
    std::optional<engine::Sprite> fillImage() const;
    void setFillImage(std::optional<engine::Sprite> sprite);
    std::optional<engine::Sprite> timeoutImage() const;
    void setTimeoutImage(std::optional<engine::Sprite> sprite);

    // A countdown is running.
    bool isCounting() const { return timer.isRunning(); }
    // At least one second was counted since the last countdown started.
    bool Isvalid() const { return isValid_; }
    // The hidden position (anchored position at wake-up).
    engine::Vec3 initPosition() const { return m_initPosition; }
    engine::RectTransform& rectTransform() const;

    void remapReferences(const engine::ReferenceMap& m) override;

protected:
    void awake() override;
    void onDestroy() override;

private:
    void startCountdown(float timeInterval, bool turn);
    void stopCountdown();

    engine::Vec3 m_initPosition{};
    float m_timeIntervalCount = 0.f;
    float fillcount = 0.f;
    Completion m_TurnCompleteTimer;
    common::FunctionTimer::Handle timer;
    tween::Tween slide_;
    bool isValid_ = false;
    bool myTurn = false;
    unsigned generation_ = 0;  // a slide's completion acts only for the latest Show
};

// Builds a badge named `name` under `parent`: shown at `shownPosition`, hidden at `hiddenPosition`
// (anchored positions from the parent's centre), with a fill image, time-out image and seconds text.
TurnTimerView& buildTurnTimerView(engine::GameObject& parent, const std::string& name, engine::Vec2 shownPosition,
                                  engine::Vec2 hiddenPosition);

}  // namespace com::tarnwickgames::game::v2
