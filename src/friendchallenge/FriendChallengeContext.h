#pragma once
// The context of the first friends module: it binds its eleven signals, each shared with all
// contexts, and nothing else. No bootstrap creates it (the live module is friendchallenge::v2).

#include "common/BaseContext.h"

namespace com::tarnwickgames::friendchallenge {

class FriendChallengeContext : public common::BaseContext {
public:
    using BaseContext::BaseContext;

protected:
    void mapBindings() override;
};

}  // namespace com::tarnwickgames::friendchallenge
