#pragma once
// Connects the hub view with the rest of the client: fills the header, turns menu choices into screen
// switches and match starts (with the hint offer before a normal match), applies the hint purchase,
// repeats the last kind of start on replay, keeps the online-friends badge, opens the screen of a
// stored notice and sends the player back to sign-in after 60 s or more in the background.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "async/AsyncSignals.h"
#include "backend/Client.h"
#include "backend/ListenerList.h"
#include "backend/PushListeners.h"
#include "common/UIMediator.h"
#include "data/IPlayer.h"
#include "game/v2/IMatchInfo.h"
#include "login/LoginSignals.h"
#include "main/MainSignals.h"
#include "mainmenu/MainMenuSignals.h"
#include "mainmenu/MainMenuView.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"
#include "matchmaking/MatchMakingRequestObject.h"
#include "spalsh/EnableSplashSignal.h"

namespace com::tarnwickgames::mainmenu {

class MainMenuMediator : public common::UIMediatorFor<MainMenuView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;
    void onViewEnable() override;
    void onViewDisable() override;

    // Handlers (public for the signals that call them).
    void onMenuOptionSelected(const v2::CanvasType& option, const bool& valid);
    void OnPlayerInfoRequest();
    void onUpdatependingTutorial(const std::string& name);
    void onShow(const v2::CanvasType& type, const bool& enable);
    void onDataResponse(const HintConirmationData& data);
    void onReplayClick();
    void OnMissionChallengeClicked();
    void OnRateMeEnable();
    void disabledExitPopup();
    void updatePendingTutorialModule(const bool& done);
    void onScriptMessage(const backend::PushMessage& message);
    void onApplicationPause(const bool& paused);
    // Requests a friendly challenge (nothing in the menu calls it).
    void onFriendlyChllengeClicked();

    int friendsOnlineCount() const { return FriendsOnlineCount; }
    int hintcost() const { return hintcost_; }
    int hintcount() const { return hintcount_; }

    // The screen a stored notice type opens, if it names one ("FriendlyChallenge" is the friends panel).
    static std::optional<v2::CanvasType> noticeScreen(const std::string& type);
    // Absences of this length or longer send the player back to sign-in.
    static constexpr double ReloginSeconds = 60.0;

private:
    void practiceRequest();
    void playRule();
    void normalMatch();
    void openStoredNotice();
    void countOnlineFriends();

    std::shared_ptr<matchmaking::OnShowMatchMakingSignal> onShowMatchMakingSignal;
    std::shared_ptr<data::IPlayer> player;
    std::shared_ptr<async::LoadSceneSignal> loadSceneSignal;
    std::shared_ptr<v2::UICanvasTypeSignal> uICanvcasTypeSignal;
    std::shared_ptr<async::ProgressValueStatusSignal> progressValueStatusSignal;
    std::shared_ptr<spalsh::EnableSplashSignal> enableSplashSignal;
    std::shared_ptr<login::OnEnableLoginPanelSignal> onEnableLoginPanelSignal;
    std::shared_ptr<login::OnEnableRegisterPanelSignal> onEnableRegisterPanelSignal;
    std::shared_ptr<OnUpdatePendingTutorialSignal> OnupdatePendingTutorialSignal;
    std::shared_ptr<HintConfirmationRequestSignal> hintConfirmationRequestSignal;
    std::shared_ptr<game::v2::IMatchInfo> matchInfo;
    std::shared_ptr<backend::Client> client;

    int hintcost_ = 0;
    int hintcount_ = 0;
    std::optional<std::chrono::system_clock::time_point> lastMinizeTime;  // none: no pause recorded
    double minimizedSeconds = 0.0;
    int FriendsOnlineCount = 0;

    std::vector<ioc::ScopedListener> viewListeners_;
    backend::PushListeners::List::Membership scriptMessages_;
};

}  // namespace com::tarnwickgames::mainmenu
