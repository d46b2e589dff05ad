#pragma once
// The friends panel's mediator: opens and closes it for its canvas type, fetches the list on every
// opening, shows each list and each action's outcome, refetches after the answers that change the
// list, and keeps the online dots current from pushed presence messages.

#include <memory>
#include <optional>

#include "backend/Client.h"
#include "backend/ListenerList.h"
#include "common/UIMediator.h"
#include "data/IPlayer.h"
#include "friendchallenge/v2/FriendChallengeView.h"
#include "mainmenu/v2/CanvasType.h"
#include "matchmaking/MatchMakingRequestObject.h"

namespace com::tarnwickgames::friendchallenge::v2 {

class FriendChallengeMediator : public common::UIMediatorFor<FriendChallengeView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;
    void onViewEnable() override;
    void onViewDisable() override;

    void EnableFriendChallenge(const mainmenu::v2::CanvasType& type, const bool& show);
    void onDataResponse(const FriendsList& list);
    void onActionResponse(const FriendActionResponse& response);
    void onTryRefresh();
    void onScriptMessage(const backend::PushMessage& message);

    // The last list received; none before the first answer.
    const std::optional<FriendsList>& data() const { return data_; }

private:
    void fetch();

    std::shared_ptr<FriendChallengeActionRequestSignal> friendChallengeActionRequestSignal;
    std::shared_ptr<matchmaking::OnShowMatchMakingSignal> onShowMatchMakingSignal;  // injected, not used here
    std::shared_ptr<data::IPlayer> player;
    std::shared_ptr<login::OnEnableLoginPanelSignal> onEnableLoginPanelSignal;
    std::shared_ptr<login::OnEnableRegisterPanelSignal> onEnableRegisterPanelSignal;
    std::shared_ptr<async::LoadSceneSignal> loadSceneSignal;
    std::shared_ptr<backend::Client> client_;
    std::optional<FriendsList> data_;
    backend::PushListeners::List::Membership scriptPush_;
};

}  // namespace com::tarnwickgames::friendchallenge::v2
