/*
 * Drives the view's OnShow from two sources: the view being enabled or disabled, and the shared
 * canvas type signal.
 */
#include "mainmenu/ScreenPlaceholderMediator.h"

#include "common/UIPanelTracker.h"

namespace com::tarnwickgames::mainmenu {

void ScreenPlaceholderMediator::onRegister() {
    listenTo<v2::UICanvasTypeSignal>(&ScreenPlaceholderMediator::onShow);
    UIMediatorFor::onRegister();
}

void ScreenPlaceholderMediator::onViewEnable() {
    UIMediatorFor::onViewEnable();
    view().OnShow(true);
}

void ScreenPlaceholderMediator::onViewDisable() {
    UIMediatorFor::onViewDisable();
    view().OnShow(false);
}

void ScreenPlaceholderMediator::onShow(const v2::CanvasType& type, const bool& enable) {
    // One signal serves many screens, so a type other than the view's own must change nothing
    // here.
    if (type != view().type()) return;
    view().OnShow(enable);
    // Hiding leaves the tracker's selection as it was.
    if (enable) common::UIPanelTracker::SetSelected(instanceId());
}

}  // namespace com::tarnwickgames::mainmenu
