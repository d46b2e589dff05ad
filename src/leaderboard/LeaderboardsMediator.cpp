/*
 * Ties the two leaderboard views to the signals around them. Opening the screen requests the board
 * list; the list fills the view, which picks a board and sends its short code back through
 * getShortCodeSignal; that becomes a board request, whose answer returns to the view as rows. The
 * mediators keep no board data themselves, so the view decides whether an answer is still wanted.
 * inject must run before onRegister, which uses the injected objects.
 */
#include "leaderboard/LeaderboardsMediator.h"

#include "common/UIPanelTracker.h"

namespace com::tarnwickgames::leaderboard::v2 {

using mainmenu::v2::CanvasType;

void LeaderboardsMediator::inject(ioc::Injector& in) {
    player = in.get<data::IPlayer>();
    getLeaderboardRequestSignal = in.get<GetLeaderboardRequestSignal>();
    getLeaderBoardListSignal = in.get<GetLeaderBoardListSignal>();
    uICanvasTypeSignal = in.get<mainmenu::v2::UICanvasTypeSignal>();
    leaderBoardFriendRequestSignal = in.get<LeaderBoardFriendRequestSignal>();
    // The sign-in module's and the scene loader's signals; without them the guest prompt's buttons do nothing.
    onEnableLoginPanelSignal = in.tryGet<login::OnEnableLoginPanelSignal>();
    onEnableRegisterPanelSignal = in.tryGet<login::OnEnableRegisterPanelSignal>();
    loadSceneSignal = in.tryGet<async::LoadSceneSignal>();
}

void LeaderboardsMediator::onRegister() {
    UIMediatorFor::onRegister();
    LeaderboardsView& v = view();
    // Copied once at registration, so the view's guest check works with the player type of that
    // moment.
    v.m_playerType = player->meta().playerType;
    v.leaderBoardFriendRequestSignal = leaderBoardFriendRequestSignal;
    v.onEnableLoginPanelSignal = onEnableLoginPanelSignal;
    v.onEnableRegisterPanelSignal = onEnableRegisterPanelSignal;
    v.loadSceneSignal = loadSceneSignal;
    // Must be connected before a list arrives, because the view dispatches a short code while it
    // is being filled with that list.
    shortCodeListener_ = v.getShortCodeSignal.scoped([this](const std::string& code) { getLeaderBoardData(code); });
    listenTo<mainmenu::v2::UICanvasTypeSignal>(&LeaderboardsMediator::onShow);
    listenTo<LeaderboardListResponseSignal>(&LeaderboardsMediator::onDataList);
    listenTo<GetLeaderboardResponseSignal>(&LeaderboardsMediator::onReceivedLeaderboardData);
    listenTo<LeaderBoardFriendRequestResponseSignal>(&LeaderboardsMediator::onReceivedFriendRequestResponse);
}

void LeaderboardsMediator::onRemove() {
    // Assigning an empty listener ends the subscription, whose callback captures this mediator.
    shortCodeListener_ = {};
    UIMediatorFor::onRemove();
}

// Enabling the view shows it but requests nothing; the board list is fetched only through onShow.
void LeaderboardsMediator::onViewEnable() {
    UIMediatorFor::onViewEnable();
    view().OnShow(true);
}

void LeaderboardsMediator::onViewDisable() {
    UIMediatorFor::onViewDisable();
    view().OnShow(false);
}

void LeaderboardsMediator::onShow(const CanvasType& type, const bool& show) {
    // The signal carries every screen type, including the MainMenu one this mediator dispatches
    // itself, so others are ignored.
    if (type != CanvasType::Leaderboard) return;
    view().OnShow(show);
    if (!show) return;
    common::UIPanelTracker::SetSelected(instanceId());
    // Sent last, so the view has been shown and reset before a list can reach it.
    getLeaderBoardListSignal->dispatch();
}

// The player's data is read anew for each list, so a changed level, icon or e-mail takes effect
// the next time the screen opens.
void LeaderboardsMediator::onDataList(const LeaderboardCategoryList& list) { view().Initialize(list.leaderboards, player->meta()); }

void LeaderboardsMediator::onReceivedLeaderboardData(const LeaderboardRows& rows, const std::string& shortCode) {
    view().Initialize(rows, shortCode);
    // Dispatched for every answer, even one the view drops because another board has been chosen
    // since.
    uICanvasTypeSignal->dispatch(CanvasType::MainMenu, true);
}

void LeaderboardsMediator::onReceivedFriendRequestResponse(const std::string& message, const std::string& response) {
    view().ShowFriendRequestResponse(message, response);
}

void LeaderboardsMediator::getLeaderBoardData(const std::string& shortCode) { getLeaderboardRequestSignal->dispatch(shortCode); }

void LeaderBoardMediator::inject(ioc::Injector& in) { getLeaderBoardDataSignal = in.get<GetLeaderBoardDataSignal>(); }

void LeaderBoardMediator::onRegister() {
    view().Initialize();
    listenTo<GetLogOutLeaderBoardSignal>(&LeaderBoardMediator::OnLogOut);
    listenTo<LeaderBoardListSignal>(&LeaderBoardMediator::OnLeaderBoardList);
    listenTo<LeaderBoardDataSignal>(&LeaderBoardMediator::OnLeaderBoardData);
    listenTo<LeaderBoardFriendRequestResponseSignal>(&LeaderBoardMediator::FriendRequestResponse);
}

// Passes the whole entry on, where the newer mediator's request carries only the short code.
void LeaderBoardMediator::OnGetLeaderBoardData(const LeaderboardCateogeryData& entry) {
    getLeaderBoardDataSignal->dispatch(entry);
}

void LeaderBoardMediator::FriendRequestResponse(const std::string& message, const std::string&) {
    (void)message;  // the older screen shows no invitation result
}

}  // namespace com::tarnwickgames::leaderboard::v2
