#pragma once
// The matchmaking panel over the main menu: the looking-for-opponent popup, the match-not-found
// panel with its home and retry buttons, and a network-status popup with its countdown. Retry sends
// the last request again; home closes the panels. The mediator hands the view what it needs
// (views are not injected) before the view is first enabled.

#include <memory>
#include <string>

#include "common/FunctionTimer.h"
#include "common/UIView.h"
#include "engine/Button.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "game/v2/IMatchInfo.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"
#include "matchmaking/IChallenge.h"
#include "matchmaking/MatchMakingRequestObject.h"
#include "matchmaking/MatchMakingSession.h"
#include "matchmaking/OlderPreMatchSignals.h"

namespace com::tarnwickgames::matchmaking {

class MatchMakingView : public common::UIView {
public:
    // Length of the network-status countdown, and the pause before it starts or the popup hides.
    static constexpr float NetworkCountdownSeconds = 10.f;
    static constexpr float NetworkPauseSeconds = 1.f;
    static constexpr const char* MatchCancelledText = "Match has been cancelled !!!";

    engine::Ref<engine::GameObject> m_networkStatusPopup;
    // Hidden when the network-status popup is closed.
    engine::Ref<engine::GameObject> m_matchmakingPopup;
    engine::Ref<engine::GameObject> lookingForOpponentPopUp;
    engine::Ref<engine::GameObject> MatchnotfoundPanel;
    engine::Ref<engine::Button> onHomeBtn;
    engine::Ref<engine::Button> onReplyBtn;
    engine::Ref<engine::Button> m_matchCancelledPoupCloseButton;
    engine::Ref<engine::Text> m_networkStatusText;
    engine::Ref<engine::Text> m_timerText;
    // Kept from the older screen; nothing reads it.
    float time = 10.f;
    // The network-status countdown.
    common::FunctionTimer::Handle timer;

    // Set by the mediator when it registers.
    std::shared_ptr<IChallenge> challenge;
    std::shared_ptr<game::v2::IMatchInfo> matchInfo;
    std::shared_ptr<OnShowMatchMakingSignal> onShowMatchMaking;
    std::shared_ptr<FallBackReadyToDispatchSignal> fallBackReadyToDispatch;
    std::shared_ptr<mainmenu::v2::UICanvasTypeSignal> uiCanvasTypeSignal;
    std::shared_ptr<MatchMakingSession> session;

    // Hides the looking popup and shows the match-not-found panel.
    void ShowMatchNotFoundPopup();
    // Whether the looking popup is up (the panel shown and the popup active).
    bool isLookingForOpponent() const;
    // Hides the panel, the looking popup and the match-not-found panel.
    void HideAll();
    // Shows the panel with the looking popup up and the match-not-found panel hidden.
    void ShowLooking();

    // Retry: hides the match-not-found panel and sends the last request again (a plain request
    // when none was sent).
    void OnReplyClicked();
    // Home: closes the panels, ends the wait and reopens the tournaments screen after a
    // tournament request. Sends nothing to the backend.
    void onHomeClicked();
    // Shows the network-status popup with `description`. Disconnected: after a second, a 10-second
    // countdown that ends in "Match has been cancelled !!!" and the close button. Connected: hides
    // the close button, stops the countdown and hides the popup after a second.
    void connectionStatus(bool disconnected, const std::string& description);
    // The close button: ends the challenge ("finishMatch" fall-back), closes the network-status
    // popup and the matchmaking popup, marks the player as no longer playing and detaches itself.
    void onpopupCloseClick();

    void remapReferences(const engine::ReferenceMap& map) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    static void setText(engine::Text* text, const std::string& value);
    engine::Routine startNetworkCountdown();
    engine::Routine hideNetworkPopup();
    void stopNetworkRoutine();

    engine::ListenerId homeListener_{};
    engine::ListenerId retryListener_{};
    engine::ListenerId closeListener_{};
    engine::RoutineId networkRoutine_{};
};

}  // namespace com::tarnwickgames::matchmaking
