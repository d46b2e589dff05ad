#pragma once
// Builds the match model from the job push (batter, bowler, first hand, next cards) and raises
// GetHandCardsResponseSignal, which hands over to the game scene. A push without the first hand is
// logged and offers retry and home instead.

#include <memory>

#include "backend/Document.h"
#include "game/v2/IMatchInfo.h"
#include "ioc/Command.h"
#include "matchmaking/MatchMakingSignals.h"

namespace com::tarnwickgames::matchmaking {

class SetMatchDataCommand : public ioc::Command<SetMatchDataRequestSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(backend::Document pushData) override;

private:
    std::shared_ptr<game::v2::IMatchInfo> matchInfo_;
    std::shared_ptr<GetHandCardsResponseSignal> done_;
    std::shared_ptr<ShowMatchNotFoundSignal> notFound_;
};

}  // namespace com::tarnwickgames::matchmaking
