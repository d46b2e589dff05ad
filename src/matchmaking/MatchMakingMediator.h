#pragma once
// Starts matchmaking and hears the backend's pushes for it: the challenge-started push opens the
// toss, the "MatchNotFound" script push (or a refused request) shows the match-not-found panel, whose
// retry sends the last request again and whose home button closes the panels. The push listeners
// are joined on registration and left on removal.

#include <memory>

#include "backend/Client.h"
#include "backend/PushListeners.h"
#include "game/v2/IMatchInfo.h"
#include "ioc/Mediator.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"
#include "matchmaking/IChallenge.h"
#include "matchmaking/MatchMakingSession.h"
#include "matchmaking/MatchMakingSignals.h"
#include "matchmaking/MatchMakingView.h"

namespace com::tarnwickgames::matchmaking {

class MatchMakingMediator : public ioc::MediatorFor<MatchMakingView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;

    // OnShowMatchMakingSignal: shows the panel and sends the request.
    void onStartMatchMaking(const MatchMakingRequestObject& request);
    // StartMultiplayerMatchRespsoneSignal: a refused request offers retry and home.
    void onStartMatchMakingResponse(const backend::Document& answer);
    // GetHandCardsResponseSignal: hides the panel and the main-menu canvas.
    void onDoneMatchMaking();
    // ShowMatchNotFoundSignal.
    void onShowMatchNotFound();
    // The two buttons of the match-not-found panel.
    void onRetryClicked();
    void onHomeClicked();

    void onChallengeStartedMessage(const backend::PushMessage& message);
    void onScriptMessage(const backend::PushMessage& message);

private:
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
    backend::PushListeners::List::Membership challengeStartedPush_;
    backend::PushListeners::List::Membership scriptPush_;
    engine::ListenerId homeListener_{};
    engine::ListenerId retryListener_{};
};

}  // namespace com::tarnwickgames::matchmaking
