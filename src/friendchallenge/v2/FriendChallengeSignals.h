#pragma once
// The friends module's signals, bound as singletons of its own context.

#include "friendchallenge/v2/FriendAction.h"
#include "friendchallenge/v2/FriendsList.h"
#include "ioc/Signal.h"

namespace com::tarnwickgames::friendchallenge::v2 {

// A friend action to send; starts FriendChallengeActionCommand.
struct FriendChallengeActionRequestSignal : ioc::Signal<FriendActionRequest> {};
// The outcome of every successful answer but GetData.
struct FriendChallengeActionResponseSignal : ioc::Signal<FriendActionResponse> {};
// The list of a successful GetData.
struct FriendsListDataResponseSignal : ioc::Signal<FriendsList> {};
// Another player accepted or rejected this player's friend request: the open panel refetches.
struct TryRefreshAchievementsSignal : ioc::Signal<> {};

}  // namespace com::tarnwickgames::friendchallenge::v2
