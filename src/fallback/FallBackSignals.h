#pragma once
// The fallback countdown's signals: start a countdown for a step id, or cancel it.

#include <string>

#include "ioc/Signal.h"

namespace com::tarnwickgames::fallback {

struct FallBackSignal : ioc::Signal<std::string> {};
struct DisableFallBackSignal : ioc::Signal<> {};

}  // namespace com::tarnwickgames::fallback
