#pragma once
// Whether the device has a network connection, as the engine's application reports it.

#include "engine/Application.h"
#include "engine/Runtime.h"

namespace com::tarnwickgames::matchmaking {

// False while the device reports no network connection (also without a running engine).
inline bool isDeviceOnline() {
    auto* runtime = engine::Runtime::currentOrNull();
    return runtime == nullptr ||
           runtime->application().internetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace com::tarnwickgames::matchmaking
