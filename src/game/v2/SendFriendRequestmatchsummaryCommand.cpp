/*
 * Requests the friends list and dispatches it only when the answer holds at least one friend and
 * parses in full. Both services come from inject, so that has to run before execute; every other
 * outcome ends in a return or a log line.
 */
#include "game/v2/SendFriendRequestmatchsummaryCommand.h"

#include "game/v2/FriendsList.h"
#include "log/Log.h"

namespace com::tarnwickgames::game::v2 {

void SendFriendRequestmatchsummaryCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    gamePlayService = in.get<IGamePlayService>();
    friendsListDataResponseSignal = in.get<FriendsListDataResponseSignal>();
}

void SendFriendRequestmatchsummaryCommand::execute() {
    awaitLegacy(
        gamePlayService->GetListOfFriends(),
        [this](const common::ServiceResponse&, const backend::Document& answer) {
            const auto list = answer.getDocumentList("friendsList");
            // Checked before parsing, so a player without friends ends quietly here and only a
            // non-empty list that fails to parse is logged as an error.
            if (!list || list->empty()) return;
            std::string why;
            const auto friends = FriendsList::fromJson(answer.view(), &why);
            if (!friends) {
                logging::error("the friends list answer is malformed: " + why);
                return;
            }
            friendsListDataResponseSignal->dispatch(friends->friendsListData);
        },
        [](const common::ServiceResponse&, const backend::Document&) {
            logging::warn("the friends list could not be fetched; the add-friend button keeps its state");
        },
        {.checkSessionExpiry = false, .spinner = false});
}

}  // namespace com::tarnwickgames::game::v2
