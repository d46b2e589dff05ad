/*
 * Turns the backend's calendar and claim answers into records, leaving defaults where an expected
 * object or array is absent. The calendar is read into separate day, week and special parts, which
 * MergeAll flattens into the single list the view draws. A claim keeps its value as text, and its
 * type decides whether that text is an amount or a card name.
 */
#include "dailybonus/DailyBonusRecords.h"

#include <array>
#include <string_view>

#include "common/JsonValues.h"

namespace com::tarnwickgames::dailybonus::v2 {
namespace {

using nlohmann::json;

using common::json_values::flag;
using common::json_values::text;
using common::json_values::whole;

// Returns a reference into `parent`, or to a shared null value when `parent` is no object or lacks
// the key. Lookups can therefore be chained without checks, but the result must not outlive
// `parent`.
const json& member(const json& parent, const char* key) {
    static const json none;
    if (!parent.is_object()) return none;
    const auto it = parent.find(key);
    return it != parent.end() ? *it : none;
}

// A number is an index into `names`, so the table must keep the enumerators' order: 3 and
// "Surprise" give the same type. Text must match exactly, letter case included. Anything else,
// such as 9, -1 or "coin", becomes Coin and so counts as coins.
common::RewardType rewardType(const json& value) {
    static constexpr std::array<std::string_view, 9> names{"Coin", "coins", "Coins", "Surprise", "Star",
                                                           "Card", "Cards", "CrickCoins", "Token"};
    if (value.is_number_integer()) {
        const auto n = value.get<long long>();
        if (n >= 0 && n < static_cast<long long>(names.size())) return static_cast<common::RewardType>(n);
    } else if (value.is_string()) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == value.get<std::string>()) return static_cast<common::RewardType>(i);
        }
    }
    return common::RewardType::Coin;
}

}  // namespace

void DailyBonusResponseData::MergeAll(std::vector<IDailyBonusData>& list) const {
    for (const auto& d : daily) list.emplace_back(d);
    // Added even when the answer had no current week, so the merged list is never empty. Seven
    // days and two special days give ten entries, with the week at index 7.
    list.emplace_back(currentWeek);
    for (const auto& s : specialWeek) list.emplace_back(s);
}

DeserialzeBonusData DeserialzeBonusData::fromJson(const json& answer) {
    DeserialzeBonusData d;
    if (!answer.is_object()) return d;
    const json& remaining = member(answer, "remainingTime");
    d.remainingTime = remaining.is_number() ? remaining.get<float>() : 0.f;
    d.message = text(answer, "Message");
    const json& calendar = member(answer, "ListOfDailyBonus");
    // The remaining time and the message read above are kept even without a calendar.
    if (!calendar.is_object()) return d;
    const json& current = member(calendar, "currentWeekBonus");
    if (current.is_object()) {
        d.data.currentWeek = {whole(current, "day"), flag(current, "isAvailableToClaim"), flag(current, "isClaimed")};
    }
    // A missing list is read as an empty one.
    const json& days = member(calendar, "dayBonus");
    if (days.is_array()) {
        for (const json& e : days) {
            // A skipped entry leaves no gap: later days move up one cell, since the view places
            // entries by position and not by day number.
            if (!e.is_object()) continue;
            d.data.daily.push_back({whole(e, "day"), text(e, "type"), text(e, "value"), flag(e, "isAvailableToClaim"),
                                    flag(e, "isClaimed")});
        }
    }
    const json& special = member(calendar, "specialBonus");
    if (special.is_array()) {
        for (const json& e : special) {
            if (e.is_object()) d.data.specialWeek.push_back({whole(e, "day"), flag(e, "isClaimed")});
        }
    }
    return d;
}

DailybonusClaimData DailybonusClaimData::fromJson(const json& answer) {
    DailybonusClaimData c;
    if (!answer.is_object()) return c;
    c.message = text(answer, "Message");
    c.type = rewardType(member(answer, "Type"));
    c.value = common::json_values::textOrNumber(answer, "Value");
    c.levelName = text(answer, "LevelName");
    c.response = text(answer, "Response");
    return c;
}

bool DailybonusClaimData::isCoins() const {
    return type == common::RewardType::Coin || type == common::RewardType::coins || type == common::RewardType::Coins;
}

int DailybonusClaimData::amount() const { return common::json_values::decimalOrZero(value); }

int DailyBonusObject::GetMinDayIndex() const {
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (!data[i].isAvailableToClaim || i >= 28) continue;
        // Integer division rounds down to the week's start: index 16 gives 16 / 7 = 2, then 2 * 7
        // = 14.
        return static_cast<int>(i / 7 * 7);
    }
    return 0;
}

}  // namespace com::tarnwickgames::dailybonus::v2
