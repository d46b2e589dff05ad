#pragma once
// The friend actions as backend custom events (durable; the name attribute first, then "gameCode").

#include <memory>
#include <optional>

#include "backend/Client.h"
#include "backend/Request.h"
#include "friendchallenge/v2/IFriendChallengeService.h"
#include "ioc/Injector.h"

namespace com::tarnwickgames::friendchallenge::v2 {

class FriendChallengeService : public IFriendChallengeService {
public:
    void inject(ioc::Injector& in) { client_ = in.tryGet<backend::Client>(); }
    void SendRequest(const FriendActionRequest& request, common::v2::ResponsePromise promise) override;

    // The event of `request`; none for None.
    static std::optional<backend::Request> eventFor(const FriendActionRequest& request);

private:
    std::shared_ptr<backend::Client> client_;
};

}  // namespace com::tarnwickgames::friendchallenge::v2
