#pragma once
// Signals of the scene loader that the root context binds for every module.

#include "ioc/Signal.h"

namespace com::tarnwickgames::async {

// Starts the sign-in scene list.
struct InitializeScenesSignal : ioc::Signal<> {};
// Load progress for the splash loader, in percent.
struct ProgressValueStatusSignal : ioc::Signal<float> {};

}  // namespace com::tarnwickgames::async
