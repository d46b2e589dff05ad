#pragma once
// A short coloured message toast.

#include <string>

#include "ioc/Signal.h"

namespace com::tarnwickgames::notification {

struct SendFailureMessageSignal : ioc::Signal<std::string> {};

}  // namespace com::tarnwickgames::notification
