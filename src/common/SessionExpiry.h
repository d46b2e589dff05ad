#pragma once
// A failed answer whose failure document says "authentication" = "NOTAUTHORIZED" means the
// session has ended: the session-expired panel opens.

#include "backend/Document.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"

namespace com::tarnwickgames::common {

bool isSessionExpired(const backend::Document& failure);

// Opens the session-expired panel when `failure` says so; true when it did.
bool checkSessionExpiry(const backend::Document& failure, mainmenu::v2::UICanvasTypeSignal& canvas);

}  // namespace com::tarnwickgames::common
