#pragma once
// Fills the looking-for-opponent view: the waiting state once the backend took the request, then who
// plays whom from the challenge-started push (stored in IChallenge) and the versus panel. The push
// comes relayed by the matchmaking mediator (ChallengeStartedSignal), which drops late pushes; this
// mediator stops hearing it on removal or on LogoutSeccessSignal(true).

#include <memory>

#include "data/IPlayer.h"
#include "game/v2/IMatchInfo.h"
#include "gamemodels/IChallengeInfo.h"
#include "ioc/Mediator.h"
#include "ioc/Signal.h"
#include "login/IAuthenticationInfo.h"
#include "matchmaking/IChallenge.h"
#include "matchmaking/LookingForOpponentView.h"
#include "matchmaking/MatchMakingSignals.h"

namespace com::tarnwickgames::matchmaking {

class LookingForOpponentMediator : public ioc::MediatorFor<LookingForOpponentView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;

    // EnableLookingForViewSignal.
    void onShow(bool show);
    // StartMultiplayerMatchRespsoneSignal: "success" shows the waiting state.
    void onStartMatchMakingResponse(const backend::Document& answer);
    // ChallengeStartedSignal: the ids and names, then the versus panel.
    void OnChallengeStartedMessage(const backend::PushMessage& message);
    // LogoutSeccessSignal: true stops hearing the challenge-started push.
    void OnLogout(bool removed);

private:
    std::shared_ptr<login::IAuthenticationInfo> authentication_;
    std::shared_ptr<data::IPlayer> player_;
    std::shared_ptr<IChallenge> challenge_;
    std::shared_ptr<game::v2::IMatchInfo> matchInfo_;
    std::shared_ptr<gamemodels::IChallengeInfo> challengeInfo_;
    std::shared_ptr<ChallengeStartedSignal> challengeStarted_;
    ioc::ScopedListener challengeStartedListener_;
};

}  // namespace com::tarnwickgames::matchmaking
