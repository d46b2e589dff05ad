/*
 * Runs the module's four backend requests. Each command takes its collaborators from the injector
 * and passes the service's promise to await, along with handlers for the answer. Three of them
 * turn a successful answer into a signal, while the last ignores the content. Handlers that reach
 * members through `this` need the command to stay alive until the answer arrives.
 */
#include "leaderboard/LeaderBoardCommands.h"

#include "log/Log.h"

namespace com::tarnwickgames::leaderboard::v2 {

using common::v2::ServiceResponse;

void LeaderBoardListCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    leaderBoardService = in.get<ILeaderBoardService>();
    leaderboardListResponseSignal = in.get<LeaderboardListResponseSignal>();
}

void LeaderBoardListCommand::execute() {
    await(leaderBoardService->GetLeaderBoardRequestList(), [this](const ServiceResponse& response) {
        leaderboardListResponseSignal->dispatch(LeaderboardCategoryList::fromJson(response.responseData.value()));
    });
}

void GetLeaderboardCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    leaderBoardService = in.get<ILeaderBoardService>();
    getLeaderboardResponseSignal = in.get<GetLeaderboardResponseSignal>();
    player = in.get<data::IPlayer>();
}

void GetLeaderboardCommand::execute(std::string shortCode) {
    // The short code is captured by value because the answer comes after execute has returned. It
    // goes out with the rows so that a listener can tell which board they belong to. The player's
    // data is read when the answer arrives, not when the request is sent.
    await(leaderBoardService->LeaderBoard(shortCode),
          [this, shortCode](const ServiceResponse& response) {
              getLeaderboardResponseSignal->dispatch(
                  readLeaderboardAnswer(response.responseData.value(), shortCode, player->meta()), shortCode);
          },
          [shortCode](const ServiceResponse&) { logging::warn("leaderboard: the board " + shortCode + " was not read"); });
}

void LeaderBoardFriendRequestCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    leaderBoardService = in.get<ILeaderBoardService>();
    responseSignal = in.get<LeaderBoardFriendRequestResponseSignal>();
}

void LeaderBoardFriendRequestCommand::execute(std::string FriendID) {
    await(leaderBoardService->FriendRequest(FriendID),
          [this](const ServiceResponse& response) {
              // A missing field becomes an empty string, so the signal still goes out for an
              // incomplete answer.
              const backend::Document& data = response.responseData;
              responseSignal->dispatch(data.getString("Message").value_or(""), data.getString("Response").value_or(""));
          },
          {}, {.checkSessionExpiry = true, .spinner = false});
}

void LeaderBoardDataCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    leaderBoardService = in.get<ILeaderBoardService>();
}

void LeaderBoardDataCommand::execute(LeaderboardCateogeryData leaderboardCateogeryData) {
    // Both handlers are empty; only the expiry check applies to the answer.
    await(leaderBoardService->LeaderBoard(leaderboardCateogeryData.shortCode), {}, {}, {.checkSessionExpiry = true, .spinner = false});
}

}  // namespace com::tarnwickgames::leaderboard::v2
