#pragma once
// Sends one friend action through the service with its own promise, then publishes the friends
// list (GetData) or the action's outcome; a failed answer publishes nothing (an expired session
// opens the session-expired panel).

#include <memory>

#include "common/BackendCommand.h"
#include "data/IPlayer.h"
#include "friendchallenge/v2/FriendChallengeSignals.h"
#include "friendchallenge/v2/IFriendChallengeService.h"

namespace com::tarnwickgames::friendchallenge::v2 {

class FriendChallengeActionCommand : public common::BackendCommand<FriendChallengeActionRequestSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(FriendActionRequest request) override;

private:
    void onAnswer(const FriendActionRequest& request, const backend::Document& answer);

    std::shared_ptr<IFriendChallengeService> service;
    std::shared_ptr<FriendChallengeActionResponseSignal> friendChallengeActionResponseSignal;
    std::shared_ptr<FriendsListDataResponseSignal> friendsListDataResponseSignal;
    std::shared_ptr<data::IPlayer> player;
};

}  // namespace com::tarnwickgames::friendchallenge::v2
