#pragma once
// The main-menu module's context: its signals, the hint purchase and tutorial report commands, the
// hub view's and the placeholder screens' mediators, and the shared IMainmenuService.

#include "common/BaseContext.h"

namespace com::tarnwickgames::mainmenu {

class MainMenuConext : public common::BaseContext {
public:
    using BaseContext::BaseContext;

protected:
    void mapBindings() override;
};

}  // namespace com::tarnwickgames::mainmenu
