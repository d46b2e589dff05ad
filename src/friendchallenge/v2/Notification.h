#pragma once
// The notices of the notification banner.

#include <string>

namespace com::tarnwickgames::friendchallenge::v2 {

enum class NotificationType {
    Achievement = 0,          // achievement-earned message
    ChallengeInvite = 1,      // "ChallengeFriend": answerable
    FriendRequestInvite = 2,  // "FriendRequest": answerable
    ChallengeReject = 3,      // "ChallengeRejected"
    FriendReject = 4,         // "RejectFriendRequest"
    ChallengeAccepted = 5,    // "ChallengeAccepted"
    RequestAccepted = 6,      // "AcceptFriendRequest"
    Common = 7,               // "commonNotification"
};

enum class ButtonType { ACCEPT = 0, REJECT = 1 };

// One queued notice.
struct requestNotification {
    std::string friendId;  // the requester's user name, the challenger's friend id, or empty
    std::string message;
    NotificationType type = NotificationType::Common;

    bool operator==(const requestNotification&) const = default;
};

}  // namespace com::tarnwickgames::friendchallenge::v2
