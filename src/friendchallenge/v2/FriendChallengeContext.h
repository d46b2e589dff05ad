#pragma once
// The friends module's context: the friend signals and their command, the friends panel's and the
// notification banner's mediators, and IFriendChallengeService, all its own.

#include "common/BaseContext.h"

namespace com::tarnwickgames::friendchallenge::v2 {

class FriendChallengeContext : public common::BaseContext {
public:
    using BaseContext::BaseContext;

protected:
    void mapBindings() override;
};

}  // namespace com::tarnwickgames::friendchallenge::v2
