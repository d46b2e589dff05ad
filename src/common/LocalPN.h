#pragma once
// Schedules local notifications through the device; nothing in the client schedules one yet.

#include <string>

namespace com::tarnwickgames::common {

class LocalPN {
public:
    LocalPN() = delete;

    // Schedules one notification `time` seconds from now (whole seconds; a negative or invalid
    // delay is reported and treated as 0). The platform always receives the request code -1.
    static void sheduleNotification(double time, const std::string& title, const std::string& subTitle,
                                    const std::string& tickerText, const std::string& smallIco,
                                    const std::string& largeIco, const std::string& extraData, int requestCode);
};

}  // namespace com::tarnwickgames::common
