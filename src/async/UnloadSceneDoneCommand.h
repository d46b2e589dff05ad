#pragma once
// Bound to the unload-finished signal, which nothing raises; does nothing.

#include "async/AsyncSignals.h"
#include "ioc/Command.h"

namespace com::tarnwickgames::async {

class UnloadSceneDoneCommand : public ioc::Command<UnloadSceneDoneSignal> {
public:
    void execute(SceneType) override {}
};

}  // namespace com::tarnwickgames::async
