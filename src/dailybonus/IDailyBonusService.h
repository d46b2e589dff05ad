#pragma once
// The daily bonus requests; each promise carries that request's own answer, so a fetch and a claim
// in flight together never take each other's answer. Fail without data when unsent.

#include "common/v2/BaseService.h"

namespace com::tarnwickgames::dailybonus::v2 {

class IDailyBonusService : public common::v2::IBaseService {
public:
    // "GetDailyBonusList".
    virtual common::v2::ResponsePromise GetDailyBonus() = 0;
    // "ClaimDailyBonus".
    virtual common::v2::ResponsePromise GetDailyBonusConsumption() = 0;
};

}  // namespace com::tarnwickgames::dailybonus::v2
