#pragma once
// Connects the leaderboards screen to the module's signals: opens it for its screen type (fetching
// the board list every time), hands it the list, the rows and the invitation results, and turns its
// board choice into a board request.

#include <memory>
#include <string>

#include "async/AsyncSignals.h"
#include "common/UIMediator.h"
#include "data/IPlayer.h"
#include "ioc/Signal.h"
#include "leaderboard/LeaderBoardSignals.h"
#include "leaderboard/LeaderBoardView.h"
#include "leaderboard/LeaderboardsView.h"
#include "login/LoginSignals.h"
#include "mainmenu/v2/CanvasType.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"

namespace com::tarnwickgames::leaderboard::v2 {

class LeaderboardsMediator : public common::UIMediatorFor<LeaderboardsView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;
    void onViewEnable() override;
    void onViewDisable() override;

    void onShow(const mainmenu::v2::CanvasType& type, const bool& show);
    void onDataList(const LeaderboardCategoryList& list);
    void onReceivedLeaderboardData(const LeaderboardRows& rows, const std::string& shortCode);
    void onReceivedFriendRequestResponse(const std::string& message, const std::string& response);
    void getLeaderBoardData(const std::string& shortCode);

private:
    std::shared_ptr<data::IPlayer> player;
    std::shared_ptr<GetLeaderboardRequestSignal> getLeaderboardRequestSignal;
    std::shared_ptr<GetLeaderBoardListSignal> getLeaderBoardListSignal;
    std::shared_ptr<mainmenu::v2::UICanvasTypeSignal> uICanvasTypeSignal;
    std::shared_ptr<LeaderBoardFriendRequestSignal> leaderBoardFriendRequestSignal;
    std::shared_ptr<login::OnEnableLoginPanelSignal> onEnableLoginPanelSignal;
    std::shared_ptr<login::OnEnableRegisterPanelSignal> onEnableRegisterPanelSignal;
    std::shared_ptr<async::LoadSceneSignal> loadSceneSignal;
    ioc::ScopedListener shortCodeListener_;
};

// The older screen's mediator, typed to its own view. Its handlers keep nothing: that screen is
// never opened.
class LeaderBoardMediator : public ioc::MediatorFor<LeaderBoardView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void OnGetLeaderBoardData(const LeaderboardCateogeryData& entry);
    void FriendRequestResponse(const std::string& message, const std::string& response);
    void OnLogOut() {}
    void OnLeaderBoardList(const std::vector<leaderboard::LeaderBoardList>&) {}
    void OnLeaderBoardData(const std::vector<leaderboard::LeaderBoard>&, const std::string&) {}

private:
    std::shared_ptr<GetLeaderBoardDataSignal> getLeaderBoardDataSignal;
};

}  // namespace com::tarnwickgames::leaderboard::v2
