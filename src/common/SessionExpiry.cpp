/*
 * Recognises an ended session in a failure document and raises the panel signal for it. The true
 * result tells the caller that the failure has already been shown.
 */
#include "common/SessionExpiry.h"

#include "common/GameConstants.h"

namespace com::tarnwickgames::common {

bool isSessionExpired(const backend::Document& failure) {
    return failure.getString("authentication") == GameConstants::NotAuthorized;
}

bool checkSessionExpiry(const backend::Document& failure, mainmenu::v2::UICanvasTypeSignal& canvas) {
    if (!isSessionExpired(failure)) return false;
    canvas.dispatch(mainmenu::v2::CanvasType::SessionExpired, true);
    return true;
}

}  // namespace com::tarnwickgames::common
