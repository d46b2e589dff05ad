#pragma once
// The statistics module's signals, singletons of its own context.

#include <string>

#include "ioc/Signal.h"
#include "profile/ProfileRecords.h"

namespace com::tarnwickgames::profile::v2 {

// Asks for the statistics of the player named by the text: starts ProfileDataCommand.
struct GetProfileSignal : ioc::Signal<std::string> {};
// A statistics record read from an answer.
struct ProfileResponseDataSignal : ioc::Signal<Profile> {};

}  // namespace com::tarnwickgames::profile::v2
