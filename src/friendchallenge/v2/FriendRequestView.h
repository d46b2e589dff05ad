#pragma once
// The notification banner: notices are queued and shown one at a time in arrival order. A display
// slides the banner in (1 s), holds it, and slides it back (1 s from 4 s), so it lasts 5 s; the
// next one starts 2 s after the last ended. A friend request or a challenge invite offers Accept
// and Reject, which raise buttonClickedSignal at once and slide the banner away.

#include <deque>
#include <memory>
#include <optional>

#include "common/UIView.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "friendchallenge/v2/Notification.h"
#include "game/v2/IMatchInfo.h"
#include "ioc/Signal.h"
#include "tween/Sequence.h"

namespace com::tarnwickgames::friendchallenge::v2 {

struct ButtonClickedSignal : ioc::Signal<ButtonType> {};

class FriendRequestView : public common::UIView {
public:
    FriendRequestView() = default;
    FriendRequestView(const FriendRequestView&) = delete;

    static constexpr float kShowY = -90.f;
    static constexpr float kSlideSeconds = 1.f;
    static constexpr float kSlideBackAt = 4.f;
    static constexpr float kPauseSeconds = 2.f;

    engine::Ref<engine::GameObject> m_friendRequestPoUp;  // the sliding banner
    engine::Ref<engine::Text> m_challengeText;
    engine::Ref<engine::Image> m_playerIcon;
    engine::Ref<engine::Button> m_acceptButton, m_rejectButton;
    engine::Ref<engine::GameObject> m_friendChallengePopup;  // the friends panel's body: open while active

    std::shared_ptr<ButtonClickedSignal> buttonClickedSignal = std::make_shared<ButtonClickedSignal>();
    std::shared_ptr<game::v2::IMatchInfo> matchInfo;  // set by the mediator

    // Queues one notice; a display starts on a later frame when nothing is on show or waiting.
    void OnNotificationReceived(const std::string& friendId, const std::string& message, NotificationType type);
    // The notice on show, while a display runs.
    const requestNotification* current() const;
    bool isShowing() const { return isShowing_; }
    // Counts the displays started so far (the one on show has this number).
    std::size_t displayNumber() const { return displays_; }
    const std::deque<requestNotification>& queue() const { return queue_; }
    float anchorY() const { return anchorY_; }
    // Whether the friends panel is open.
    bool friendsPanelOpen() const;

    void OnAcceptClicked();
    void OnRejectClicked();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    engine::Routine displayAfter(float seconds);
    void display();
    void applyLayout(NotificationType type);
    void slideAway();

    std::deque<requestNotification> queue_;
    bool isShowing_ = false;
    std::size_t displays_ = 0;
    float anchorY_ = 0.f;
    std::optional<tween::Sequence> sequence_;
    engine::ListenerId acceptHook_, rejectHook_;
};

}  // namespace com::tarnwickgames::friendchallenge::v2
