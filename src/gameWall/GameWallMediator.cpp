/*
 * Connects the game wall's screen to the signals around it. inject must run before onRegister,
 * which hands the fetched pointers to the view and subscribes the handlers. From then on the
 * canvas signal opens and closes the screen, and the response signals bring it data.
 */
#include "gameWall/GameWallMediator.h"

#include "common/ResourceProvide.h"
#include "common/UIPanelTracker.h"

namespace com::tarnwickgames::gameWall {

void GameWallMediator::inject(ioc::Injector& in) {
    getGameWallSignal = in.get<GetGameWallSignal>();
    challengeRequest_ = in.get<GetGameWallChallengeRequestSignal>();
    friendRequest_ = in.get<GetGameWallFriendRequestSignal>();
    canvas_ = in.get<mainmenu::v2::UICanvasTypeSignal>();
    matchInfo_ = in.get<game::v2::IMatchInfo>();
    player = in.get<data::IPlayer>();
}

void GameWallMediator::onRegister() {
    UIMediatorFor::onRegister();
    GameWallView& v = view();
    // The view gets the request signals themselves, as the mediator dispatches none of them.
    v.uICanvcasTypeSignal = canvas_;
    v.getGameWallSignal = getGameWallSignal;
    v.getGameWallChallengeRequestSignal = challengeRequest_;
    v.getGameWallFriendRequestSignal = friendRequest_;
    v.MatchData = matchInfo_;
    v.ShowPlayerName(player->meta().displayName);
    listenTo<mainmenu::v2::UICanvasTypeSignal>(&GameWallMediator::EnableGameWall);
    listenTo<GetGameWallListResponseSignal>(&GameWallMediator::OnGameWallDataResponse);
    listenTo<GetGameWallChallengeResponseSignal>(&GameWallMediator::onReceivedChallengeResponse);
    listenTo<GetGameWallFriendResponseSignal>(&GameWallMediator::onReceivedFriendResponse);
}

void GameWallMediator::onViewEnable() {
    UIMediatorFor::onViewEnable();
    view().OnShow(true);
}

void GameWallMediator::onViewDisable() {
    UIMediatorFor::onViewDisable();
    view().OnShow(false);
}

void GameWallMediator::EnableGameWall(const mainmenu::v2::CanvasType& type, const bool& show) {
    // The signal serves other canvas types too, so their messages are dropped here.
    if (type != mainmenu::v2::CanvasType::GameWall) return;
    if (!show) {
        view().OnShow(false);
        // The post rows take their icons from this sheet, so it is removed only after the screen
        // has been told to hide.
        common::ResourceProvide::RemoveSpriteSheet("UI_Mainmenu");
        return;
    }
    view().OnShow(true);
    common::UIPanelTracker::SetSelected(instanceId());
    view().OnglobalListsClicked();
}

}  // namespace com::tarnwickgames::gameWall
