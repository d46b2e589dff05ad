/*
 * Links the injected signals and models to GameWallView. EnableGameWall opens or closes the
 * screen, while the list, challenge and friend answers go straight from their handlers to the
 * view. No answer is stored here.
 */
#pragma once
// The game wall's mediator: every opening shows the global feed anew; the answers go to the view.

#include <memory>

#include "common/UIMediator.h"
#include "data/IPlayer.h"
#include "gameWall/GameWallView.h"
#include "mainmenu/v2/CanvasType.h"

namespace com::tarnwickgames::gameWall {

class GameWallMediator : public common::UIMediatorFor<GameWallView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onViewEnable() override;
    void onViewDisable() override;

    void EnableGameWall(const mainmenu::v2::CanvasType& type, const bool& show);
    void OnGameWallDataResponse(const std::vector<PostsData>& posts) { view().UpdateView(posts); }
    // Both arguments are strings, so a swap would compile: the command sends the "Message" text
    // first and the "Response" text second, each empty when absent.
    void onReceivedChallengeResponse(const std::string& message, const std::string& response) {
        view().ShowChallengeResponse(message, response);
    }
    void onReceivedFriendResponse(const std::string& message, const std::string& response) {
        view().ShowAddFriendResponse(message, response);
    }

private:
    // Filled by inject and passed to the view in onRegister, except player, of which only the
    // display name is passed.
    std::shared_ptr<GetGameWallSignal> getGameWallSignal;
    std::shared_ptr<GetGameWallChallengeRequestSignal> challengeRequest_;
    std::shared_ptr<GetGameWallFriendRequestSignal> friendRequest_;
    std::shared_ptr<mainmenu::v2::UICanvasTypeSignal> canvas_;
    std::shared_ptr<game::v2::IMatchInfo> matchInfo_;
    std::shared_ptr<data::IPlayer> player;
};

}  // namespace com::tarnwickgames::gameWall
