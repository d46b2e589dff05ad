/*
 * Turns canvas requests into OnShow calls: the handler subscribed in onRegister passes the show
 * flag on for its own canvas type alone.
 */
#include "sessionExpire/SessionExpiredMediator.h"

#include "mainmenu/v2/UICanvasTypeSignal.h"

namespace com::tarnwickgames::sessionExpire::v2 {

void SessionExpiredMediator::onRegister() {
    listenTo<mainmenu::v2::UICanvasTypeSignal>(&SessionExpiredMediator::onEnableCanvas);
}

void SessionExpiredMediator::onEnableCanvas(mainmenu::v2::CanvasType type, bool show) {
    if (type == mainmenu::v2::CanvasType::SessionExpired) view().OnShow(show);
}

}  // namespace com::tarnwickgames::sessionExpire::v2
