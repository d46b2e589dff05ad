#pragma once
// The daily bonus of the embedded backend: a seven-day calendar by the backend's date. Days 1 to 6
// pay coins, day 7 (the week's entry) pays more coins; one claim a calendar day. Claiming on the day
// after the last claim goes on to the next day of the week, a missed day starts the week again, and
// after day 7 the next claim is day 1. State "players"/<id>/"dailyBonus" keeps {"lastClaimDay",
// "streak"}.
//   "GetDailyBonusList" -> {"remainingTime", "Message", "ListOfDailyBonus": {"dayBonus": [...6],
//                           "currentWeekBonus": {...}, "specialBonus": []}}
//   "ClaimDailyBonus"   -> {"Message", "Type": 0, "Value", "LevelName": "", "Response": "success"};
//                          an error {"dailyBonus": "ALREADY_CLAIMED"} when today's bonus was paid.
// The day rolls over at midnight of the backend's clock (backendEpochSeconds).

#include <cstdint>

namespace localbackend {

class LocalBackend;

// Seconds since the epoch by the backend's clock: the stored "clock"/"epochSeconds" plus the backend
// time when a test set one, else the system clock.
std::int64_t backendEpochSeconds(LocalBackend& backend);

// Sets the backend's clock to `epochSeconds` now (stored, so it holds over a restart).
void setBackendClock(LocalBackend& backend, std::int64_t epochSeconds);

void registerDailyBonusHandlers(LocalBackend& backend);

}  // namespace localbackend
