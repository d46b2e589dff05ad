#pragma once
// Moves the first of the next cards into the hand of the first-generation match record.

#include <memory>

#include "gamemodels/IPlayer.h"
#include "ioc/Command.h"
#include "main/MainSignals.h"

namespace com::tarnwickgames::main {

class UpdateMatchDataCommand : public ioc::Command<UpdateMatchDataSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(gamemodels::MatchInfo matchInfo) override;

    // The hand after the move: the first next card joins the hand; every name is looked up in the
    // older card cache and unknown names are dropped with a warning.
    static gamemodels::MatchInfo nextHand(gamemodels::MatchInfo matchInfo, const gamemodels::IPlayer& player);

private:
    std::shared_ptr<gamemodels::IPlayer> player;
};

}  // namespace com::tarnwickgames::main
