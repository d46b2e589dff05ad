#pragma once
// The daily bonus module's signals, singletons of its own context.

#include <string>
#include <vector>

#include "dailybonus/DailyBonusRecords.h"
#include "ioc/Signal.h"

namespace com::tarnwickgames::dailybonus::v2 {

// Fetches the calendar (the flag is not read): starts DailyBonusCommand.
struct GetDailyBonusSignal : ioc::Signal<bool> {};
// The merged calendar, the seconds until the next claim and the backend's message.
struct DailyBonusDataResponseSignal : ioc::Signal<std::vector<IDailyBonusData>, float, std::string> {};
// Claims today's bonus: starts ClaimDailyBonusCommand.
struct GetDailyBonusRewardSignal : ioc::Signal<> {};
struct DailyBonusRewardDataSignal : ioc::Signal<DailybonusClaimData> {};
struct DailyBonusDataSignal : ioc::Signal<std::vector<DailyBonusData>, int> {};
struct GetLOgOutDailyBonusSignal : ioc::Signal<> {};

}  // namespace com::tarnwickgames::dailybonus::v2
