#pragma once
// The daily bonus answers, read by wire name. A missing field keeps its default (empty text, 0,
// false, no entries); unknown keys are ignored.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "gamemodels/RewardType.h"

namespace com::tarnwickgames::dailybonus::v2 {

struct DailyBonusData {
    int day = 0;                      // "day"
    std::string type;                 // "type": shown with "s" appended
    std::string value;                // "value"
    bool isAvailableToClaim = false;  // "isAvailableToClaim"
    bool isClaimed = false;           // "isClaimed"
};

struct CurrentWeekBonusData {
    int day = 0;
    bool isAvailableToClaim = false;
    bool isClaimed = false;
};

struct SpecialBonusData {
    int day = 0;
    bool isClaimed = false;
};

// One calendar position: a plain day, the current-week entry or a special day.
using IDailyBonusData = std::variant<DailyBonusData, CurrentWeekBonusData, SpecialBonusData>;

struct DailyBonusResponseData {
    CurrentWeekBonusData currentWeek;         // "currentWeekBonus"
    std::vector<DailyBonusData> daily;        // "dayBonus"
    std::vector<SpecialBonusData> specialWeek;  // "specialBonus"

    // Appends the plain days, then the current-week entry, then the special days.
    void MergeAll(std::vector<IDailyBonusData>& list) const;
};

struct DeserialzeBonusData {
    float remainingTime = 0.f;    // "remainingTime": 0 or less means claimable now
    std::string message;          // "Message"
    DailyBonusResponseData data;  // "ListOfDailyBonus"

    static DeserialzeBonusData fromJson(const nlohmann::json& answer);
};

struct DailybonusClaimData {
    std::string message;    // "Message"
    common::RewardType type = common::RewardType::Coin;  // "Type", by number or member name
    std::string value;      // "Value": coins as decimal text, or the card's name
    std::string levelName;  // "LevelName"
    std::string response;   // "Response"

    static DailybonusClaimData fromJson(const nlohmann::json& answer);
    // Every coin kind counts as coins; the others are card level rewards.
    bool isCoins() const;
    // `value` as a decimal integer; 0 when it is not one.
    int amount() const;
};

// The older list shape that nothing fills.
struct DailyBonusDataObject {
    std::string type, value;
    bool isClaimed = false;
    bool isAvailableToClaim = false;
};
struct DailyBonusObject {
    std::vector<DailyBonusDataObject> data;  // "ListOfDailyBonus"
    int maxDays = 0;                         // "MaxDays"
    std::uint64_t remainingTime = 0;         // "remainingTime"

    // The first index of the week (of seven days) holding the first claimable entry among the
    // first 28; 0 when there is none.
    int GetMinDayIndex() const;
};

}  // namespace com::tarnwickgames::dailybonus::v2
