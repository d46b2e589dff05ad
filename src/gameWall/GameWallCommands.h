#pragma once
// The game wall's three commands. The post list shows the spinner; the challenge and the friend
// request do not. None checks for an expired session; a failed answer publishes nothing.

#include <memory>
#include <string>

#include "common/BackendCommand.h"
#include "gameWall/GameWallSignals.h"
#include "gameWall/IGameWallService.h"

namespace com::tarnwickgames::gameWall {

class GameWallCommand : public common::BackendCommand<GetGameWallSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(std::string request, int m_requiredCount) override;

private:
    std::shared_ptr<IGameWallService> gameWallService;
    std::shared_ptr<GetGameWallListResponseSignal> getGameWallListResponseSignal;
};

// The author-action family: Operation is the service's, Response the result signal.
template <class S, common::v2::ResponsePromise (IGameWallService::*Operation)(const std::string&), class Response>
class GameWallAuthorCommand : public common::BackendCommand<S> {
public:
    void inject(ioc::Injector& in) override {
        common::BackendCommand<S>::inject(in);
        gameWallService = in.get<IGameWallService>();
        responseSignal = in.get<Response>();
    }
    void execute(std::string userName) override {
        this->await(
            ((*gameWallService).*Operation)(userName),
            [this](const common::v2::ServiceResponse& r) {
                responseSignal->dispatch(r.responseData.getString("Message").value_or(""),
                                         r.responseData.getString("Response").value_or(""));
            },
            {}, {.checkSessionExpiry = false, .spinner = false});
    }

private:
    std::shared_ptr<IGameWallService> gameWallService;
    std::shared_ptr<Response> responseSignal;
};

using GameWallChallengeFriendCommand =
    GameWallAuthorCommand<GetGameWallChallengeRequestSignal, &IGameWallService::GetGameWallChallengeData,
                          GetGameWallChallengeResponseSignal>;
using GameWallFriendRequestCommand =
    GameWallAuthorCommand<GetGameWallFriendRequestSignal, &IGameWallService::GetGamewallFriendData,
                          GetGameWallFriendResponseSignal>;

}  // namespace com::tarnwickgames::gameWall
