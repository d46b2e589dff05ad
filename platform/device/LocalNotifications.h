#pragma once
// Stand-in of local notification scheduling: records what would be scheduled.

#include <string>
#include <vector>

namespace device {

// One local notification, shown `delaySeconds` after it was scheduled.
struct LocalNotification {
    long long delaySeconds = 0;
    std::string title;
    std::string subTitle;
    std::string tickerText;
    std::string smallIcon;
    std::string largeIcon;
    std::string extraData;
    int requestCode = -1;
    bool operator==(const LocalNotification&) const = default;
};

class LocalNotifications {
public:
    void schedule(LocalNotification notification);

    // Every notification scheduled in this run and not cleared, oldest first.
    const std::vector<LocalNotification>& scheduled() const;
    // Forgets every scheduled notification.
    void clear();

private:
    std::vector<LocalNotification> scheduled_;
};

}  // namespace device
