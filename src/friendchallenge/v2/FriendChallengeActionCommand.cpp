/*
 * Carries one friend action from request to result: execute sends it with a fresh promise, and
 * onAnswer sorts the answer by the request's type. A GetData answer is parsed into the friends
 * list and dispatched on its own signal. Other types dispatch an outcome built from the request
 * and the answer, and three of them then log an analytics event.
 */
#include "friendchallenge/v2/FriendChallengeActionCommand.h"

#include "common/AnalyticsFunctions.h"
#include "log/Log.h"

namespace com::tarnwickgames::friendchallenge::v2 {

namespace {

// The analytics event prefix of the actions that log one.
const char* analyticsName(FriendActionType type) {
    switch (type) {
        case FriendActionType::InviteFriend: return "add_friend";
        case FriendActionType::RemoveFriend: return "remove_friend";
        case FriendActionType::ChallengeFriend: return "challenge_friend";
        // Actions without a prefix, such as AcceptFriend, skip the analytics step.
        default: return nullptr;
    }
}

}  // namespace

void FriendChallengeActionCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    service = in.get<IFriendChallengeService>();
    friendChallengeActionResponseSignal = in.get<FriendChallengeActionResponseSignal>();
    friendsListDataResponseSignal = in.get<FriendsListDataResponseSignal>();
    player = in.get<data::IPlayer>();
}

void FriendChallengeActionCommand::execute(FriendActionRequest request) {
    common::v2::ResponsePromise promise;
    // The handler is attached before the request goes out, so an immediate answer is not missed;
    // it copies the request, which is gone once execute returns.
    await(promise, [this, request](const common::v2::ServiceResponse& r) { onAnswer(request, r.responseData); });
    service->SendRequest(request, promise);
}

void FriendChallengeActionCommand::onAnswer(const FriendActionRequest& request, const backend::Document& answer) {
    if (request.type == FriendActionType::GetData) {
        std::string why;
        auto list = FriendsList::fromJson(answer.value(), &why);
        if (!list) {
            logging::error("the friends list could not be read: " + why);
            fail();
            return;
        }
        friendsListDataResponseSignal->dispatch(*list);
        return;
    }
    const std::string message = answer.getString("Message").value_or("");
    const std::string response = answer.getString("Response").value_or("");
    friendChallengeActionResponseSignal->dispatch(FriendActionResponse{request.type, request.username, message, response});
    if (const char* name = analyticsName(request.type)) {
        // Only the exact text "success" counts, so an absent "Response" is logged as a failure:
        // InviteFriend then gives "response_add_friend_failure" with the answer's message in place
        // of the friend's username.
        const bool success = response == "success";
        common::AnalyticsFunctions::triggerAnalyticsEventWithMultipleParameters(
            std::string("response_") + name + (success ? "_success" : "_failure"),
            {"username", success ? "friendusername" : "failuremessage"},
            {player->meta().displayName, success ? request.username : message});
    }
}

}  // namespace com::tarnwickgames::friendchallenge::v2
