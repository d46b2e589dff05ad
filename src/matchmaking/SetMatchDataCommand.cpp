/*
 * Checks the job push in full before it touches the match model, then fills the model and
 * announces it, or reports that no match can start.
 */
#include "matchmaking/SetMatchDataCommand.h"

#include "ioc/Injector.h"
#include "log/Log.h"

namespace com::tarnwickgames::matchmaking {

void SetMatchDataCommand::inject(ioc::Injector& in) {
    matchInfo_ = in.get<game::v2::IMatchInfo>();
    done_ = in.get<GetHandCardsResponseSignal>();
    notFound_ = in.get<ShowMatchNotFoundSignal>();
}

void SetMatchDataCommand::execute(backend::Document pushData) {
    const auto handCards = pushData.getStringList("handCards");
    const auto nextCards = pushData.getStringList("nextCard");
    const auto batter = pushData.getString("Batter");
    const auto bowler = pushData.getString("Bowler");
    // Only presence is tested: an empty card list passes, a missing one does not. Returning here
    // leaves the model as it was.
    if (!handCards || !nextCards || !batter || !bowler) {
        logging::error("the job push lacks the batter, the bowler or the first hand; the match cannot start");
        notFound_->dispatch();
        return;
    }
    // A campaign match starts in the second innings, chasing the campaign target.
    const int innings = matchInfo_->IsCampaignMatch() ? 2 : 1;
    // The model is filled before the signal goes out, so that listeners find the new match in it
    // and not the previous one.
    matchInfo_->InitMatchInfo(*batter, *bowler, *handCards, *nextCards, innings);
    done_->dispatch();
}

}  // namespace com::tarnwickgames::matchmaking
