#pragma once
// Stand-in of the platform share sheet (send-text intent): records the recent shares.

#include <string>
#include <vector>

namespace device {

// One send-text request: the subject, the sheet's title and the text itself.
struct ShareIntent {
    std::string subject;
    std::string title;
    std::string text;
    bool operator==(const ShareIntent&) const = default;
};

class ShareSheet {
public:
    // Hands `intent` to the platform; headless, it is only recorded.
    void share(ShareIntent intent);

    // The most recent shares of this run (at most recentHistoryLimit), oldest first.
    const std::vector<ShareIntent>& shares() const;

private:
    std::vector<ShareIntent> shares_;
};

}  // namespace device
