#pragma once
// Fetches the friends list after the result was shown ("GetFriendsData"), so the scorecard can offer
// the add-friend button only for an opponent who is not a friend yet. A failure, or an answer without
// friends, raises nothing.

#include <memory>

#include "common/BackendCommand.h"
#include "game/IGamePlayService.h"
#include "game/v2/MatchEndSignals.h"

namespace com::tarnwickgames::game::v2 {

class SendFriendRequestmatchsummaryCommand : public common::BackendCommand<SendFriendRequestmatchsummaryBtnEnableButtonSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute() override;

private:
    std::shared_ptr<IGamePlayService> gamePlayService;
    std::shared_ptr<FriendsListDataResponseSignal> friendsListDataResponseSignal;
};

}  // namespace com::tarnwickgames::game::v2
