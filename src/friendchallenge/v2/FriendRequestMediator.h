#pragma once
// The banner's mediator: turns the social pushes and earned achievements into queued notices,
// answers friend requests and challenge invites through the friend actions, and starts the friendly
// match when the other side accepted a challenge.

#include <memory>

#include "backend/Client.h"
#include "backend/ListenerList.h"
#include "friendchallenge/v2/FriendChallengeSignals.h"
#include "friendchallenge/v2/FriendRequestView.h"
#include "ioc/Mediator.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"
#include "matchmaking/IChallenge.h"
#include "matchmaking/MatchMakingRequestObject.h"

namespace com::tarnwickgames::friendchallenge::v2 {

class FriendRequestMediator : public ioc::MediatorFor<FriendRequestView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;

    void OnScriptMessage(const backend::PushMessage& message);
    void OnAchievementEarnedMessage(const backend::PushMessage& message);
    void onButtonClicked(const ButtonType& button);

private:
    void startFriendlyMatch();
    void hideScreens();

    std::shared_ptr<matchmaking::OnShowMatchMakingSignal> onShowMatchMakingSignal;
    std::shared_ptr<FriendChallengeActionRequestSignal> friendChallengeActionRequestSignal;
    std::shared_ptr<TryRefreshAchievementsSignal> tryRefreshAchievementsSignal;
    std::shared_ptr<mainmenu::v2::UICanvasTypeSignal> uICanvasTypeSignal;
    std::shared_ptr<matchmaking::IChallenge> challenge;
    std::shared_ptr<game::v2::IMatchInfo> matchInfo;
    std::shared_ptr<backend::Client> client_;
    backend::PushListeners::List::Membership scriptPush_, achievementPush_;
    ioc::ScopedListener buttons_;
    std::size_t answeredDisplay_ = 0;  // the display whose notice was answered already (0: none)
};

}  // namespace com::tarnwickgames::friendchallenge::v2
