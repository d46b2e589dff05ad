#pragma once
// Shows or hides a placeholder screen for its own canvas type; a back step hides it.

#include "common/UIMediator.h"
#include "mainmenu/ScreenPlaceholderView.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"

namespace com::tarnwickgames::mainmenu {

class ScreenPlaceholderMediator : public common::UIMediatorFor<ScreenPlaceholderView> {
public:
    void onRegister() override;
    void onViewEnable() override;
    void onViewDisable() override;
    // Acts only for the view's own type.
    void onShow(const v2::CanvasType& type, const bool& enable);
};

}  // namespace com::tarnwickgames::mainmenu
