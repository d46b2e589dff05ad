/*
 * Plays queued notices one after another on a sliding banner. A notice arriving while the view is
 * idle starts a routine that leads to display, whose tween sequence marks the notice as on show,
 * lays out the banner and finally removes the notice and schedules the next. The queue's front is
 * therefore the notice on show or the next one due. Button taps slide the banner away early and
 * raise a signal, but leave the queue to the running sequence.
 */
#include "friendchallenge/v2/FriendRequestView.h"

#include "common/AudioManager.h"
#include "engine/RectTransform.h"
#include "tween/Tweens.h"

namespace com::tarnwickgames::friendchallenge::v2 {

namespace {

struct Layout {
    bool accept, reject, icon;
    // Width and anchored x of the message text; its y is left as it is.
    float width, x;
};

constexpr float kAnswerSlideSeconds = 0.25f;

Layout layoutOf(NotificationType type) {
    switch (type) {
        case NotificationType::Achievement: return {false, false, false, 586.f, 35.f};
        case NotificationType::ChallengeInvite: return {true, true, true, 586.f, -92.f};
        case NotificationType::FriendRequestInvite: return {true, true, true, 586.f, -92.f};
        case NotificationType::ChallengeReject:
        case NotificationType::FriendReject:
        case NotificationType::ChallengeAccepted:
        case NotificationType::RequestAccepted: return {false, false, true, 586.f, 35.f};
        case NotificationType::Common: return {false, false, false, 850.f, 16.f};
    }
    // Reached only by a value outside the enumerators, which gets the plain layout with an icon
    // and no buttons.
    return {false, false, true, 586.f, 35.f};
}

}  // namespace

void FriendRequestView::awake() {
    UIView::awake();
    // Read once, before any display, as the height the banner returns to after each slide.
    if (auto* rect = gameObject().rectTransform()) anchorY_ = rect->anchoredPosition().y;
}

void FriendRequestView::onEnable() {
    UIView::onEnable();
    // Notices left from before the view was enabled are dropped, not replayed.
    queue_.clear();
    if (auto* accept = m_acceptButton.get()) acceptHook_ = accept->onClick.addListener([this] { OnAcceptClicked(); });
    if (auto* reject = m_rejectButton.get()) rejectHook_ = reject->onClick.addListener([this] { OnRejectClicked(); });
}

void FriendRequestView::onDisable() {
    // Removed by the ids kept in onEnable, so enabling the view again does not make one tap count
    // twice.
    if (auto* accept = m_acceptButton.get()) accept->onClick.removeListener(acceptHook_);
    if (auto* reject = m_rejectButton.get()) reject->onClick.removeListener(rejectHook_);
    UIView::onDisable();
}

void FriendRequestView::onDestroy() {
    // The sequence's callbacks capture this view and must not run after it is destroyed.
    if (sequence_) sequence_->kill();
    UIView::onDestroy();
}

void FriendRequestView::OnNotificationReceived(const std::string& friendId, const std::string& message,
                                               NotificationType type) {
    // Tested before the push. If two notices arrive together, the first finds the queue empty and
    // starts the routine; the second finds one entry and just joins, to be picked up when the
    // first display completes.
    const bool idle = queue_.empty() && !isShowing_;
    queue_.push_back(requestNotification{friendId, message, type});
    if (idle) startRoutine(displayAfter(0.f));
}

// The pointer stays valid while notices are added at the back, but not once the front is popped or
// the queue is cleared. Copy the notice to keep it longer.
const requestNotification* FriendRequestView::current() const {
    return isShowing_ && !queue_.empty() ? &queue_.front() : nullptr;
}

bool FriendRequestView::friendsPanelOpen() const {
    const auto* panel = m_friendChallengePopup.get();
    return panel != nullptr && panel->activeInHierarchy();
}

engine::Routine FriendRequestView::displayAfter(float seconds) {
    co_await engine::seconds(seconds);
    display();
}

void FriendRequestView::display() {
    // The queue may have been cleared while the routine was waiting.
    if (queue_.empty()) return;
    OnShow(true);
    if (auto* text = m_challengeText.get()) text->setText(queue_.front().message);
    auto* popup = m_friendRequestPoUp.get();
    auto* rect = popup != nullptr ? popup->rectTransform() : nullptr;
    if (rect == nullptr) return;
    tween::Sequence sequence;
    sequence.insert(0.f, tween::anchorPosY(*rect, kShowY, kSlideSeconds));
    sequence.insert(kSlideBackAt, tween::anchorPosY(*rect, anchorY_, kSlideSeconds));
    // The layout is applied when the sequence starts, so the Accept button reflects whether a
    // match is being played then, not when the notice arrived.
    sequence.onStart([this] {
        isShowing_ = true;
        ++displays_;
        if (!queue_.empty()) applyLayout(queue_.front().type);
    });
    sequence.onComplete([this] {
        if (!queue_.empty()) queue_.pop_front();
        // During this pause isShowing_ is false but the queue is not empty, so a new arrival does
        // not start a second routine. A display starting at 0 s ends at 5 s and the next one
        // starts at 7 s.
        if (!queue_.empty()) startRoutine(displayAfter(kPauseSeconds));
        isShowing_ = false;
    });
    sequence_ = sequence;
}

void FriendRequestView::applyLayout(NotificationType type) {
    const Layout layout = layoutOf(type);
    // A challenge cannot be taken up in the middle of a match: Reject still answers it.
    const bool accept = layout.accept && !(type == NotificationType::ChallengeInvite && matchInfo && matchInfo->IsPlaying());
    // Each part is switched on or off explicitly, because the same widgets still carry the
    // previous notice's layout.
    if (auto* b = m_acceptButton.get()) b->gameObject().setActive(accept);
    if (auto* b = m_rejectButton.get()) b->gameObject().setActive(layout.reject);
    if (auto* icon = m_playerIcon.get()) icon->gameObject().setActive(layout.icon);
    if (auto* text = m_challengeText.get()) {
        if (auto* textRect = text->gameObject().rectTransform()) {
            textRect->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, layout.width);
            textRect->setAnchoredPosition({layout.x, textRect->anchoredPosition().y});
        }
    }
}

void FriendRequestView::slideAway() {
    common::AudioManager::PlaySound("ButtonClick");
    auto* popup = m_friendRequestPoUp.get();
    auto* rect = popup != nullptr ? popup->rectTransform() : nullptr;
    if (rect == nullptr) return;
    tween::anchorPosY(*rect, anchorY_, kAnswerSlideSeconds).onComplete([this] { OnShow(false); });
}

void FriendRequestView::OnAcceptClicked() {
    // Sliding away leaves the queue and isShowing_ untouched, so listeners of the signal can still
    // read the tapped notice through current().
    slideAway();
    buttonClickedSignal->dispatch(ButtonType::ACCEPT);
}

void FriendRequestView::OnRejectClicked() {
    slideAway();
    buttonClickedSignal->dispatch(ButtonType::REJECT);
}

}  // namespace com::tarnwickgames::friendchallenge::v2
