#pragma once
// Signals of the match end's add-friend offer, bound as singletons of the match context.

#include <string>
#include <vector>

#include "game/v2/FriendsListData.h"
#include "ioc/Signal.h"

namespace com::tarnwickgames::game::v2 {

// The result has been shown: fetch the friends list to decide on the add-friend button.
struct SendFriendRequestmatchsummaryBtnEnableButtonSignal : ioc::Signal<> {};
// The friends of the signed-in player (a non-empty list from the backend).
struct FriendsListDataResponseSignal : ioc::Signal<std::vector<FriendsListData>> {};
// Invite the opponent (its e-mail id) to be a friend.
struct MatchSummaryFriendRequestSignal : ioc::Signal<std::string> {};
// The backend's answer to an invitation: message and response ("success" or another word).
struct MatchSummaryFriendResponseSignal : ioc::Signal<std::string, std::string> {};

}  // namespace com::tarnwickgames::game::v2
