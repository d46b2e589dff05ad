#pragma once
// Runs the batting-or-bowling choice: the toss answer opens it with a 5-second countdown for the
// winner and a 10-second one for the loser (an automatic choice when it runs out), the job push
// shows the winner's job and hands the push to the match set-up, and the hand-off loads the game
// scene. From the chosen job on, the panel gives way to the job popup and the game scene: the hub
// under them is hidden so that it is never shown (nor tapped) in between. A lost connection stops
// the countdown for good.

#include <memory>
#include <optional>
#include <string>

#include "async/AsyncSignals.h"
#include "backend/Client.h"
#include "backend/PushListeners.h"
#include "common/FunctionTimer.h"
#include "data/IPlayer.h"
#include "game/v2/IMatchInfo.h"
#include "ioc/Mediator.h"
#include "login/IAuthenticationInfo.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"
#include "matchmaking/BatBowlSelectionView.h"
#include "matchmaking/IChallenge.h"
#include "matchmaking/MatchMakingRandom.h"
#include "matchmaking/MatchMakingSession.h"
#include "matchmaking/MatchMakingSignals.h"

namespace com::tarnwickgames::matchmaking {

class BatBowlSelectionMediator : public ioc::MediatorFor<BatBowlSelectionView> {
public:
    static constexpr float WinnerSeconds = 5.f;
    static constexpr float LoserSeconds = 10.f;

    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;

    // EnableBatBowlSelectionViewSignal.
    void onTossSelectionEnable(bool show);
    // TossSelectionResponseSignal: opens the choice with the winner's or the loser's countdown.
    void onTossSelectionResponse(const std::string& playerId, const std::optional<bool>& option,
                                 const std::string& message);
    // The view's click.
    void onTossSelectionClicked(const std::string& selection);
    // JobSelectionResponseSignal.
    void onJobSelectionResponse(const std::string& playerId, const std::string& job, const std::string& winnerJob);
    // Script pushes: the opponent's toss message, the job push, the opponent's disconnection.
    void onScriptMessageArrived(const backend::PushMessage& message);
    // GetHandCardsResponseSignal: hides the view and loads the game scene over the main menu.
    void onDoneMatchMaking();
    // ChallengeStartedSignal: forgets the last challenge's opponent message.
    void onChallengeStarted(const backend::PushMessage& message);
    // LogoutSeccessSignal: true leaves the push list.
    void OnLogout(bool removed);

private:
    void leave();
    void stopCountdown();
    // Hides the hub under the hand-off.
    void hideHub();
    void afterJobShown(const backend::Document& data);

    std::shared_ptr<backend::Client> client_;
    std::shared_ptr<JobSelectionSignal> jobSelection_;
    std::shared_ptr<SetMatchDataRequestSignal> setMatchData_;
    std::shared_ptr<async::LoadSceneSignal> loadScene_;
    std::shared_ptr<login::IAuthenticationInfo> authentication_;
    std::shared_ptr<data::IPlayer> player_;
    std::shared_ptr<IChallenge> challenge_;
    std::shared_ptr<game::v2::IMatchInfo> matchInfo_;
    std::shared_ptr<MatchMakingRandom> random_;
    std::shared_ptr<mainmenu::v2::UICanvasTypeSignal> canvas_;
    std::shared_ptr<MatchMakingSession> session_;
    common::FunctionTimer::Handle timer_;
    backend::PushListeners::List::Membership scriptPush_;
    engine::ListenerId clickListener_{};
    std::string playerid_;
    bool isOpponenetSelect_ = false;
};

}  // namespace com::tarnwickgames::matchmaking
