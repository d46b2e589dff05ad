/*
 * Runs sodium_init in a static initialiser, so one result, even a failure, serves all later calls.
 */
#include "device/Sodium.h"

#include <sodium.h>

#include "log/Log.h"

namespace device {

bool ensureSodium() {
    static const bool ready = [] {
        if (sodium_init() < 0) {
            logging::error("libsodium could not be initialised");
            return false;
        }
        return true;
    }();
    return ready;
}

}  // namespace device
