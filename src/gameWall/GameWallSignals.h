#pragma once
// The game wall's signals, bound as singletons of its own context.

#include <string>
#include <vector>

#include "gameWall/GameWallData.h"
#include "ioc/Signal.h"

namespace com::tarnwickgames::gameWall {

// List type ("global" or "friends") and the number of posts wanted from the start of the feed.
struct GetGameWallSignal : ioc::Signal<std::string, int> {};
struct GetGameWallListResponseSignal : ioc::Signal<std::vector<PostsData>> {};
// The author to challenge; the answer's message and response.
struct GetGameWallChallengeRequestSignal : ioc::Signal<std::string> {};
struct GetGameWallChallengeResponseSignal : ioc::Signal<std::string, std::string> {};
// The author to send a friend request; the answer's message and response.
struct GetGameWallFriendRequestSignal : ioc::Signal<std::string> {};
struct GetGameWallFriendResponseSignal : ioc::Signal<std::string, std::string> {};

}  // namespace com::tarnwickgames::gameWall
