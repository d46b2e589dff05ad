#pragma once
// Shows or hides the full-screen loader or the small spinner.

#include "ioc/Signal.h"

namespace com::tarnwickgames::spalsh {

enum class SplashType { SplashLoader = 0, Spinner = 1 };

struct EnableSplashSignal : ioc::Signal<SplashType, bool> {};

}  // namespace com::tarnwickgames::spalsh
