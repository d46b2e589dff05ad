/*
 * Builds a timeline by pushing children, each with a start time, into the shared TweenState, whose
 * advanceTo() later plays them. end_ holds the latest end so far and is copied to the state's
 * duration, while lastStart_ remembers where append() last put a tween.
 */
#include "tween/Sequence.h"

#include <algorithm>

#include "tween/TweenManager.h"

namespace tween {

Sequence::Sequence() : Tween(TweenManager::current().add(std::make_shared<TweenState>())) {
    state_->isSequence = true;
    state_->ease = Ease::Linear;
}

void Sequence::place(float at, Tween tween) {
    const auto& child = tween.state();
    if (!child || child == state_) return;
    child->inSequence = true;
    state_->children.push_back({at, child, {}, false, false});
    // The span is read once, here, so the child's delay and loops must be set before it is added.
    // A child of span 0.5 placed at 0.7 moves an end of 1 to 1.2.
    end_ = std::max(end_, at + child->span());
    state_->duration = end_;
}

Sequence& Sequence::append(Tween tween) {
    lastStart_ = end_;
    place(end_, std::move(tween));
    return *this;
}

Sequence& Sequence::join(Tween tween) {
    place(lastStart_, std::move(tween));
    return *this;
}

Sequence& Sequence::insert(float seconds, Tween tween) {
    place(std::max(0.f, seconds), std::move(tween));
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    end_ += std::max(0.f, seconds);
    state_->duration = end_;
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> callback) { return insertCallback(end_, std::move(callback)); }

Sequence& Sequence::insertCallback(float seconds, std::function<void()> callback) {
    state_->children.push_back({std::max(0.f, seconds), nullptr, std::move(callback), false, false});
    end_ = std::max(end_, seconds);
    state_->duration = end_;
    return *this;
}

}  // namespace tween
