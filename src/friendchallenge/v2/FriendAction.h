#pragma once
// The one request road of the friends module: an action on another player and its outcome.

#include <string>

namespace com::tarnwickgames::friendchallenge::v2 {

enum class FriendActionType {
    None = 0,             // never raised as a request
    InviteFriend = 1,     // send a friend request to a player by name
    RemoveFriend = 2,
    RejectFriend = 3,     // reject a received friend request
    AcceptFriend = 4,     // accept a received friend request
    ChallengeFriend = 5,  // challenge a friend to a friendly match
    ChallengeAccept = 6,  // accept a received challenge
    ChallengeReject = 7,  // reject a received challenge
    GetData = 8,          // fetch the friends list and the pending friend requests
};

struct FriendActionRequest {
    FriendActionType type = FriendActionType::None;
    std::string username;  // the other player's user name or friend id; empty for GetData

    bool operator==(const FriendActionRequest&) const = default;
};

struct FriendActionResponse {
    FriendActionType type = FriendActionType::None;  // copied from the request
    std::string username;                            // copied from the request
    std::string message;                             // the answer's "Message"
    std::string response;                            // the answer's "Response"

    bool operator==(const FriendActionResponse&) const = default;
};

}  // namespace com::tarnwickgames::friendchallenge::v2
