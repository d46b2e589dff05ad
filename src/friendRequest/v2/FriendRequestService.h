#pragma once
// Sends the four answers as durable custom events ("friendId", "friendName" or "playerName", then
// "gameCode"); a request that cannot be sent is dropped and publishes nothing.

#include <memory>

#include "backend/Client.h"
#include "friendRequest/v2/IFriendRequestService.h"
#include "ioc/Injector.h"

namespace com::tarnwickgames::friendRequest::v2 {

class FriendRequestService : public IFriendRequestService {
public:
    void inject(ioc::Injector& in) { client_ = in.tryGet<backend::Client>(); }
    // Creates the response signal.
    void postConstruct() { Initialize(); }
    void Initialize() { state_ = std::make_shared<State>(); }

    common::LegacyServiceResponseSignal& ServiceResponseSignal() override { return state_->signal; }
    bool ChallengeAccepted(const std::string& friendId) override;
    bool ChallengeRejected(const std::string& friendId) override;
    bool SendAcceptRequest(const std::string& friendId) override;
    bool SendRejectRequest(const std::string& friendId) override;

    // The outcome of the latest answer (false before any).
    bool sucessResponse() const { return state_->success; }

private:
    // Outlives the service while an answer is on its way.
    struct State {
        common::LegacyServiceResponseSignal signal;
        bool success = false;
    };
    bool send(const char* key, const char* attribute, const std::string& value);

    std::shared_ptr<backend::Client> client_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace com::tarnwickgames::friendRequest::v2
