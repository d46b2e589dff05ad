#pragma once
// Acts for a matchmaking step whose push did not come in time. Its collaborators belong to the
// first-generation match screen, so in the root context it cannot be built: the framework logs
// that and the dispatch ends without effect.

#include <memory>
#include <string>

#include "game/IGamePlayService.h"
#include "ioc/Command.h"
#include "main/MainSignals.h"

namespace com::tarnwickgames::main {

class FallBackCommand : public ioc::Command<FallBackReadyToDispatchSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(std::string fallBackId) override;

private:
    std::shared_ptr<game::IGamePlayService> gamePlayService;
};

}  // namespace com::tarnwickgames::main
