/*
 * Turns a delay in seconds into a whole number within range and hands the notification to the
 * bound device. Without a device it logs an error and schedules nothing.
 */
#include "common/LocalPN.h"

#include <cmath>
#include <memory>

#include "common/RootServices.h"
#include "device/Device.h"
#include "log/Log.h"

namespace com::tarnwickgames::common {

void LocalPN::sheduleNotification(double time, const std::string& title, const std::string& subTitle,
                                  const std::string& tickerText, const std::string& smallIco,
                                  const std::string& largeIco, const std::string& extraData, int requestCode) {
    (void)requestCode;  // the platform call always takes -1
    std::shared_ptr<device::Device> device = rootDevice();
    if (!device) {
        logging::error("cannot schedule a notification: no device is bound");
        return;
    }
    long long delay = 0;
    // Tested before the cast, because converting NaN, infinity or an out-of-range double to an
    // integer is undefined. Positive infinity is caught here too, so it gives a delay of 0 and not
    // the clamped maximum.
    if (!std::isfinite(time) || time < 0.0) {
        logging::warn("local notification with an invalid delay; scheduled at once");
    } else if (time >= 9.2e18) {
        logging::warn("local notification delay too large; clamped");
        delay = 9'200'000'000'000'000'000LL;
    } else {
        // The fraction is dropped: 90.7 gives 90 and 0.5 gives 0.
        delay = static_cast<long long>(time);
    }
    device->notifications.schedule({.delaySeconds = delay,
                                    .title = title,
                                    .subTitle = subTitle,
                                    .tickerText = tickerText,
                                    .smallIcon = smallIco,
                                    .largeIcon = largeIco,
                                    .extraData = extraData,
                                    .requestCode = -1});
}

}  // namespace com::tarnwickgames::common
