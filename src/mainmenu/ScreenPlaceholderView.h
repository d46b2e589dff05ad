#pragma once
// A screen of the main-menu scene whose own module is not composed yet: a titled panel that
// shows and hides for its canvas type, so every menu button reaches a screen. A module that brings
// the real screen replaces it (buildMainMenuScene leaves out the types built elsewhere).

#include "common/UIView.h"
#include "mainmenu/v2/CanvasType.h"

namespace com::tarnwickgames::mainmenu {

class ScreenPlaceholderView : public common::UIView {
public:
    ScreenPlaceholderView() = default;
    explicit ScreenPlaceholderView(v2::CanvasType type) : type_(type) {}

    // The canvas type this screen answers.
    v2::CanvasType type() const { return type_; }

private:
    v2::CanvasType type_ = v2::CanvasType::MainMenu;
};

}  // namespace com::tarnwickgames::mainmenu
