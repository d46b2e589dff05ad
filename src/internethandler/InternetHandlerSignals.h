#pragma once
// Signals of the connectivity module, each one instance of the module's own context.

#include <string>

#include "ioc/Signal.h"

namespace com::tarnwickgames::internethandler {

// A poll's report: the device is online (true) or offline (false).
struct OnNetworkConnectedSignal : ioc::Signal<bool> {};
// Arms (true) or stops (false) the poller.
struct StartInternetCheckerSignal : ioc::Signal<bool> {};
// Shows the offline popup with a text; nothing in the client raises it.
struct ShowInternetErrorPopupSignal : ioc::Signal<std::string> {};

}  // namespace com::tarnwickgames::internethandler
