#pragma once
// Moves the first next card of the first-generation match record into its hand (a card the hand holds
// already is not added twice). Nothing raises its signal.

#include <memory>

#include "gamemodels/IMatchData.h"
#include "gamemodels/IPlayer.h"
#include "ioc/Command.h"
#include "main/MainSignals.h"

namespace com::tarnwickgames::main {

class UpdateMatchDataCommand : public ioc::Command<UpdateMatchDataSignal> {
public:
    void inject(ioc::Injector& in) override;
    // `matchInfo` is not read: the record's own next cards are used.
    void execute(gamemodels::MatchInfo matchInfo) override;

private:
    std::shared_ptr<gamemodels::IMatchData> matchData;
    std::shared_ptr<gamemodels::IPlayer> player;
};

}  // namespace com::tarnwickgames::main
