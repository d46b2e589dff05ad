#pragma once
// Declared by the banner module; nothing binds or raises it.

#include "ioc/Signal.h"

namespace com::tarnwickgames::notification {

struct CompletedNotificationSignal : ioc::Signal<> {};

}  // namespace com::tarnwickgames::notification
