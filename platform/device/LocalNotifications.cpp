/*
 * Keeps notifications in a plain list in call order; duplicates stay, and nothing is shown.
 */
#include "device/LocalNotifications.h"

namespace device {

void LocalNotifications::schedule(LocalNotification notification) { scheduled_.push_back(std::move(notification)); }

const std::vector<LocalNotification>& LocalNotifications::scheduled() const { return scheduled_; }

void LocalNotifications::clear() { scheduled_.clear(); }

}  // namespace device
