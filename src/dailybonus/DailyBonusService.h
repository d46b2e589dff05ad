/*
 * Declares the service that sends the calendar fetch and the claim as separate events, each
 * returning its own promise.
 */
#pragma once
// IDailyBonusService over the backend client.

#include "dailybonus/IDailyBonusService.h"

namespace com::tarnwickgames::dailybonus::v2 {

class DailyBonusService : public common::v2::BaseService<IDailyBonusService> {
public:
    common::v2::ResponsePromise GetDailyBonus() override;
    common::v2::ResponsePromise GetDailyBonusConsumption() override;
};

}  // namespace com::tarnwickgames::dailybonus::v2
