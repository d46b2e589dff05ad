#pragma once
// The earlier friend-request module's context: its seven signals and the service shared with all
// contexts, its four commands, and the banner's view and mediator. No scene of the client holds it.

#include "common/BaseContext.h"
#include "ioc/SceneContextView.h"

namespace com::tarnwickgames::friendRequest::v2 {

class FriendRequestContext : public common::BaseContext {
public:
    using BaseContext::BaseContext;

protected:
    void mapBindings() override;
};

class FriendRequestBootstrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

}  // namespace com::tarnwickgames::friendRequest::v2
