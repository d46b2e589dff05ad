#pragma once
// The one screen-switching signal: a screen shows (true) or hides (false) itself when the type is its own.

#include "ioc/Signal.h"
#include "mainmenu/v2/CanvasType.h"

namespace com::tarnwickgames::mainmenu::v2 {

struct UICanvasTypeSignal : ioc::Signal<CanvasType, bool> {};

}  // namespace com::tarnwickgames::mainmenu::v2
