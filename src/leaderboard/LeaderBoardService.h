#pragma once
// ILeaderBoardService over the backend client.

#include <memory>

#include "leaderboard/ILeaderBoardService.h"

namespace com::tarnwickgames::leaderboard::v2 {

class LeaderBoardService : public common::v2::BaseService<ILeaderBoardService> {
public:
    void inject(ioc::Injector& in);

    common::v2::ResponsePromise GetLeaderBoardRequestList() override;
    common::v2::ResponsePromise LeaderBoard(const std::string& shortCode) override;
    common::v2::ResponsePromise FriendRequest(const std::string& address) override;

private:
    // The board request and its fallback hold the client weakly: an answer after the client is gone
    // is dropped.
    std::weak_ptr<backend::Client> client_;
};

}  // namespace com::tarnwickgames::leaderboard::v2
