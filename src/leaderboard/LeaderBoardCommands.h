#pragma once
// The leaderboard module's commands: the board list, one board's rows, the invitation from a row,
// and the older screen's board request.

#include <memory>
#include <string>

#include "common/BackendCommand.h"
#include "data/IPlayer.h"
#include "leaderboard/ILeaderBoardService.h"
#include "leaderboard/LeaderBoardSignals.h"

namespace com::tarnwickgames::leaderboard::v2 {

// Spinner while waiting; the list read from the answer's script data goes out on
// LeaderboardListResponseSignal; "NOTAUTHORIZED" opens the session-expired panel.
class LeaderBoardListCommand : public common::BackendCommand<GetLeaderBoardListSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute() override;

private:
    std::shared_ptr<ILeaderBoardService> leaderBoardService;
    std::shared_ptr<LeaderboardListResponseSignal> leaderboardListResponseSignal;
};

// Spinner while waiting; the rows of the answer (top rows, then the player's own) go out on
// GetLeaderboardResponseSignal with the short code; a failure publishes nothing.
class GetLeaderboardCommand : public common::BackendCommand<GetLeaderboardRequestSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(std::string shortCode) override;

private:
    std::shared_ptr<ILeaderBoardService> leaderBoardService;
    std::shared_ptr<GetLeaderboardResponseSignal> getLeaderboardResponseSignal;
    std::shared_ptr<data::IPlayer> player;
};

// No spinner; the answer's "Message" and "Response" go out on LeaderBoardFriendRequestResponseSignal.
// Each invitation takes its own answer, so it never mistakes a list answer for its own.
class LeaderBoardFriendRequestCommand : public common::BackendCommand<LeaderBoardFriendRequestSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(std::string FriendID) override;

private:
    std::shared_ptr<ILeaderBoardService> leaderBoardService;
    std::shared_ptr<LeaderBoardFriendRequestResponseSignal> responseSignal;
};

// The older screen's board request: asks for the board and reads nothing back (that screen is never
// opened); it ends when the answer comes.
class LeaderBoardDataCommand : public common::BackendCommand<GetLeaderBoardDataSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(LeaderboardCateogeryData leaderboardCateogeryData) override;

private:
    std::shared_ptr<ILeaderBoardService> leaderBoardService;
};

}  // namespace com::tarnwickgames::leaderboard::v2
