/*
 * Builds the calendar request and the claim request, each an event with the game code and marked
 * durable, and passes them to the inherited send, whose promise goes straight back to the caller.
 */
#include "dailybonus/DailyBonusService.h"

#include "common/GameConstants.h"

namespace com::tarnwickgames::dailybonus::v2 {

common::v2::ResponsePromise DailyBonusService::GetDailyBonus() {
    return send(backend::Request::event("GetDailyBonusList")
                    .with("gameCode", std::string(common::GameConstants::GameCode))
                    .markDurable());
}

common::v2::ResponsePromise DailyBonusService::GetDailyBonusConsumption() {
    return send(backend::Request::event("ClaimDailyBonus")
                    .with("gameCode", std::string(common::GameConstants::GameCode))
                    .markDurable());
}

}  // namespace com::tarnwickgames::dailybonus::v2
