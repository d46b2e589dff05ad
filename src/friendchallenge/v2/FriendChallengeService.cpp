/*
 * Turns a friend action into one backend event and hands the answer to the caller's promise.
 * SendRequest builds the event through eventFor, which looks up the event's name and its name
 * attribute in eventName. An action without an event is answered with Fail at once.
 */
#include "friendchallenge/v2/FriendChallengeService.h"

#include "common/GameConstants.h"
#include "log/Log.h"

namespace com::tarnwickgames::friendchallenge::v2 {

namespace {

struct EventName {
    const char* key;
    const char* nameAttribute;  // nullptr: none
};

// The attribute key depends on the action: the same username goes out as friendName, playerName or
// friendId. A type without a case ends in nullopt, and so in a Fail answer.
std::optional<EventName> eventName(FriendActionType type) {
    switch (type) {
        case FriendActionType::InviteFriend: return EventName{"InviteFriend", "friendName"};
        case FriendActionType::RemoveFriend: return EventName{"RemoveFriend", "friendName"};
        case FriendActionType::RejectFriend: return EventName{"RejectFriendRequest", "playerName"};
        case FriendActionType::AcceptFriend: return EventName{"AcceptFriendRequest", "friendName"};
        case FriendActionType::ChallengeFriend: return EventName{"ChallengeFriend", "friendName"};
        case FriendActionType::ChallengeAccept: return EventName{"AcceptChallengeRequest", "friendId"};
        case FriendActionType::ChallengeReject: return EventName{"RejectChallengeRequest", "friendId"};
        case FriendActionType::GetData: return EventName{"GetFriendsData", nullptr};
        case FriendActionType::None: break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<backend::Request> FriendChallengeService::eventFor(const FriendActionRequest& request) {
    const auto name = eventName(request.type);
    if (!name) return std::nullopt;
    auto event = backend::Request::event(name->key);
    // AcceptFriend for "ann" gives AcceptFriendRequest with friendName "ann", then gameCode;
    // GetData has no name attribute, so its username is dropped.
    if (name->nameAttribute != nullptr) event.with(name->nameAttribute, request.username);
    event.with("gameCode", common::GameConstants::GameCode);
    return event;
}

void FriendChallengeService::SendRequest(const FriendActionRequest& request, common::v2::ResponsePromise promise) {
    auto event = eventFor(request);
    if (!event) {
        logging::error("a friend action without an event was asked for; nothing is sent");
        // The promise is settled on this path too, or the caller would never get an answer.
        promise.dispatch(common::v2::ServiceResponse{backend::Document(), common::v2::ServiceStatus::Fail});
        return;
    }
    // The callback owns a copy of the promise, since the parameter is gone by the time a later
    // answer arrives.
    common::v2::sendRequest(client_.get(), std::move(*event), common::v2::FailureDocument::ErrorData)
        .then([promise](const common::v2::ServiceResponse& response) mutable { promise.dispatch(response); });
}

}  // namespace com::tarnwickgames::friendchallenge::v2
