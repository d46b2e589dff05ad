/*
 * Carries backend pushes to the banner view and the player's taps back out as friend actions. A
 * push is read by the keys it holds and queued on the view as a typed notice; some types also
 * dispatch a signal, send an attribution event or start a match. A tap is matched to the notice
 * the view has on show, whose type and stored id make up the request. Nothing flows before
 * onRegister joins the listeners, and onRemove ends them.
 */
#include "friendchallenge/v2/FriendRequestMediator.h"

#include "common/AttributionFunctions.h"
#include "log/Log.h"

namespace com::tarnwickgames::friendchallenge::v2 {

using mainmenu::v2::CanvasType;

namespace {

constexpr const char* kRequestAcceptedToken = "fa8r2n";   // attribution: a friend request was accepted
constexpr const char* kChallengeAcceptedToken = "ca5m7t";  // attribution: a challenge was accepted

// The screens a friendly match clears, in this order.
constexpr CanvasType kClearedScreens[] = {
    CanvasType::FriendChallenge, CanvasType::Leaderboard, CanvasType::Achievements, CanvasType::Deck,
    CanvasType::Settings, CanvasType::AchievementMissions, CanvasType::DailyBonus, CanvasType::Hints,
    CanvasType::Campaign, CanvasType::GameWall, CanvasType::Profile, CanvasType::DailyAchievements,
    CanvasType::Tournment,
};

}  // namespace

void FriendRequestMediator::inject(ioc::Injector& in) {
    onShowMatchMakingSignal = in.get<matchmaking::OnShowMatchMakingSignal>();
    friendChallengeActionRequestSignal = in.get<FriendChallengeActionRequestSignal>();
    tryRefreshAchievementsSignal = in.get<TryRefreshAchievementsSignal>();
    uICanvasTypeSignal = in.get<mainmenu::v2::UICanvasTypeSignal>();
    challenge = in.get<matchmaking::IChallenge>();
    matchInfo = in.get<game::v2::IMatchInfo>();
    // The backend client may be absent: the pointer is then null and onRegister joins no pushes,
    // while the buttons still work.
    client_ = in.tryGet<backend::Client>();
}

void FriendRequestMediator::onRegister() {
    FriendRequestView& v = view();
    // Handed over before any notice is displayed, because the view's layout asks matchInfo whether
    // a match is being played.
    v.matchInfo = matchInfo;
    v.Initialize();
    buttons_ = v.buttonClickedSignal->scoped([this](const ButtonType& b) { onButtonClicked(b); });
    if (client_) {
        scriptPush_ = client_->pushes().scriptMessage.join([this](const backend::PushMessage& m) { OnScriptMessage(m); });
        achievementPush_ =
            client_->pushes().achievementEarned.join([this](const backend::PushMessage& m) { OnAchievementEarnedMessage(m); });
    }
}

// The three listeners capture this mediator, so they have to end here, before it goes away.
void FriendRequestMediator::onRemove() {
    buttons_ = {};
    scriptPush_.leave();
    achievementPush_.leave();
}

// One push can queue two notices: the commonNotification check at the end stands outside both the
// extCode test and the key chain, so it runs for every script message. A missing text becomes an
// empty string and the notice is still queued.
void FriendRequestMediator::OnScriptMessage(const backend::PushMessage& message) {
    const backend::Document data = message.data();
    const auto text = [&data](const char* key) { return data.getString(key).value_or(""); };
    FriendRequestView& v = view();
    if (message.extCode() == "JobSelectionMessage") {
        v.OnShow(true);
        // The first of these keys decides; matchmaking's own pushes hold none of them.
        if (data.has("FriendRequest")) {
            // The notice's friendId holds playerName here but friendId for a challenge;
            // onButtonClicked sends back whichever was stored.
            v.OnNotificationReceived(text("playerName"), text("Message"), NotificationType::FriendRequestInvite);
            // A panel that is already open gets the show signal again; a closed one is not opened
            // by a push.
            if (v.friendsPanelOpen()) uICanvasTypeSignal->dispatch(CanvasType::FriendChallenge, true);
        } else if (data.has("ChallengeFriend")) {
            v.OnNotificationReceived(text("friendId"), text("Message"), NotificationType::ChallengeInvite);
        } else if (data.has("ChallengeRejected")) {
            v.OnNotificationReceived("", text("Message"), NotificationType::ChallengeReject);
        } else if (data.has("AcceptFriendRequest")) {
            common::AttributionFunctions::TriggerAttributionEvent(kRequestAcceptedToken);
            v.OnNotificationReceived("", text("Message"), NotificationType::RequestAccepted);
            tryRefreshAchievementsSignal->dispatch();
        } else if (data.has("RejectFriendRequest")) {
            v.OnNotificationReceived("", text("Message"), NotificationType::FriendReject);
            tryRefreshAchievementsSignal->dispatch();
        } else if (data.has("ChallengeAccepted")) {
            v.OnNotificationReceived("", text("Message"), NotificationType::ChallengeAccepted);
            startFriendlyMatch();
            // Sent even when startFriendlyMatch returned early because a match is being played.
            common::AttributionFunctions::TriggerAttributionEvent(kChallengeAcceptedToken);
        }
    }
    if (data.has("commonNotification")) v.OnNotificationReceived("", text("Message"), NotificationType::Common);
}

void FriendRequestMediator::OnAchievementEarnedMessage(const backend::PushMessage& message) {
    view().OnNotificationReceived("", message.summary().value_or(""), NotificationType::Achievement);
    view().OnShow(true);
}

void FriendRequestMediator::startFriendlyMatch() {
    // A late acceptance must not start a second match over the one being played.
    if (matchInfo->IsPlaying()) {
        logging::warn("a challenge was accepted while a match is played; no friendly match is started");
        return;
    }
    matchmaking::MatchMakingRequestObject request;
    request.isChallengeFriends = true;
    onShowMatchMakingSignal->dispatch(request);
    hideScreens();
}

void FriendRequestMediator::hideScreens() {
    for (const CanvasType type : kClearedScreens) uICanvasTypeSignal->dispatch(type, false);
}

// Displays are numbered from 1, so the initial 0 in answeredDisplay_ matches none. For example,
// the first tap on display 3 stores 3 and sends the request, a second tap finds 3 again and
// returns, and display 4 can be answered afresh.
void FriendRequestMediator::onButtonClicked(const ButtonType& button) {
    FriendRequestView& v = view();
    const requestNotification* notice = v.current();
    if (notice == nullptr) {
        logging::info("banner: an answer came with no notice on show; nothing is sent");
        return;
    }
    // One answer per notice: a second tap while the banner slides away sends nothing.
    if (answeredDisplay_ == v.displayNumber()) return;
    // Copied because current() points into the view's queue, which listeners run by the dispatches
    // below could change.
    const requestNotification shown = *notice;
    const bool accept = button == ButtonType::ACCEPT;
    if (shown.type == NotificationType::ChallengeInvite) {
        // Stored before the dispatch, so a tap raised while its listeners run is already counted
        // as a repeat.
        answeredDisplay_ = v.displayNumber();
        friendChallengeActionRequestSignal->dispatch(
            FriendActionRequest{accept ? FriendActionType::ChallengeAccept : FriendActionType::ChallengeReject, shown.friendId});
        // Accepting an invite only clears the screens here; in this class the matchmaking request
        // goes out from startFriendlyMatch, when the other side accepts.
        if (accept) hideScreens();
    } else if (shown.type == NotificationType::FriendRequestInvite) {
        answeredDisplay_ = v.displayNumber();
        friendChallengeActionRequestSignal->dispatch(
            FriendActionRequest{accept ? FriendActionType::AcceptFriend : FriendActionType::RejectFriend, shown.friendId});
        if (accept && v.friendsPanelOpen()) uICanvasTypeSignal->dispatch(CanvasType::FriendChallenge, true);
    }
}

}  // namespace com::tarnwickgames::friendchallenge::v2
