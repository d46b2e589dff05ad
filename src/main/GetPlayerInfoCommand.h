#pragma once
// Fetches the player record, fills both player models and, while signing in, opens the way to
// the game scenes (splash loader, then LoginResponseSignal(true)).

#include <memory>

#include "async/IGameStateHandler.h"
#include "common/BackendCommand.h"
#include "data/IPlayer.h"
#include "gamemodels/IPlayer.h"
#include "login/LoginSignals.h"
#include "main/IPlayerService.h"
#include "main/MainSignals.h"

namespace com::tarnwickgames::main {

class GetPlayerInfoCommand : public common::BackendCommand<GetPlayerInfoRequestSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute() override;

private:
    // Fills both models from the answer's script data; false when the player document is unreadable.
    bool fillModels(const backend::Document& scriptData);

    std::shared_ptr<IPlayerService> playerService;
    std::shared_ptr<gamemodels::IPlayer> player;
    std::shared_ptr<data::IPlayer> playerData;
    std::shared_ptr<login::LoginResponseSignal> loginResponseSignal;
    std::shared_ptr<async::IGameStateHandler> gameStateHandler;
};

}  // namespace com::tarnwickgames::main
