#pragma once
// Sign-in signals that the login context shares with every module.

#include "ioc/Signal.h"

namespace com::tarnwickgames::login {

// The end of a sign-in: true once the player record has arrived.
struct LoginResponseSignal : ioc::Signal<bool> {};

}  // namespace com::tarnwickgames::login
