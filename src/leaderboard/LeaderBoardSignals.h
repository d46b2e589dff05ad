#pragma once
// The leaderboard module's signals, singletons of its own context.

#include <string>
#include <vector>

#include "ioc/Signal.h"
#include "leaderboard/LeaderBoardRecords.h"
#include "leaderboard/LeaderboardRows.h"

namespace com::tarnwickgames::leaderboard::v2 {

// Asks for the board list: starts LeaderBoardListCommand.
struct GetLeaderBoardListSignal : ioc::Signal<> {};
struct LeaderboardListResponseSignal : ioc::Signal<LeaderboardCategoryList> {};
// Asks for one board by short code: starts GetLeaderboardCommand.
struct GetLeaderboardRequestSignal : ioc::Signal<std::string> {};
// The rows of one board and its short code (the screen shows only the board it has chosen).
struct GetLeaderboardResponseSignal : ioc::Signal<LeaderboardRows, std::string> {};
// Invites the player with the address: starts LeaderBoardFriendRequestCommand.
struct LeaderBoardFriendRequestSignal : ioc::Signal<std::string> {};
// The invitation's "Message" and "Response".
struct LeaderBoardFriendRequestResponseSignal : ioc::Signal<std::string, std::string> {};

// The older screen's signals; nothing dispatches them in the live flow.
struct GetLeaderBoardDataSignal : ioc::Signal<LeaderboardCateogeryData> {};
struct LeaderBoardDataSignal : ioc::Signal<std::vector<leaderboard::LeaderBoard>, std::string> {};
struct LeaderBoardListSignal : ioc::Signal<std::vector<leaderboard::LeaderBoardList>> {};
struct GetLogOutLeaderBoardSignal : ioc::Signal<> {};

}  // namespace com::tarnwickgames::leaderboard::v2
