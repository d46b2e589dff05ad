#pragma once
// A load (or the whole sign-in list) finished: the client is in the game and the loader fades out.

#include <memory>

#include "async/AsyncSignals.h"
#include "async/IGameStateHandler.h"
#include "ioc/Command.h"
#include "spalsh/EnableSplashSignal.h"

namespace com::tarnwickgames::async {

class LoadSceneDoneCommand : public ioc::Command<LoadSceneDoneSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute() override;

private:
    std::shared_ptr<IGameStateHandler> gameStateHandler_;
    std::shared_ptr<spalsh::EnableSplashSignal> enableSplashSignal_;
};

}  // namespace com::tarnwickgames::async
