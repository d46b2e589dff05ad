/*
 * Plays the match's opening and end-of-innings animations by sliding a banner sideways and the
 * hand panel up or down. Both set the title first, and both tie completion to the hand's slide,
 * not the banner's. A missing label or banner is logged and skipped, while a missing hand panel
 * completes at once.
 */
#include "StandaloneDrag/GameStartTweenHandler.h"

#include "engine/ReferenceMap.h"
#include "log/Log.h"
#include "tween/Tweens.h"

namespace StandaloneDrag {

void GameStartTweenHandler::remapReferences(const engine::ReferenceMap& map) {
    playerVs_ = map(playerVs_);
    handCardsRect_ = map(handCardsRect_);
    titleText_ = map(titleText_);
}

void GameStartTweenHandler::setTitle(const std::string& title) {
    if (engine::Text* text = titleText_.get()) text->setText(title);
    else logging::warn("match banner has no title label; title '" + title + "' not shown");
}

engine::RectTransform* GameStartTweenHandler::handOrFinish(const std::function<void()>& onComplete) {
    if (engine::RectTransform* hand = handCardsRect_.get()) return hand;
    logging::error("match banner has no hand panel to slide; finishing at once");
    // Called here so that a caller waiting for the end is not left hanging; the null result then
    // tells the method to skip the slide, which would have called it again.
    if (onComplete) onComplete();
    return nullptr;
}

void GameStartTweenHandler::slide(engine::RectTransform& rect, float howMuch, float delay, SlideDirection direction,
                                  std::function<void()> onComplete) {
    tween::Tween t;
    switch (direction) {
        case SlideDirection::X: t = tween::anchorPosX(rect, howMuch, time_); break;
        case SlideDirection::Y: t = tween::anchorPosY(rect, howMuch, time_); break;
        // Any other direction starts no tween, and onComplete is not called.
        default: return;
    }
    t.setDelay(delay);
    if (onComplete) t.onComplete(std::move(onComplete));
}

engine::Routine GameStartTweenHandler::wait(float seconds, std::function<void()> onComplete) {
    co_await engine::seconds(seconds);
    if (onComplete) onComplete();
}

void GameStartTweenHandler::letsStart(const std::string& title, std::function<void()> onComplete) {
    setTitle(title);
    // Runs on this object: disabling it before the wait ends stops the opening.
    startRoutine(wait(startWait, [this, onComplete = std::move(onComplete)] {
        if (engine::RectTransform* banner = playerVs_.get()) slide(*banner, bannerAwayX, 0.f, SlideDirection::X);
        else logging::warn("match banner has no versus banner to slide");
        if (engine::RectTransform* hand = handOrFinish(onComplete)) {
            // Half the panel's height above its anchor: a panel 300 high goes to y = 150, and the
            // innings end sends it to -150. The callback is copied, since captures are const in
            // this lambda.
            slide(*hand, hand->size().y / 2.f, 0.f, SlideDirection::Y, onComplete);
        }
    }));
}

void GameStartTweenHandler::doInningsDoneAnimation(std::function<void()> onComplete, const std::string& title) {
    setTitle(title);
    if (engine::RectTransform* banner = playerVs_.get()) {
        engine::Ref<engine::RectTransform> bannerRef(banner);
        // The second leg needs nothing of this handler, which may be gone by then.
        slide(*banner, 0.f, bannerInDelay, SlideDirection::X, [bannerRef, duration = time_] {
            if (engine::RectTransform* b = bannerRef.get()) {
                tween::anchorPosX(*b, bannerAwayX, duration).setDelay(bannerStayDelay);
            }
        });
    } else {
        logging::warn("match banner has no versus banner to slide");
    }
    // Starts alongside the banner's first leg and without a delay, so onComplete does not wait for
    // the banner to leave.
    if (engine::RectTransform* hand = handOrFinish(onComplete)) {
        slide(*hand, -hand->size().y / 2.f, 0.f, SlideDirection::Y, std::move(onComplete));
    }
}

}  // namespace StandaloneDrag
