/*
 * Slides a turn badge between a hidden and a shown position and runs the turn's countdown on it.
 * Show stores the completion, stops the old countdown and starts the slide; the countdown begins
 * only once the badge has arrived. Each tick updates text and fill and sets isValid_, which later
 * decides whether a hiding slide reports. A generation number ties each slide's end to the Show
 * that started it.
 */
#include "game/v2/TurnTimerView.h"

#include <cmath>
#include <sstream>

#include "common/ShellWidgets.h"
#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"
#include "engine/Runtime.h"
#include "log/Log.h"
#include "tween/Tweens.h"

namespace com::tarnwickgames::game::v2 {

namespace {

// Whole seconds without a fraction ("30"), others as written ("7.5").
std::string secondsText(float seconds) {
    // The cast drops the fraction digits that std::to_string would print for a float, as in
    // "30.000000".
    if (std::floor(seconds) == seconds) return std::to_string(static_cast<long long>(seconds));
    std::ostringstream out;
    out << seconds;
    return out.str();
}

}  // namespace

// Only the links and sprites are copied. The countdown, slide, stored completion and hidden
// position stay with the original, so a copy starts idle.
TurnTimerView::TurnTimerView(const TurnTimerView& other)
    : engine::Behaviour(other),
      m_fillImage(other.m_fillImage),
      m_timeoutImage(other.m_timeoutImage),
      m_timerText(other.m_timerText),
      m_moveTargetRect(other.m_moveTargetRect),
      m_timeoutSprite(other.m_timeoutSprite),
      m_normalSprite(other.m_normalSprite) {}

// The timer's callbacks capture this, so it must not outlive the view.
TurnTimerView::~TurnTimerView() { common::FunctionTimer::Stop(timer); }

engine::RectTransform& TurnTimerView::rectTransform() const { return *gameObject().rectTransform(); }

// The position at this moment becomes the hidden one that Show(false) returns to, so the badge has
// to be placed there before it wakes.
void TurnTimerView::awake() {
    const engine::Vec2 at = rectTransform().anchoredPosition();
    m_initPosition = {at.x, at.y, 0.f};
}

void TurnTimerView::onDestroy() {
    stopCountdown();
    slide_.kill();
}

// Clearing the handle after the stop leaves nothing for a later stop, such as the destructor's, to
// act on again.
void TurnTimerView::stopCountdown() {
    common::FunctionTimer::Stop(timer);
    timer = {};
}

void TurnTimerView::Show(bool turn, float timeInterval, Completion onComplete) {
    fillcount = timeInterval;
    m_timeIntervalCount = timeInterval;
    m_TurnCompleteTimer = std::move(onComplete);
    // Stopped before the text and fill are reset, so that a tick of the old countdown can't
    // overwrite them. isValid_ is left alone because a hiding slide still needs to know whether a
    // tick came.
    stopCountdown();
    if (m_timerText.get() != nullptr) m_timerText->setText(secondsText(timeInterval));
    if (m_fillImage.get() != nullptr) m_fillImage->setFillAmount(1.f);

    // Only x is animated. Without a target a shown badge goes to its hidden x, and its countdown
    // still starts there.
    const float x = turn && m_moveTargetRect.get() != nullptr ? m_moveTargetRect->anchoredPosition().x : m_initPosition.x;
    if (turn && m_moveTargetRect.get() == nullptr) logging::warn("turn timer '" + gameObject().name() + "' has no shown position");
    slide_.kill();
    // If Show runs twice, the first slide holds 1 and the second 2; should the first one's end
    // still be delivered, 1 no longer matches and it does nothing.
    const unsigned generation = ++generation_;
    slide_ = tween::anchorPosX(rectTransform(), x, kSlideSeconds).onComplete([this, generation, turn, timeInterval] {
        if (generation != generation_) return;  // a later Show took over
        if (turn) {
            startCountdown(timeInterval, turn);
            return;
        }
        timer = {};
        if (isValid_) {
            // Cleared before the call, so hiding again without a new tick in between reports
            // nothing.
            isValid_ = false;
            if (Completion report = m_TurnCompleteTimer) report(myTurn);
        }
    });
}

void TurnTimerView::startCountdown(float timeInterval, bool turn) {
    isValid_ = false;
    // Returns without calling the completion, and a following hide stays silent too as isValid_ is
    // false. It also keeps a zero length out of the division in the tick.
    if (timeInterval <= 0.f) {
        logging::warn("turn timer '" + gameObject().name() + "': no countdown for a turn of " +
                      secondsText(timeInterval) + " s");
        return;
    }
    timer = common::FunctionTimer::Create(
        gameObject(), timeInterval, {},
        [this, timeInterval](int left) {
            if (m_timerText.get() != nullptr) m_timerText->setText(std::to_string(left));
            // The cast avoids integer arithmetic: 12 seconds left of 30 gives a fill of 0.4.
            if (m_fillImage.get() != nullptr) m_fillImage->setFillAmount(static_cast<float>(left) / timeInterval);
            isValid_ = true;
        },
        [this, turn] {
            // The completion may start the next turn's Show on this badge: call a copy.
            if (Completion report = m_TurnCompleteTimer) report(turn);
        });
}

// Exchanges what the images currently show; the sprites stored in the two views' own fields stay
// put. The first view's sprite is held aside because the next line overwrites it. A view without
// the image yields an empty optional, which is passed on to the other view.
void TurnTimerView::SwapSprites(TurnTimerView& view1, TurnTimerView& view2) {
    std::optional<engine::Sprite> fill = view1.fillImage();
    view1.setFillImage(view2.fillImage());
    view2.setFillImage(std::move(fill));
    std::optional<engine::Sprite> timeout = view1.timeoutImage();
    view1.setTimeoutImage(view2.timeoutImage());
    view2.setTimeoutImage(std::move(timeout));
}

std::optional<engine::Sprite> TurnTimerView::fillImage() const {
    return m_fillImage.get() != nullptr ? m_fillImage->sprite() : std::nullopt;
}

void TurnTimerView::setFillImage(std::optional<engine::Sprite> sprite) {
    if (m_fillImage.get() != nullptr) m_fillImage->setSprite(std::move(sprite));
}

std::optional<engine::Sprite> TurnTimerView::timeoutImage() const {
    return m_timeoutImage.get() != nullptr ? m_timeoutImage->sprite() : std::nullopt;
}

void TurnTimerView::setTimeoutImage(std::optional<engine::Sprite> sprite) {
    if (m_timeoutImage.get() != nullptr) m_timeoutImage->setSprite(std::move(sprite));
}

// Points the links of a copied view at the copied objects. The timer and slide need no entry,
// since the copy constructor leaves them out.
void TurnTimerView::remapReferences(const engine::ReferenceMap& m) {
    engine::Behaviour::remapReferences(m);
    m_fillImage = m(m_fillImage);
    m_timeoutImage = m(m_timeoutImage);
    m_timerText = m(m_timerText);
    m_moveTargetRect = m(m_moveTargetRect);
}

TurnTimerView& buildTurnTimerView(engine::GameObject& parent, const std::string& name, engine::Vec2 shownPosition,
                                  engine::Vec2 hiddenPosition) {
    namespace shellui = common::shellui;
    // Declared before the first object is created, so its scope covers all the wiring down to the
    // return.
    engine::DeferredWake wakeWhenWired(engine::Runtime::current());
    // The target is a sibling of the badge, not its child: as a child it would travel with the
    // badge it is meant to guide.
    engine::GameObject& target = parent.addUiChild(name + "ShownPosition");
    if (engine::RectTransform* rect = target.rectTransform()) {
        rect->setSizeDelta({1.f, 1.f});
        rect->setAnchoredPosition(shownPosition);
    }
    engine::GameObject& badge = shellui::box(parent, name, hiddenPosition, {110.f, 110.f}, {0.1f, 0.12f, 0.16f, 0.9f});
    // The timeout box covers the whole 110 badge, while the 96 fill leaves a rim of 7 on each
    // side.
    engine::GameObject& timeout = shellui::box(badge, "TimeoutImage", {0.f, 0.f}, {110.f, 110.f}, {0.8f, 0.2f, 0.2f, 1.f});
    engine::GameObject& fill = shellui::box(badge, "TimerFill", {0.f, 0.f}, {96.f, 96.f}, {0.2f, 0.75f, 0.35f, 1.f});
    engine::Image* fillImage = fill.getComponent<engine::Image>();
    if (fillImage) {
        fillImage->setType(engine::Image::Type::Filled);
        fillImage->setFillAmount(1.f);
    }
    engine::Text& text = shellui::label(badge, "TimerText", "", 40, {0.f, 0.f}, {100.f, 60.f});

    auto& view = badge.addComponent<TurnTimerView>();
    view.m_fillImage = fillImage;
    view.m_timeoutImage = timeout.getComponent<engine::Image>();
    view.m_timerText = text;
    view.m_moveTargetRect = target.rectTransform();
    return view;
}

}  // namespace com::tarnwickgames::game::v2
