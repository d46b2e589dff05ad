#pragma once
// The special events module's signals, singletons of its own context.

#include <vector>

#include "ioc/Signal.h"
#include "specialEvents/SpecialEventsRecords.h"

namespace com::tarnwickgames::specialEvents {

// Fetches the list: starts SpecialEventsCommand.
struct GetSpecialEventsSignal : ioc::Signal<> {};
// The events of the last answer.
struct SpecialEventsDataSignal : ioc::Signal<std::vector<SpecialEvent>> {};

}  // namespace com::tarnwickgames::specialEvents
