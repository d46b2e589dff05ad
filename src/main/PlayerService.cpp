/*
 * Passes the backend's reply on to the caller's promise, success and failure alike.
 */
#include "main/IPlayerService.h"

namespace com::tarnwickgames::main {

void PlayerService::GetPlayerInfo(common::v2::ResponsePromise promise) {
    // The callback keeps its own copy of the promise, because the answer can come after this call
    // has returned.
    common::v2::sendRequest(client_.get(), backend::Request::event("GetPlayerInfo"),
                            common::v2::FailureDocument::ScriptData)
        .then([promise](const common::v2::ServiceResponse& response) mutable { promise.dispatch(response); });
}

}  // namespace com::tarnwickgames::main
