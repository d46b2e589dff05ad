#pragma once
// Fetches the player record ("GetPlayerInfo").

#include <memory>

#include "backend/Client.h"
#include "common/v2/BaseService.h"
#include "ioc/Injector.h"

namespace com::tarnwickgames::main {

class IPlayerService {
public:
    virtual ~IPlayerService() = default;
    // Completes `promise` once, with the answer's script data (also on failure), or Fail with no
    // data when the request could not be sent.
    virtual void GetPlayerInfo(common::v2::ResponsePromise promise) = 0;
};

class PlayerService : public IPlayerService {
public:
    void inject(ioc::Injector& in) { client_ = in.get<backend::Client>(); }
    void GetPlayerInfo(common::v2::ResponsePromise promise) override;

private:
    std::shared_ptr<backend::Client> client_;
};

}  // namespace com::tarnwickgames::main
