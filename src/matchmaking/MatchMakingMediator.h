#pragma once
// Starts matchmaking and hears the backend's pushes for it: the challenge-started push opens the
// toss, the "MatchNotFound" script push (or a refused request) shows the match-not-found panel (its
// retry and home buttons are the view's). It joins five push lists on registration (match found,
// match not found, challenge started, challenge issued, script message) and leaves them on removal,
// then tells the other mediators to leave theirs (LogoutSeccessSignal(true)).

#include <memory>
#include <optional>

#include "backend/Client.h"
#include "backend/PushListeners.h"
#include "engine/Event.h"
#include "game/v2/IMatchInfo.h"
#include "ioc/Mediator.h"
#include "login/IAuthenticationInfo.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"
#include "matchmaking/IChallenge.h"
#include "matchmaking/MatchMakingSession.h"
#include "matchmaking/MatchMakingSignals.h"
#include "matchmaking/MatchMakingView.h"
#include "matchmaking/OlderPreMatchSignals.h"

namespace com::tarnwickgames::matchmaking {

class MatchMakingMediator : public ioc::MediatorFor<MatchMakingView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;

    // OnShowMatchMakingSignal: shows the panel and sends the request; ignored (and logged) while a
    // request waits for an opponent, a challenge is being handed off or a match is played. A request
    // made while the finished match's scene is being unloaded (play again) is sent once it is gone.
    void onStartMatchMaking(const MatchMakingRequestObject& request);
    // UICanvasTypeSignal: the hub shown again ends a hand-off.
    void onCanvas(const mainmenu::v2::CanvasType& type, const bool& show);
    // StartMultiplayerMatchRespsoneSignal: a refused request offers retry and home.
    void onStartMatchMakingResponse(const backend::Document& answer);
    // GetHandCardsResponseSignal: hides the panel and the main-menu canvas.
    void onDoneMatchMaking();
    // ShowMatchNotFoundSignal.
    void onShowMatchNotFound();

    // Push handlers. Match found, match not found and challenge issued carry nothing this flow
    // needs (the "MatchNotFound" script push decides); they are heard so the lists match the others.
    void onMatchFoundMessage(const backend::PushMessage& message);
    void onMatchNotFoundMessage(const backend::PushMessage& message);
    void onChallengeStartedMessage(const backend::PushMessage& message);
    void onChallengeIssuedMessage(const backend::PushMessage& message);
    void onScriptMessage(const backend::PushMessage& message);

private:
    // Sends the held request once the game scene has been unloaded.
    void holdUntilGameSceneUnloaded(const MatchMakingRequestObject& request);
    void sendRequest(const MatchMakingRequestObject& request);
    void dropHeldRequest();

    std::optional<MatchMakingRequestObject> heldRequest_;
    engine::ListenerId sceneUnloadedHook_{};
    std::shared_ptr<backend::Client> client_;
    std::shared_ptr<MatchMakingSession> session_;
    std::shared_ptr<IChallenge> challenge_;
    std::shared_ptr<game::v2::IMatchInfo> matchInfo_;
    std::shared_ptr<OnShowMatchMakingSignal> showMatchMaking_;
    std::shared_ptr<StartMultiplayerMatchMakingRequestSignal> startRequest_;
    std::shared_ptr<EnableLookingForViewSignal> enableLookingFor_;
    std::shared_ptr<EnableTossSelectionViewSignal> enableToss_;
    std::shared_ptr<ChallengeStartedSignal> challengeStarted_;
    std::shared_ptr<LogoutSeccessSignal> logout_;
    std::shared_ptr<mainmenu::v2::UICanvasTypeSignal> canvas_;
    std::shared_ptr<FallBackReadyToDispatchSignal> fallBackReadyToDispatch_;
    // Received like the other mediators' inputs; the flow does not use them here.
    std::shared_ptr<login::IAuthenticationInfo> authentication_;
    std::shared_ptr<GetHandCardsRequestSignal> getHandCardsRequest_;
    std::shared_ptr<SetMatchDataRequestSignal> setMatchDataRequest_;
    std::shared_ptr<GetHandCardsResponseSignal> getHandCardsResponse_;
    std::shared_ptr<TossSelectionResponseSignal> tossSelectionResponse_;
    backend::PushListeners::List::Membership matchFoundPush_;
    backend::PushListeners::List::Membership matchNotFoundPush_;
    backend::PushListeners::List::Membership challengeStartedPush_;
    backend::PushListeners::List::Membership challengeIssuedPush_;
    backend::PushListeners::List::Membership scriptPush_;
};

}  // namespace com::tarnwickgames::matchmaking
