/*
 * Passes an arriving friend list to the view and keeps a copy in data_, which later tells whether
 * a pushed presence change concerns a listed friend. Requests leave through fetch() and their
 * answers come back as signals, so nothing here waits for a result. onRegister hands the view its
 * signals and player data before it starts listening.
 */
#include "friendchallenge/v2/FriendChallengeMediator.h"

#include "common/UIPanelTracker.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "log/Log.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"

namespace com::tarnwickgames::friendchallenge::v2 {

using mainmenu::v2::CanvasType;

void FriendChallengeMediator::inject(ioc::Injector& in) {
    friendChallengeActionRequestSignal = in.get<FriendChallengeActionRequestSignal>();
    onShowMatchMakingSignal = in.get<matchmaking::OnShowMatchMakingSignal>();
    player = in.get<data::IPlayer>();
    // From here on the lookups are optional and may give null, which is why onRegister tests
    // client_ before it joins the pushes.
    onEnableLoginPanelSignal = in.tryGet<login::OnEnableLoginPanelSignal>();
    onEnableRegisterPanelSignal = in.tryGet<login::OnEnableRegisterPanelSignal>();
    loadSceneSignal = in.tryGet<async::LoadSceneSignal>();
    client_ = in.tryGet<backend::Client>();
}

void FriendChallengeMediator::onRegister() {
    UIMediatorFor::onRegister();
    FriendChallengeView& v = view();
    v.friendChallengeActionRequestSignal = friendChallengeActionRequestSignal;
    v.onEnableLoginPanelSignal = onEnableLoginPanelSignal;
    v.onEnableRegisterPanelSignal = onEnableRegisterPanelSignal;
    v.loadSceneSignal = loadSceneSignal;
    const data::PlayerMetaData meta = player->meta();
    v.m_userName = meta.displayName;
    v.m_playertype = meta.playerType;
    v.Initialize();
    listenTo<mainmenu::v2::UICanvasTypeSignal>(&FriendChallengeMediator::EnableFriendChallenge);
    listenTo<FriendsListDataResponseSignal>(&FriendChallengeMediator::onDataResponse);
    listenTo<FriendChallengeActionResponseSignal>(&FriendChallengeMediator::onActionResponse);
    listenTo<TryRefreshAchievementsSignal>(&FriendChallengeMediator::onTryRefresh);
    if (client_) {
        // The callback captures this, so its membership is kept and left in onRemove; otherwise a
        // push could call a mediator that is already gone.
        scriptPush_ = client_->pushes().scriptMessage.join([this](const backend::PushMessage& m) { onScriptMessage(m); });
    }
}

void FriendChallengeMediator::onRemove() {
    scriptPush_.leave();
    UIMediatorFor::onRemove();
}

void FriendChallengeMediator::onViewEnable() {
    UIMediatorFor::onViewEnable();
    view().OnShow(true);
}

void FriendChallengeMediator::onViewDisable() {
    UIMediatorFor::onViewDisable();
    view().OnShow(false);
}

void FriendChallengeMediator::fetch() { friendChallengeActionRequestSignal->dispatch(FriendActionRequest{FriendActionType::GetData, ""}); }

void FriendChallengeMediator::EnableFriendChallenge(const CanvasType& type, const bool& show) {
    // Signals for other canvas types are ignored, the hiding ones included.
    if (type != CanvasType::FriendChallenge) return;
    if (show) {
        common::UIPanelTracker::SetSelected(instanceId());
        fetch();
    }
    view().OnShow(show);
}

void FriendChallengeMediator::onDataResponse(const FriendsList& list) {
    view().Initialize(list);
    data_ = list;
}

void FriendChallengeMediator::onActionResponse(const FriendActionResponse& response) {
    view().ShowResponse(response);
    switch (response.type) {
        case FriendActionType::RemoveFriend:
            fetch();
            break;
        case FriendActionType::RejectFriend:
        case FriendActionType::AcceptFriend:
            // Set before fetch(): when the new list arrives, the view's Initialize reads the 1,
            // returns to the pending tab and sets the value back to 0. RemoveFriend leaves it
            // alone, so that its refetch can land on the friends tab.
            engine::Runtime::current().preferences().setInt("pendingsActive", 1);
            fetch();
            break;
        default:
            break;
    }
}

void FriendChallengeMediator::onTryRefresh() {
    // The canvas holds the hidden panel too: the panel counts as open while its body shows.
    auto* canvas = view().canvas();
    auto* body = view().m_mainPanel.get();
    // A closed panel can skip the fetch, because opening it fetches anyway.
    if (canvas != nullptr && canvas->isActiveAndEnabled() && body != nullptr && body->activeInHierarchy()) fetch();
}

void FriendChallengeMediator::onScriptMessage(const backend::PushMessage& message) {
    const backend::Document body = message.data();
    if (!body.getBool("FriendStatus").value_or(false)) return;
    const auto online = body.getBool("isOnline");
    // Absent is not the same as false: false marks the friend offline, while a message without the
    // field changes nothing.
    if (!online) return;
    const std::string userName = body.getString("userName").value_or("");
    // Before the first list there is no friend to match, and data_ must not be dereferenced.
    if (!data_) return;
    for (const FriendsListData& entry : data_->friendsListData) {
        if (entry.userName == userName) view().UpdatePresence(userName, *online);
    }
}

}  // namespace com::tarnwickgames::friendchallenge::v2
