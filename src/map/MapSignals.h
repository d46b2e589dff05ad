#pragma once
// The episode map's signals.

#include <string>

#include "ioc/Signal.h"

namespace com::tarnwickgames::map {

// Asks for the episodes: starts LoadEpisodesCommand (nothing raises it yet).
struct LoadEpisodesRequestSignal : ioc::Signal<> {};
// The episodes as JSON text: starts LoadEpisodesSuccessCommand.
struct LoadEpisodesResponseSignal : ioc::Signal<std::string> {};

}  // namespace com::tarnwickgames::map
