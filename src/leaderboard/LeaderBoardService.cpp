/*
 * Sends the leaderboard requests to the backend and turns the answers into ServiceResponse values
 * delivered through promises. The board list and the invitation use the base class's send, while a
 * board goes through sendTo, because its first answer may call for a second request before the
 * promise is settled. inject has to run first: until then the weak client is empty and a board
 * request ends in Fail.
 */
#include "leaderboard/LeaderBoardService.h"

#include <exception>

#include "common/GameConstants.h"
#include "gamemodels/GameCode.h"
#include "log/Log.h"

namespace com::tarnwickgames::leaderboard::v2 {
namespace {

using common::v2::ResponsePromise;
using common::v2::ServiceResponse;
using common::v2::ServiceStatus;

// The board request and its fallback both pass this count, so changing it here keeps the two in
// step.
constexpr int kTopCount = 50;

// An unsent answer becomes a Fail with a default document and one with errors a Fail carrying the
// error data, so the caller can look into the document for the cause.
ServiceResponse whole(const backend::Response& answer) {
    if (!answer.wasSent()) return {backend::Document(), ServiceStatus::Fail};
    if (answer.hasErrors()) return {answer.errorData(), ServiceStatus::Fail};
    return {answer.body(), ServiceStatus::Success};
}

// Sends `request`; the handler gets its answer, or runs with a not-sent answer when it cannot go out.
void sendTo(const std::weak_ptr<backend::Client>& weak, backend::Request request,
            std::function<void(const backend::Response&)> handler) {
    const auto client = weak.lock();
    try {
        if (!client) throw std::runtime_error("no backend client");
        client->send(std::move(request), std::move(handler));
    } catch (const std::exception& e) {
        logging::error(std::string("leaderboard request could not be sent: ") + e.what());
        handler(backend::Response::notSent({}));
    }
}

}  // namespace

void LeaderBoardService::inject(ioc::Injector& in) {
    BaseService::inject(in);
    client_ = in.get<backend::Client>();
}

ResponsePromise LeaderBoardService::GetLeaderBoardRequestList() {
    backend::Request request = backend::Request::listLeaderboards();
    request.attributes = gamemodels::GameCode::GetVersionRequestData(std::string(common::GameConstants::GameCode));
    return send(std::move(request.markDurable()));
}

ResponsePromise LeaderBoardService::LeaderBoard(const std::string& shortCode) {
    ResponsePromise promise;
    std::weak_ptr<backend::Client> weak = client_;
    sendTo(weak, backend::Request::aroundMeLeaderboard(shortCode, 1, kTopCount).markDurable(),
           [promise, weak, shortCode](const backend::Response& answer) mutable {
               const backend::Document error = answer.errorData();
               // An unsent answer and one without error data are both final; whole sorts them into
               // Fail or Success.
               if (!answer.wasSent() || error.isNull()) {
                   promise.dispatch(whole(answer));
                   return;
               }
               // Other errors end the request here; only NO_ENTRY goes on to the second request,
               // whose answer settles the promise whatever it holds.
               if (error.getString("leaderboardShortCode") != "NO_ENTRY") {
                   promise.dispatch({error, ServiceStatus::Fail});
                   return;
               }
               // No entry of the player: the board's top entries alone.
               sendTo(weak, backend::Request::leaderboardData(shortCode, kTopCount).markDurable(),
                      [promise](const backend::Response& fallback) mutable { promise.dispatch(whole(fallback)); });
           });
    return promise;
}

ResponsePromise LeaderBoardService::FriendRequest(const std::string& address) {
    return send(backend::Request::event("InviteFriend")
                    .with("friendName", address)
                    .with("gameCode", std::string(common::GameConstants::GameCode))
                    .markDurable());
}

}  // namespace com::tarnwickgames::leaderboard::v2
