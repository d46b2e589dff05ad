#pragma once
// The earlier service of friend and challenge answers: each operation sends its event and returns
// the outcome of the previous answer; every answer is published on one signal.

#include <string>

#include "common/LegacyService.h"

namespace com::tarnwickgames::friendRequest::v2 {

class IFriendRequestService {
public:
    virtual ~IFriendRequestService() = default;
    virtual common::LegacyServiceResponseSignal& ServiceResponseSignal() = 0;
    virtual bool ChallengeAccepted(const std::string& friendId) = 0;   // "AcceptChallengeRequest"
    virtual bool ChallengeRejected(const std::string& friendId) = 0;   // "RejectChallengeRequest"
    virtual bool SendAcceptRequest(const std::string& friendId) = 0;   // "AcceptFriendRequest"
    virtual bool SendRejectRequest(const std::string& friendId) = 0;   // "RejectFriendRequest"
};

}  // namespace com::tarnwickgames::friendRequest::v2
