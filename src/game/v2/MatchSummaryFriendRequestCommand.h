#pragma once
// Invites the opponent to be a friend ("InviteFriend") and hands the backend's message and response
// to the scorecard; an expired session opens the session-expired panel instead.

#include <memory>
#include <string>

#include "common/BackendCommand.h"
#include "game/IGamePlayService.h"
#include "game/v2/MatchEndSignals.h"

namespace com::tarnwickgames::game::v2 {

class MatchSummaryFriendRequestCommand : public common::BackendCommand<MatchSummaryFriendRequestSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(std::string FriendID) override;

private:
    std::shared_ptr<IGamePlayService> gamePlayService;
    std::shared_ptr<MatchSummaryFriendResponseSignal> matchSummaryFriendResponseSignal;
};

}  // namespace com::tarnwickgames::game::v2
