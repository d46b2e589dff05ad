/*
 * Sends a friend invitation through the game service and passes the two answer texts on as a
 * signal; inject must have run before execute, which uses both injected pointers unchecked.
 */
#include "game/v2/MatchSummaryFriendRequestCommand.h"

#include "log/Log.h"

namespace com::tarnwickgames::game::v2 {

void MatchSummaryFriendRequestCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    gamePlayService = in.get<IGamePlayService>();
    matchSummaryFriendResponseSignal = in.get<MatchSummaryFriendResponseSignal>();
}

void MatchSummaryFriendRequestCommand::execute(std::string FriendID) {
    awaitLegacy(
        gamePlayService->MatchSummaryFriendRequest(FriendID),
        [this](const common::ServiceResponse&, const backend::Document& answer) {
            // A field missing from the answer is dispatched as an empty string.
            matchSummaryFriendResponseSignal->dispatch(answer.getString("Message").value_or(""),
                                                       answer.getString("Response").value_or(""));
        },
        [](const common::ServiceResponse&, const backend::Document&) {
            // No signal is dispatched here, so its listeners hear nothing of a failed invitation.
            logging::warn("the friend invitation failed");
        },
        {.checkSessionExpiry = true, .spinner = false});
}

}  // namespace com::tarnwickgames::game::v2
