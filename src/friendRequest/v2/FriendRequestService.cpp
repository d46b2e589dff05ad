/*
 * Turns each answer into a backend event, with all four operations going through send. The result
 * travels separately from the call: the callback stores it in the shared state and dispatches it
 * on the response signal, while the call returns the outcome stored before. A caller that needs
 * this answer's outcome must therefore listen to the signal before calling.
 */
#include "friendRequest/v2/FriendRequestService.h"

#include <exception>

#include "common/GameCodeAttribute.h"
#include "common/GameConstants.h"
#include "log/Log.h"

namespace com::tarnwickgames::friendRequest::v2 {

bool FriendRequestService::ChallengeAccepted(const std::string& friendId) {
    return send("AcceptChallengeRequest", "friendId", friendId);
}
bool FriendRequestService::ChallengeRejected(const std::string& friendId) {
    return send("RejectChallengeRequest", "friendId", friendId);
}
bool FriendRequestService::SendAcceptRequest(const std::string& friendId) {
    return send("AcceptFriendRequest", "friendName", friendId);
}
bool FriendRequestService::SendRejectRequest(const std::string& friendId) {
    return send("RejectFriendRequest", "playerName", friendId);
}

bool FriendRequestService::send(const char* key, const char* attribute, const std::string& value) {
    // Read before sending, so even a callback that ran inside the send call could not change the
    // value returned.
    const bool previous = state_->success;
    if (!client_) {
        logging::warn(std::string("no backend client: ") + key + " is dropped");
        return previous;
    }
    auto request = backend::Request::event(key);
    request.with(attribute, value).with("gameCode", common::GameConstants::GameCode);
    try {
        common::prepareRequest(request);
        // A weak pointer, so a pending request does not keep the state alive; once Initialize has
        // replaced it or the service is gone, a late answer is ignored.
        std::weak_ptr<State> weak = state_;
        client_->send(std::move(request), [weak](const backend::Response& answer) {
            auto state = weak.lock();
            if (!state || !answer.wasSent()) return;  // a failed send is dropped
            if (answer.hasErrors()) {
                state->success = false;
                state->signal.dispatch(common::ServiceResponse{common::EnumServiceResponse::FAILURE, ""}, answer.errorData());
            } else {
                state->success = true;
                state->signal.dispatch(common::ServiceResponse{common::EnumServiceResponse::SUCCESS, ""}, answer.scriptData());
            }
        });
    } catch (const std::exception& e) {
        logging::warn(std::string("friend request answer could not be sent: ") + e.what());
    }
    return previous;
}

}  // namespace com::tarnwickgames::friendRequest::v2
