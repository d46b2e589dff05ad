#pragma once
// The leaderboard requests and the invitation from a leaderboard row.

#include <string>

#include "common/v2/BaseService.h"

namespace com::tarnwickgames::leaderboard::v2 {

class ILeaderBoardService : public common::v2::IBaseService {
public:
    // The board list ({"gamecode", "versionNumber"} as script data); Success carries the script data.
    virtual common::v2::ResponsePromise GetLeaderBoardRequestList() = 0;
    // One board around the player with the top 50 ("first", "data"); a player without an entry
    // ("NO_ENTRY") gets the top 50 as "data" instead. Success carries the whole answer document,
    // Fail the error data (none when unsent). Not published on serviceResponseSignal().
    virtual common::v2::ResponsePromise LeaderBoard(const std::string& shortCode) = 0;
    // "InviteFriend" with "friendName" = `address` and "gameCode"; Success carries the script data.
    virtual common::v2::ResponsePromise FriendRequest(const std::string& address) = 0;
};

}  // namespace com::tarnwickgames::leaderboard::v2
