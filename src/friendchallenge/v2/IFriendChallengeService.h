#pragma once
// Sends one friend action and resolves the caller's own promise with its outcome.

#include "common/v2/BaseService.h"
#include "friendchallenge/v2/FriendAction.h"

namespace com::tarnwickgames::friendchallenge::v2 {

class IFriendChallengeService {
public:
    virtual ~IFriendChallengeService() = default;
    // Resolves `promise` exactly once: (script data, Success), (error data, Fail), or (no document,
    // Fail) at once when the request cannot be built or sent.
    virtual void SendRequest(const FriendActionRequest& request, common::v2::ResponsePromise promise) = 0;
};

}  // namespace com::tarnwickgames::friendchallenge::v2
