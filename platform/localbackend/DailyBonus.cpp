/*
 * Turns a day number and a stored streak into the state of a seven-day calendar, and pays the day
 * that is due. Both handlers fetch the caller's record and have the same function read it into a
 * calendar; the list handler only shows the result, while the claim handler pays by it and writes
 * back the day and new streak from which the next calendar is built. The clock functions at the
 * end supply the seconds that days are counted in, from a stored offset or the system clock.
 */
#include "localbackend/DailyBonus.h"

#include <array>
#include <chrono>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "localbackend/JsonFields.h"
#include "localbackend/LocalBackend.h"

namespace localbackend {

namespace {

using nlohmann::json;

constexpr std::int64_t kDay = 86400;
// Coins of days 1 to 7; the last is the week's entry.
constexpr std::array<int, 7> kCoins{50, 75, 100, 125, 150, 200, 500};

// What the stored bonus means at this moment. It is worked out again for each request and not
// stored; nextDay picks a payment only while claimable is true.
struct Calendar {
    std::int64_t today = 0;
    int nextDay = 0;       // 0-based day of the week the next claim pays
    bool claimable = false;
    int claimedDays = 0;   // days of this week already paid
};

Calendar calendarOf(LocalBackend& backend, const json& record) {
    Calendar c;
    const std::int64_t now = backendEpochSeconds(backend);
    // Division truncates towards zero, so negative times are shifted first to round down: -1 gives
    // -86400 / 86400 = day -1 instead of sharing day 0 with the times after the epoch.
    c.today = now >= 0 ? now / kDay : (now - kDay + 1) / kDay;
    const json* bonus = findObject(record, "dailyBonus");
    const bool any = bonus != nullptr && bonus->contains("lastClaimDay") && (*bonus)["lastClaimDay"].is_number_integer();
    // The 0 is only a filler: day 0 is a real day number, so the branches below test any before
    // they trust last.
    const std::int64_t last = any ? (*bonus)["lastClaimDay"].get<std::int64_t>() : 0;
    const int streak = bonus != nullptr ? intField(*bonus, "streak") : 0;
    if (any && last == c.today) {
        c.claimable = false;
        c.claimedDays = streak;
        // The streak already includes today's claim. After day 7 the remainder turns 7 into 0, the
        // index of day 1.
        c.nextDay = streak % 7;
    } else if (any && last == c.today - 1 && streak < 7) {
        c.claimable = true;
        c.claimedDays = streak;
        // A streak of 3 means days 1 to 3 are paid, and index 3 is day 4, worth 125 coins.
        c.nextDay = streak;
    } else {
        // A first claim, a missed day or a finished week starts the week again.
        c.claimable = true;
        // A stored day later than today, as after the clock was set back, ends up here too.
        c.claimedDays = 0;
        c.nextDay = 0;
    }
    return c;
}

// Uses the player id without testing it, so a handler calling this must run only for signed-in
// players.
json* callerRecord(EventContext& context) {
    json* record = context.backend().row("players", *context.playerId());
    return record != nullptr && record->is_object() ? record : nullptr;
}

json list(EventContext& context) {
    const json* record = callerRecord(context);
    if (record == nullptr) return answer::error({{"player", "UNKNOWN"}});
    const Calendar c = calendarOf(context.backend(), *record);
    json days = json::array();
    // Six entries only: day 7 goes out separately as currentWeekBonus.
    for (int i = 0; i < 6; ++i) {
        days.push_back({{"day", i + 1},
                        {"type", "Coin"},
                        {"value", std::to_string(kCoins[static_cast<std::size_t>(i)])},
                        {"isAvailableToClaim", c.claimable && c.nextDay == i},
                        {"isClaimed", i < c.claimedDays}});
    }
    const std::int64_t now = backendEpochSeconds(context.backend());
    // The start of the next day minus now: at second 90000 the day is 1, so 2 * 86400 - 90000
    // leaves 82800 seconds.
    const std::int64_t untilMidnight = (c.today + 1) * kDay - now;
    return answer::script({{"remainingTime", c.claimable ? 0 : untilMidnight},
                           {"Message", c.claimable ? "Your daily bonus is waiting" : "Come back tomorrow"},
                           {"ListOfDailyBonus",
                            {{"dayBonus", std::move(days)},
                             {"currentWeekBonus",
                              {{"day", 7}, {"isAvailableToClaim", c.claimable && c.nextDay == 6},
                               {"isClaimed", c.claimedDays >= 7}}},
                             {"specialBonus", json::array()}}}});
}

json claim(EventContext& context) {
    json* record = callerRecord(context);
    if (record == nullptr) return answer::error({{"player", "UNKNOWN"}});
    const Calendar c = calendarOf(context.backend(), *record);
    // One claim a day: a repeat pays nothing.
    if (!c.claimable) return answer::error({{"dailyBonus", "ALREADY_CLAIMED"}});
    // The index is at most 6, because a streak of 7 or more starts the week again.
    const int coins = kCoins[static_cast<std::size_t>(c.nextDay)];
    (*record)["dailyBonus"] = {{"lastClaimDay", c.today}, {"streak", c.nextDay + 1}};
    (*record)["coins"] = intField(*record, "coins") + coins;
    return answer::script({{"Message", "Day " + std::to_string(c.nextDay + 1) + ": " + std::to_string(coins) + " coins"},
                           {"Type", 0},
                           {"Value", std::to_string(coins)},
                           {"LevelName", ""},
                           {"Response", "success"}});
}

}  // namespace

std::int64_t backendEpochSeconds(LocalBackend& backend) {
    const json& clock = backend.scan("clock");
    if (clock.is_object() && clock.contains("epochSeconds") && clock["epochSeconds"].is_number_integer()) {
        // The stored value is an offset, so the clock keeps running with the backend's own time.
        return clock["epochSeconds"].get<std::int64_t>() + static_cast<std::int64_t>(std::floor(backend.now()));
    }
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void setBackendClock(LocalBackend& backend, std::int64_t epochSeconds) {
    // Takes off the backend time that reading adds back. With now() at 12.7, setting 1000 stores
    // 988, and a read at once gives 988 + 12 = 1000; both sides must round the same way.
    backend.table("clock") = {{"epochSeconds", epochSeconds - static_cast<std::int64_t>(std::floor(backend.now()))}};
    backend.save();
}

void registerDailyBonusHandlers(LocalBackend& backend) {
    backend.registerEvent("GetDailyBonusList", list, Access::SignedIn);
    backend.registerEvent("ClaimDailyBonus", claim, Access::SignedIn);
}

}  // namespace localbackend
